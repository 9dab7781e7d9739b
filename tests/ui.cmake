# The spinner, the main window (with its rendered picture) and the About dialog.
quenzel_test(UpDownTest UpDownTest.cpp QT LIBS appwidgets Qt6::Test)
quenzel_test(TestFormTest TestFormTest.cpp QT LIBS appui Qt6::Test)
quenzel_test(AboutTest AboutTest.cpp QT LIBS appui Qt6::Test)
