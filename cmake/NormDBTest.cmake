# normdb_add_test(NAME SOURCES ... LIBS ... [PROPERTIES ...]): one GoogleTest executable
# under ctest, run with Qt on the offscreen platform; PROPERTIES go to each of its tests.
include(GoogleTest)
function(normdb_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
    PROPERTIES ${T_PROPERTIES} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1"
    DISCOVERY_TIMEOUT 60)
endfunction()
