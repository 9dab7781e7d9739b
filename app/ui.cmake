# The small widgets of the window: the spinner and the typed-length limit.
add_library(appwidgets STATIC
  ${CMAKE_CURRENT_LIST_DIR}/UpDown.h ${CMAKE_CURRENT_LIST_DIR}/UpDown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LengthLimit.h ${CMAKE_CURRENT_LIST_DIR}/LengthLimit.cpp)
target_include_directories(appwidgets PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(appwidgets PUBLIC Qt6::Widgets)
quenzel_warnings(appwidgets)

# The main window, the About dialog and the program.
add_library(appui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Test.h ${CMAKE_CURRENT_LIST_DIR}/Test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TestLayout.cpp ${CMAKE_CURRENT_LIST_DIR}/TestWiring.cpp
  ${CMAKE_CURRENT_LIST_DIR}/About.h ${CMAKE_CURRENT_LIST_DIR}/About.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Icons.h ${CMAKE_CURRENT_LIST_DIR}/Icons.cpp)
target_include_directories(appui PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(appui PUBLIC appwidgets appcore views chart Qt6::Widgets)
quenzel_warnings(appui)

add_executable(quenzel ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(quenzel PRIVATE appui)
quenzel_warnings(quenzel)
