# The small widgets of the window: the spinner, the typed-length limit and
# the handler wiring of checkable buttons.
add_library(appwidgets STATIC
  ${CMAKE_CURRENT_LIST_DIR}/UpDown.h ${CMAKE_CURRENT_LIST_DIR}/UpDown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LengthLimit.h ${CMAKE_CURRENT_LIST_DIR}/LengthLimit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckableHandler.h ${CMAKE_CURRENT_LIST_DIR}/CheckableHandler.cpp)
target_include_directories(appwidgets PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(appwidgets PUBLIC appcore Qt6::Widgets)
quenzel_warnings(appwidgets)

# The version and application id, one value each for the whole program.
include(${PROJECT_SOURCE_DIR}/desktop/AppId.cmake)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/Version.h @ONLY)

# Start-up: the command line and the check for a display (Qt Core only).
add_library(appstart STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CommandLine.h ${CMAKE_CURRENT_LIST_DIR}/CommandLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartupMessages.h ${CMAKE_CURRENT_LIST_DIR}/StartupMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScaleFactors.h ${CMAKE_CURRENT_LIST_DIR}/ScaleFactors.cpp)
target_include_directories(appstart PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_link_libraries(appstart PUBLIC appcore Qt6::Core)
quenzel_warnings(appstart)

# What a chart pane tells a screen reader (plain C++ over the chart's values).
add_library(appsummary STATIC ${CMAKE_CURRENT_LIST_DIR}/ChartSummary.h ${CMAKE_CURRENT_LIST_DIR}/ChartSummary.cpp)
target_include_directories(appsummary PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(appsummary PUBLIC chart)
quenzel_warnings(appsummary)

# The main window, the About dialog and the program.
add_library(appui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Test.h ${CMAKE_CURRENT_LIST_DIR}/Test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TestLayout.cpp ${CMAKE_CURRENT_LIST_DIR}/TestPlacement.cpp ${CMAKE_CURRENT_LIST_DIR}/TestWiring.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TestAccess.cpp ${CMAKE_CURRENT_LIST_DIR}/PaneKeys.h ${CMAKE_CURRENT_LIST_DIR}/PaneKeys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaneTraces.h ${CMAKE_CURRENT_LIST_DIR}/PaneTraces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccessibleControls.h ${CMAKE_CURRENT_LIST_DIR}/AccessibleControls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnnouncePace.h ${CMAKE_CURRENT_LIST_DIR}/AnnouncePace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormFont.h ${CMAKE_CURRENT_LIST_DIR}/FormFont.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusStyle.h ${CMAKE_CURRENT_LIST_DIR}/FocusStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/About.h ${CMAKE_CURRENT_LIST_DIR}/About.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowFiguresDialog.h ${CMAKE_CURRENT_LIST_DIR}/WindowFiguresDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Icons.h ${CMAKE_CURRENT_LIST_DIR}/Icons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChartCsv.cpp ${CMAKE_CURRENT_LIST_DIR}/ChartExport.cpp ${CMAKE_CURRENT_LIST_DIR}/ChartMenu.cpp)
target_include_directories(appui PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_link_libraries(appui PUBLIC appplacement appwidgets appcore apptraces appsummary views chart Qt6::Widgets)
quenzel_warnings(appui)
# The window icon: the same PNGs the desktop installs.
set(icon_dir ${PROJECT_SOURCE_DIR}/desktop/icons)
qt_add_resources(appui "window_icon" PREFIX "/icons" BASE ${icon_dir}
  FILES ${icon_dir}/quenzel-16.png ${icon_dir}/quenzel-32.png ${icon_dir}/quenzel-48.png
        ${icon_dir}/quenzel-64.png ${icon_dir}/quenzel-128.png ${icon_dir}/quenzel-256.png)

add_executable(quenzel ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(quenzel PRIVATE appui appstart)
quenzel_warnings(quenzel)

include(GNUInstallDirs)
install(TARGETS quenzel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
