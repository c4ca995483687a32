# kelta_library(<deliverable> DIRS <dir>... [LINKS <target>...] [TEST_LINKS <target>...]
#               [TEST_ENVIRONMENT <VAR=value>...] [INTEGRATION_LAUNCHER <command>...]
#               [INTEGRATION_SERIAL])
#
# Declares the shared library libvst_kelta_keltb_<deliverable>.so from every
# .cpp below the given folders (relative to the calling CMakeLists.txt),
# leaving out their tests/ and fuzz/ folders. Includes are written from the
# repository root ("servers/evtsrv/MemoryHolder.h"). The export macro is
# <DELIVERABLE>_EXPORT from "<deliverable>_export.h".
#
# Each folder's tests/*.cpp become the test program <folder>_tests (label
# unit) and tests/integration/*.cpp become <folder>_integration_tests (label
# integration); both link the library, GoogleTest, GoogleMock and TEST_LINKS,
# and run with TEST_ENVIRONMENT set (for example QT_QPA_PLATFORM=offscreen).
# The integration program runs under INTEGRATION_LAUNCHER when one is given
# (for example scripts/with-xvfb.sh for tests that need an X server).
# INTEGRATION_SERIAL runs each integration test alone, with no other test
# beside it: for tests that share one outside service (a MIDI server) whose
# timing suffers under a loaded machine.
include(GenerateExportHeader)

# The test files of one folder then share a unit: names at file scope,
# anonymous namespaces included, must differ between them. The folders below
# those listed in KELTA_SEPARATE_TEST_FOLDERS (from the repository root)
# compile their test files one by one: folders whose test files still share
# such names, or that grow quickly; take a folder off once its names differ.
option(KELTA_UNITY_TESTS "Compile each test program's sources in units of up to eight files" ON)
set(KELTA_SEPARATE_TEST_FOLDERS model/cma/transmit model/appcs)

set(KELTA_EXPORT_DIR ${CMAKE_BINARY_DIR}/exports)

function(kelta_library name)
  cmake_parse_arguments(ARG "INTEGRATION_SERIAL" "" "DIRS;LINKS;TEST_LINKS;TEST_ENVIRONMENT;INTEGRATION_LAUNCHER" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(FILTER found EXCLUDE REGEX "/(tests|fuzz)/")
    list(APPEND sources ${found})
  endforeach()

  if(NOT sources)
    message(STATUS "${name}: no sources yet")
    return()
  endif()
  add_library(${name} SHARED ${sources})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME vst_kelta_keltb_${name})
  string(TOUPPER ${name} upper)
  generate_export_header(${name}
    BASE_NAME ${upper}
    EXPORT_FILE_NAME ${KELTA_EXPORT_DIR}/${name}_export.h)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${KELTA_EXPORT_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} Threads::Threads)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  _kelta_qt_modules(modules ${ARG_LINKS})
  _kelta_qt_headers(qt ${modules})
  if(qt)
    _kelta_precompile(${name} "KELTA_LIBRARY_HEADERS_${modules}" ${qt})
  endif()

  if(KELTA_TESTS)
    foreach(dir IN LISTS ARG_DIRS)
      kelta_tests(${name} ${dir} "${ARG_TEST_LINKS}" "${ARG_TEST_ENVIRONMENT}" "${ARG_INTEGRATION_LAUNCHER}"
        ${ARG_INTEGRATION_SERIAL})
    endforeach()
  endif()
endfunction()

function(kelta_tests library dir links environment launcher serial)
  cmake_path(SET path NORMALIZE ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE rel)
  string(REGEX REPLACE "/$" "" rel ${rel})
  string(REPLACE "/" "_" stem ${rel})
  set(root ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/tests)
  file(GLOB unit CONFIGURE_DEPENDS ${root}/*.cpp)
  file(GLOB_RECURSE integration CONFIGURE_DEPENDS ${root}/integration/*.cpp)
  set(unity ${KELTA_UNITY_TESTS})
  foreach(separate IN LISTS KELTA_SEPARATE_TEST_FOLDERS)
    cmake_path(IS_PREFIX separate ${rel} NORMALIZE below)
    if(below)
      set(unity OFF)
    endif()
  endforeach()
  _kelta_test_program(${stem}_tests unit "${unit}" "${library};${links}" "${environment}" "" FALSE ${unity})
  _kelta_test_program(${stem}_integration_tests integration "${integration}" "${library};${links}" "${environment}"
    "${launcher}" ${serial} ${unity})
endfunction()

# Sets <out> to the Qt modules that a target linking <links> reaches.
function(_kelta_qt_modules out)
  set(pending ${ARGN})
  set(seen)
  set(modules)
  while(pending)
    list(POP_FRONT pending item)
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    if(item MATCHES "^Qt6::(.+)$")
      list(APPEND modules ${CMAKE_MATCH_1})
    elseif(TARGET ${item})
      get_target_property(linked ${item} INTERFACE_LINK_LIBRARIES)
      if(linked)
        list(APPEND pending ${linked})
      endif()
    endif()
  endwhile()
  list(SORT modules)
  set(${out} ${modules} PARENT_SCOPE)
endfunction()

# Sets <out> to the Qt headers that nearly every source of a target with the
# given Qt modules includes (none without Qt), so that they are parsed once.
function(_kelta_qt_headers out)
  set(headers)
  if(Widgets IN_LIST ARGN)
    set(headers <QObject> <QString> <QWidget> <QApplication>)
  elseif(Core IN_LIST ARGN)
    set(headers <QObject> <QString>)
  endif()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# Precompiles <headers> for <target>, or, when an earlier target of the same
# <group> did so, reuses its precompiled header: the targets of one group
# compile with the same options and defines that the headers see.
function(_kelta_precompile target group)
  string(MAKE_C_IDENTIFIER "${group}" owner_property)
  get_property(first GLOBAL PROPERTY ${owner_property})
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY ${owner_property} ${target})
  endif()
endfunction()

# GoogleTest, GoogleMock and the common Qt headers are parsed once for the
# test programs of one folder's CMakeLists.txt that reach the same Qt modules
# (Qt's test defines name the folder): the first such program precompiles
# them and every other one reuses that header.
function(_kelta_test_headers target links)
  _kelta_qt_modules(modules ${links})
  _kelta_qt_headers(qt ${modules})
  set(group ${PROJECT_NAME})
  if(modules)
    set(group ${CMAKE_CURRENT_SOURCE_DIR} ${modules})
  endif()
  _kelta_precompile(${target} "KELTA_TEST_HEADERS_${group}" <gtest/gtest.h> <gmock/gmock.h> ${qt})
endfunction()

# launcher: the command the program runs under (may be empty); serial: run
# each of its tests alone; an optional last argument, true to compile the
# sources in shared units.
function(_kelta_test_program target label sources links environment launcher serial)
  set(unity ${ARGN})
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${links} GTest::gtest_main GTest::gmock)
  # Test code compiles without optimisation (the libraries under test keep
  # the build's own flags), and GoogleTest's headers are parsed only once:
  # position-independent code and the thread flag throughout, as Qt and
  # RtMidi ask, let every test program share one precompiled header.
  target_compile_options(${target} PRIVATE -Wall -Wextra -O0 -fPIC -pthread)
  _kelta_test_headers(${target} "${links}")
  # Test sources compile in units of up to eight files, so that the headers
  # they share are parsed, and their templates instantiated, once per unit; a
  # fixture in an anonymous namespace is then no longer in the main file.
  if(unity)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(launcher)
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
  endif()
  set(properties LABELS ${label})
  if(environment)
    string(REPLACE ";" "\\;" environment "${environment}")
    list(APPEND properties ENVIRONMENT "${environment}")
  endif()
  if(serial)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${target}
    PROPERTIES ${properties}
    DISCOVERY_TIMEOUT 60)
endfunction()

# kelta_benchmark(<name> SOURCES <file>... LINKS <target>...)
function(kelta_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark_main)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()
