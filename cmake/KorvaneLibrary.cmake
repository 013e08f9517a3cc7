# How the project's targets are made. Every folder lists its own sources; a target
# sees only its own folder's headers and those of the targets it links (each folder
# is exported through an include root of its own), so a layer cannot reach up.

# korvane_export_headers(TARGET FOLDER): TARGET, and whoever links it, include the
# headers of FOLDER (relative to the project, such as "report/qt") as "FOLDER/x.h".
# The include root build/include/TARGET holds nothing but a link to that folder.
function(korvane_export_headers target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  elseif(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# korvane_qt_target(TARGET): Qt code: moc on its sources, and no silent conversion
# of byte strings to QString (every text says how it is encoded).
function(korvane_qt_target target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
endfunction()

# korvane_library(NAME [QT] SOURCES a.cpp ... [DEPS target ...]): a static library
# of the listed sources of the current folder, exporting that folder's headers.
function(korvane_library name)
  cmake_parse_arguments(arg "QT" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${arg_SOURCES})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  korvane_export_headers(${name} ${folder})
  target_link_libraries(${name} PUBLIC ${arg_DEPS})
  if(arg_QT)
    korvane_qt_target(${name})
  endif()
endfunction()

# korvane_gtest(NAME SOURCES test_a.cpp ... DEPS target ...): one GoogleTest program.
function(korvane_gtest name)
  cmake_parse_arguments(arg "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_DEPS} test_support GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE KORVANE_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  if(CMAKE_CROSSCOMPILING)
    # One test per program: listing the cases would start every program under the
    # emulator at build time.
    add_test(NAME ${name} COMMAND ${name})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# korvane_qtest(SOURCE DEPS...): one Qt Test program of SOURCE (qtest_x.cpp), run offscreen.
function(korvane_qtest source)
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  korvane_qt_target(${name})
  target_link_libraries(${name} PRIVATE ${ARGN} test_support Qt6::Test)
  target_compile_definitions(${name} PRIVATE KORVANE_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
