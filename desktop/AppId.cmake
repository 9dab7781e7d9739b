# The one application id of Quenzel: desktop entry, icons, metainfo and the
# program's own desktop file name all use it.
set(QUENZEL_APP_ID "org.quenzel.quenzel")
