include(GoogleTest)

# One precompiled header serves every Qt target. GCC accepts it only under the same definitions, so those targets all
# compile against the same Qt modules.
add_library(qt_common INTERFACE)
target_link_libraries(qt_common INTERFACE Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick)
# Qt for x86-64 has everything that uses it compiled with -fPIC, and Qt for arm64 does not. Programs share the
# libraries' precompiled headers, so they must be compiled the same way.
get_target_property(qt_options Qt6::Core INTERFACE_COMPILE_OPTIONS)
if(NOT "-fPIC" IN_LIST qt_options)
    target_compile_options(qt_common INTERFACE -fPIC)
endif()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "// Gives a target without sources something to compile.\n")
function(zerinth_pch name)
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:qt_common,INTERFACE_COMPILE_OPTIONS>)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake)
    target_link_libraries(${name} PRIVATE qt_common)
    target_precompile_headers(${name} PRIVATE <pch.h> ${ARGN})
endfunction()
zerinth_pch(qt_pch)
zerinth_pch(test_pch <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(test_pch PRIVATE GTest::gtest GTest::gmock)

function(zerinth_use_pch target pch)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake)
    target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# A static library from every source below the current folder, except a main.cpp.
#   PLAIN    no Qt
#   URI      also a QML module, with every .qml file below the folder
#   SOURCES  generated sources
function(zerinth_library name)
    cmake_parse_arguments(arg "PLAIN" "URI" "LINKS;SOURCES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${arg_SOURCES} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    # The QML modules of the libraries that this one links, so that the compiler of its QML knows their types.
    set(modules QtQuick)
    foreach(link IN LISTS arg_LINKS)
        get_property(linked GLOBAL PROPERTY zerinth_modules_${link})
        list(APPEND modules ${linked})
    endforeach()
    list(REMOVE_DUPLICATES modules)
    set_property(GLOBAL PROPERTY zerinth_modules_${name} ${modules} ${arg_URI})
    if(arg_PLAIN)
        return()
    endif()

    target_link_libraries(${name} PUBLIC qt_common)
    # CMake does not run moc again by itself when only the list of headers has changed.
    if(NOT "${sources}" STREQUAL "${${name}_last_sources}")
        set(${name}_last_sources "${sources}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    endif()
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    zerinth_use_pch(${name} qt_pch)
    if(arg_URI)
        _zerinth_qml_module(${name} ${arg_URI} "${sources}" "${modules}")
    endif()
endfunction()

function(_zerinth_qml_module name uri sources modules)
    # The generated type registration includes headers by their bare names.
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        target_include_directories(${name} PRIVATE ${folder})
    endforeach()

    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(file IN LISTS qml_files)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    qt_add_qml_module(${name} URI ${uri} VERSION 1.0 RESOURCE_PREFIX / NO_PLUGIN NO_LINT NO_IMPORT_SCAN
        DEPENDENCIES ${modules} QML_FILES ${qml_files})

    # Nothing refers to the module's type registration, so the linker is told to keep it.
    string(REPLACE . _ function qml_register_types_${uri})
    string(LENGTH ${function} length)
    target_link_options(${name} INTERFACE LINKER:--undefined=_Z${length}${function}v)
endfunction()

# A test program from every source in tests/<folder>, with the folder's name as its CTest label. Each test runs in a
# process of its own. UNEMULATED names the tests that a cross build leaves out, as the emulator cannot run them.
function(zerinth_tests folder)
    cmake_parse_arguments(arg "" "" "LINKS;UNEMULATED" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}_tests ${sources})
    set_target_properties(${folder}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${folder}_tests PRIVATE test_main ${arg_LINKS})
    zerinth_use_pch(${folder}_tests test_pch)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/leaks.txt)
        set(known_leaks ENVIRONMENT LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/${folder}/leaks.txt)
    endif()
    if(CMAKE_CROSSCOMPILING AND arg_UNEMULATED)
        list(JOIN arg_UNEMULATED : unemulated)
        set(filter TEST_FILTER -${unemulated})
    endif()
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${filter}
        TEST_PREFIX ${folder}. PROPERTIES LABELS ${folder} TIMEOUT 900 ${known_leaks})
endfunction()
