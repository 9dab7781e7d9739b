# Stored hashes of a table of chart pictures, at ratios 1, 1.5 and 2.
quenzel_test(chart_picture_hash_test PictureHashTest.cpp ChartTestApp.cpp QT LIBS views appcore)
target_compile_definitions(chart_picture_hash_test PRIVATE
  QUENZEL_PICTURE_HASHES="${CMAKE_CURRENT_SOURCE_DIR}/data/PictureHashes.txt")
