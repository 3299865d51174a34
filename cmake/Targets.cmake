# The three kinds of target that the folders declare. QT turns on moc and uic.

function(sonaro_use_qt target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON)
    target_compile_definitions(${target} PRIVATE QT_DISABLE_DEPRECATED_BEFORE=0x050F00)
endfunction()

# sonaro_library(<name> [QT] SOURCES ... [PUBLIC <libraries>] [PRIVATE <libraries>]) declares sonaro::<name>.
function(sonaro_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "SOURCES;PUBLIC;PRIVATE")
    add_library(sonaro_${name} STATIC ${arg_SOURCES})
    add_library(sonaro::${name} ALIAS sonaro_${name})
    target_include_directories(sonaro_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(sonaro_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(arg_QT)
        sonaro_use_qt(sonaro_${name})
    endif()
endfunction()

# sonaro_tests(<name> [QT] [THREADED] SOURCES ... LIBRARIES ... [NEEDS <targets run by the tests>])
# declares <name>_tests. Each test is a process of its own, labelled <name>; THREADED adds the label "threaded",
# which selects what runs under ThreadSanitizer.
function(sonaro_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QT;THREADED" "" "SOURCES;LIBRARIES;NEEDS")
    set(target ${name}_tests)
    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
    if(arg_QT)
        sonaro_use_qt(${target})
        target_link_libraries(${target} PRIVATE sonaro::qt_test_main)
    else()
        target_link_libraries(${target} PRIVATE sonaro::test_main)
    endif()
    if(arg_NEEDS)
        add_dependencies(${target} ${arg_NEEDS})
    endif()

    # The programs that a test starts share its error stream, so their findings fail it even where it sees no effect.
    gtest_discover_tests(${target} TEST_LIST ${target}_list DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES PROPERTIES FAIL_REGULAR_EXPRESSION "(Address|Leak)Sanitizer: |: runtime error: ")
    set(labels ${name})
    if(arg_THREADED)
        list(APPEND labels threaded)
        add_dependencies(threaded_tests ${target})
    endif()
    # gtest_discover_tests cannot pass on a property whose value is a list. This runs when ctest reads the tests, so the
    # limit of 300 s, which only stops a test that hangs, is widened by the factor that the run sets for every time
    # bound of the tests.
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake)
    file(CONFIGURE OUTPUT ${script} @ONLY CONTENT [[
set(time_factor 1)
if("$ENV{SONARO_TEST_TIME_FACTOR}" MATCHES "^[1-9][0-9]*$")
    set(time_factor "$ENV{SONARO_TEST_TIME_FACTOR}")
endif()
math(EXPR timeout_s "300 * ${time_factor}")
if(@target@_list)
    set_tests_properties(${@target@_list} PROPERTIES LABELS "@labels@" TIMEOUT ${timeout_s})
endif()
]])
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# sonaro_benchmark(<name> [QT] SOURCES ... LIBRARIES ... [NEEDS <targets>]) declares <name>_bench.
function(sonaro_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "SOURCES;LIBRARIES;NEEDS")
    add_executable(${name}_bench ${arg_SOURCES})
    target_include_directories(${name}_bench PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_bench PRIVATE ${arg_LIBRARIES} sonaro::test_support benchmark::benchmark_main)
    if(arg_QT)
        sonaro_use_qt(${name}_bench)
    endif()
    add_dependencies(benchmarks ${name}_bench ${arg_NEEDS})
endfunction()
