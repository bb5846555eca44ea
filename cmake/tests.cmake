include(GoogleTest)

# Makes the program <folder>_tests of the calling folder; the arguments are the libraries it links.
# Each case runs in a process of its own, and the end of its suite's name says how:
#
#   ...Cp1251, ...Cp1255, ...Cp932   under that ANSI code page
#   ...Cp949, ...Cp950               likewise
#   ...AnyCodePage                   under 1252, 1251 and 932
#   ...Alone                         with no other test running, for one that changes the prefix
#   anything else                    under 1252, side by side with others
#
# PROPERTIES are further CTest properties of every case.
function(lingotrove_add_tests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "PROPERTIES")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(program ${folder}_tests)

    lingotrove_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(${program} ${sources})
    target_link_libraries(${program} PRIVATE ${arg_UNPARSED_ARGUMENTS} test_support)
    target_precompile_headers(${program} REUSE_FROM test_support)

    set(common DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ${arg_PROPERTIES})
    set(alone ${common} RUN_SERIAL ON)
    gtest_discover_tests(${program} TEST_FILTER "-*Cp1251.*:*Cp1255.*:*Cp932.*:*Cp949.*:*Cp950.*:*Alone.*" ${common})
    gtest_discover_tests(${program} TEST_FILTER "*Alone.*" ${alone})
    gtest_discover_tests(${program} TEST_FILTER "*Cp1251.*:*AnyCodePage.*" TEST_SUFFIX @1251
        ${alone} ENVIRONMENT TEST_LOCALE=ru_RU.UTF-8)
    gtest_discover_tests(${program} TEST_FILTER "*Cp932.*:*AnyCodePage.*" TEST_SUFFIX @932
        ${alone} ENVIRONMENT TEST_LOCALE=ja_JP.UTF-8)
    gtest_discover_tests(${program} TEST_FILTER "*Cp1255.*" TEST_SUFFIX @1255
        ${alone} ENVIRONMENT TEST_LOCALE=he_IL.UTF-8)
    gtest_discover_tests(${program} TEST_FILTER "*Cp949.*" TEST_SUFFIX @949
        ${alone} ENVIRONMENT TEST_LOCALE=ko_KR.UTF-8)
    gtest_discover_tests(${program} TEST_FILTER "*Cp950.*" TEST_SUFFIX @950
        ${alone} ENVIRONMENT TEST_LOCALE=zh_TW.UTF-8)
endfunction()

# The same for tests that know the library only as a host does: registered, and through COM. The arguments are
# sources of other folders.
function(lingotrove_add_host_tests)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    add_test(NAME RegisterLibrary COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} regsvr32 /s Z:$<TARGET_FILE:lingotrove>)
    set_tests_properties(RegisterLibrary PROPERTIES FIXTURES_SETUP registered_library RUN_SERIAL ON)

    lingotrove_add_tests(container PROPERTIES FIXTURES_REQUIRED registered_library)
    target_sources(${folder}_tests PRIVATE ${ARGN})
    add_dependencies(${folder}_tests lingotrove)
    set_source_files_properties(${PROJECT_SOURCE_DIR}/tests/end_to_end/environment.cpp PROPERTIES COMPILE_DEFINITIONS
        "LIBRARY_FILE=\"$<TARGET_FILE:lingotrove>\";SOURCE_FOLDER=\"${PROJECT_SOURCE_DIR}\"")
endfunction()
