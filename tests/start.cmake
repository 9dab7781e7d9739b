# Start-up: the command line, the answer without a display, and the install.
quenzel_test(StartTest StartTest.cpp LIBS appstart Qt6::Core)
target_compile_definitions(StartTest PRIVATE
  QUENZEL_BINARY="$<TARGET_FILE:quenzel>" QUENZEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(StartTest quenzel)

include(${PROJECT_SOURCE_DIR}/desktop/AppId.cmake)
add_test(NAME InstallValidates
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install-validate.sh ${CMAKE_BINARY_DIR} ${QUENZEL_APP_ID})
