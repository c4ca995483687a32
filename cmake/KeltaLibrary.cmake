# kelta_library(<deliverable> DIRS <dir>... [LINKS <target>...] [TEST_LINKS <target>...]
#               [TEST_ENVIRONMENT <VAR=value>...] [INTEGRATION_LAUNCHER <command>...]
#               [INTEGRATION_SERIAL] [APP_SERVER_TESTS <dir>...] [OWN_TEST_PROGRAMS <dir>...]
#               [ONLY_EXPORT <symbol>...])
#
# Declares the shared library libvst_kelta_keltb_<deliverable>.so from every
# .cpp below the given folders (relative to the calling CMakeLists.txt),
# leaving out their tests/ and fuzz/ folders. Includes are written from the
# repository root ("servers/evtsrv/MemoryHolder.h"). The export macro is
# <DELIVERABLE>_EXPORT from "<deliverable>_export.h".
#
# The folders' tests/*.cpp become one test program <deliverable>_tests (label
# unit); those of the folders named in APP_SERVER_TESTS become
# <deliverable>_appserver_tests instead, whose tests run beside the
# application server (an offscreen Qt application and the marshalling
# dispatcher, set up once for the program). A folder named in
# OWN_TEST_PROGRAMS keeps a program <folder>_tests of its own: for tests that
# replace something of the whole process (the global operator new). Each
# folder's tests/integration/*.cpp become <folder>_integration_tests (label
# integration). All link the library, GoogleTest, GoogleMock and TEST_LINKS,
# and run with TEST_ENVIRONMENT set (for example QT_QPA_PLATFORM=offscreen).
# The integration programs run under INTEGRATION_LAUNCHER when one is given
# (for example scripts/with-xvfb.sh for tests that need an X server).
# INTEGRATION_SERIAL runs each integration test alone, with no other test
# beside it: for tests that share one outside service (a MIDI server) whose
# timing suffers under a loaded machine. CTest runs every program suite by
# suite, each suite's cases in one process (_kelta_test_suites).
#
# ONLY_EXPORT leaves the named symbols alone in the library's dynamic symbol
# table (a version script hides the rest, exported classes included): for
# the add-ons, which a process loads beside each other. Their code then
# compiles once into the object library <deliverable>_objects, which the
# library and the test programs link, so that the tests still reach the
# classes the library hides.
include(GenerateExportHeader)

# Sources compile in shared units (unity builds): a library's or a test
# program's sources in units of up to thirty-two of its files, so that the
# headers they share are parsed, and the inline functions and templates they
# use compiled, once per unit instead of once per file. Names at file scope,
# anonymous namespaces included, must then differ between the files of a
# library, and between the test files of a program. The library sources
# listed in KELTA_SEPARATE_SOURCES (files, or folders for all their files,
# from the repository root) compile one by one: files that still share such
# names with a neighbour, or folders whose files do; take one off once its
# names differ.
option(KELTA_UNITY_BUILD "Compile sources in units of up to thirty-two files" ON)
set(KELTA_SEPARATE_SOURCES
  servers/evtsrv/ThreadCarrierManager.cpp
  servers/contsrv/clients/StoredSizes.cpp
  servers/contsrv/clients/Work.cpp
  servers/contsrv/project/ProjectFileWrite.cpp
  model/cma/specs
  model/cma/trees/SystemParamSpecs.cpp
  model/cma/core/TemporaryCoreModel.cpp
  model/cma/hub/AssistantToneGenerator.cpp
  model/cma/jobs/MultiCopyJobs.cpp
  model/cma/jobs/MultiJobs.cpp
  model/cma/jobs/PerformanceCopyJobs.cpp
  model/cma/jobs/PerformanceJobs.cpp
  model/cma/jobs/PerformancePartAuditionJob.cpp
  model/cma/jobs/VoiceInitJobs.cpp
  model/cma/jobs/VoiceJobs.cpp
  model/cma/jobs/VoiceStoreJobs.cpp
  console/addresses/AssistantLUT.cpp
  console/display/DisplayStrings.cpp
  console/sync/SyncGate.cpp
  console/ports/MidiPortPreferences.cpp
  addons/sync/bulk/BulkDialog.cpp)

set(KELTA_EXPORT_DIR ${CMAKE_BINARY_DIR}/exports)

function(kelta_library name)
  cmake_parse_arguments(ARG "INTEGRATION_SERIAL" ""
    "DIRS;LINKS;TEST_LINKS;TEST_ENVIRONMENT;INTEGRATION_LAUNCHER;APP_SERVER_TESTS;OWN_TEST_PROGRAMS;ONLY_EXPORT" ${ARGN})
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
  # The target that compiles the sources: the library itself, or its
  # object library when the library hides what it does not export.
  set(code ${name})
  if(ARG_ONLY_EXPORT)
    set(code ${name}_objects)
    add_library(${code} OBJECT ${sources})
    set_target_properties(${code} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    add_library(${name} SHARED $<TARGET_OBJECTS:${code}>)
    set(exports ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports)
    list(JOIN ARG_ONLY_EXPORT "; " exported)
    file(CONFIGURE OUTPUT ${exports} CONTENT "{\n  global: ${exported};\n  local: *;\n};\n")
    set_target_properties(${name} PROPERTIES AUTOMOC OFF LINKER_LANGUAGE CXX LINK_DEPENDS ${exports})
    target_link_options(${name} PRIVATE -Wl,--version-script=${exports})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} Threads::Threads)
  else()
    add_library(${name} SHARED ${sources})
  endif()
  set_target_properties(${name} PROPERTIES OUTPUT_NAME vst_kelta_keltb_${name})
  string(TOUPPER ${name} upper)
  generate_export_header(${name}
    BASE_NAME ${upper}
    EXPORT_FILE_NAME ${KELTA_EXPORT_DIR}/${name}_export.h)
  target_include_directories(${code} PUBLIC ${PROJECT_SOURCE_DIR} ${KELTA_EXPORT_DIR})
  target_link_libraries(${code} PUBLIC ${ARG_LINKS} Threads::Threads)
  # The thread flag throughout, as RtMidi asks of the libraries that reach
  # it, lets the libraries share one precompiled header.
  set(options -Wall -Wextra -pthread)
  target_compile_options(${code} PRIVATE ${options})
  _kelta_qt_modules(modules ${ARG_LINKS})
  _kelta_qt_headers(qt ${modules})
  if(qt)
    _kelta_precompile(${code} "${options}" ${qt})
  endif()
  kelta_unity_units(${code} ${sources})

  if(KELTA_TESTS)
    set(links "${code};${ARG_TEST_LINKS}")
    set(plain)
    set(served)
    foreach(dir IN LISTS ARG_DIRS)
      file(GLOB unit CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/tests/*.cpp)
      if(dir IN_LIST ARG_OWN_TEST_PROGRAMS)
        _kelta_folder_stem(stem ${dir})
        _kelta_test_program(${stem}_tests unit "${unit}" "${links}" "${ARG_TEST_ENVIRONMENT}" "" FALSE)
      elseif(dir IN_LIST ARG_APP_SERVER_TESTS)
        list(APPEND served ${unit})
      else()
        list(APPEND plain ${unit})
      endif()
      kelta_integration_tests(${code} ${dir} "${ARG_TEST_LINKS}" "${ARG_TEST_ENVIRONMENT}"
        "${ARG_INTEGRATION_LAUNCHER}" ${ARG_INTEGRATION_SERIAL})
    endforeach()
    _kelta_test_program(${name}_tests unit "${plain}" "${links}" "${ARG_TEST_ENVIRONMENT}" "" FALSE)
    _kelta_test_program(${name}_appserver_tests unit "${served}" "${links};kelta_app_server_environment"
      "${ARG_TEST_ENVIRONMENT}" "" FALSE)
  endif()
endfunction()

# kelta_tests(<library> <dir> <links> <environment> <launcher> <serial>): the
# unit and integration test programs of one folder of a library that is not
# declared with kelta_library.
function(kelta_tests library dir links environment launcher serial)
  _kelta_folder_stem(stem ${dir})
  file(GLOB unit CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/tests/*.cpp)
  _kelta_test_program(${stem}_tests unit "${unit}" "${library};${links}" "${environment}" "" FALSE)
  kelta_integration_tests(${library} ${dir} "${links}" "${environment}" "${launcher}" ${serial})
endfunction()

# The integration test program of one folder: its tests/integration/*.cpp.
function(kelta_integration_tests library dir links environment launcher serial)
  _kelta_folder_stem(stem ${dir})
  file(GLOB_RECURSE integration CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/tests/integration/*.cpp)
  _kelta_test_program(${stem}_integration_tests integration "${integration}" "${library};${links}" "${environment}"
    "${launcher}" ${serial})
endfunction()

# Sets <out> to the folder's path from the repository root with "_" for "/".
function(_kelta_folder_stem out dir)
  cmake_path(SET path NORMALIZE ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE rel)
  string(REGEX REPLACE "/$" "" rel ${rel})
  string(REPLACE "/" "_" stem ${rel})
  set(${out} ${stem} PARENT_SCOPE)
endfunction()

# Sets <out> to whether <path> is one of the listed paths or lies below one.
function(_kelta_listed out path)
  set(${out} FALSE PARENT_SCOPE)
  foreach(listed IN LISTS ARGN)
    cmake_path(IS_PREFIX listed ${path} NORMALIZE below)
    if(below)
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# Sets <out> to the targets that a target linking <links> reaches, those
# themselves included.
function(_kelta_reached out)
  set(pending ${ARGN})
  set(seen)
  while(pending)
    list(POP_FRONT pending item)
    if(item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(linked ${item} INTERFACE_LINK_LIBRARIES)
    if(linked)
      list(APPEND pending ${linked})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Sets <out> to the Qt modules that a target linking <links> reaches.
function(_kelta_qt_modules out)
  _kelta_reached(reached ${ARGN})
  set(modules)
  foreach(item IN LISTS reached)
    if(item MATCHES "^Qt6::(.+)$")
      list(APPEND modules ${CMAKE_MATCH_1})
    endif()
  endforeach()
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

# Gives <target> the precompiled <headers>, built once for all targets that
# compile with the same <options> (warning options aside) and the same
# symbol visibility, and reach the same imported targets whose compile flags
# (definitions or options) the precompiled headers can read: GoogleTest
# where its headers are among them, Qt's core, GUI and widget modules, and
# the thread flag. An object library of its own builds the header with just
# those options and flags. Other definitions stay out: those of our own
# targets (a shared library's <name>_EXPORTS, the instrument's identity) and
# those of imported targets whose headers are not precompiled (Qt's test
# module, RtMidi): the compiler accepts a precompiled header in a unit that
# defines a macro the headers never read, but refuses it in a unit that
# lacks a macro the header was built with. A unit that cannot use its header
# fails, so that none parses the headers again unnoticed.
function(_kelta_precompile target options)
  set(headers ${ARGN})
  get_target_property(links ${target} LINK_LIBRARIES)
  _kelta_reached(reached ${links})
  set(flagged)
  # Warning options leave the headers' meaning alone: they do not part groups.
  set(meaningful ${options})
  list(FILTER meaningful EXCLUDE REGEX "^-W")
  # The symbol visibility the headers are declared under is theirs in every
  # unit that uses them: a group shares it.
  get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
  get_target_property(inlinesHidden ${target} VISIBILITY_INLINES_HIDDEN)
  if(NOT visibility)
    set(visibility "")
  endif()
  if(NOT inlinesHidden)
    set(inlinesHidden OFF)
  endif()
  set(group "${headers}|${meaningful}|${visibility}|${inlinesHidden}")
  foreach(item IN LISTS reached)
    if(NOT item MATCHES "^(GTest::.+|Qt6::(Core|Gui|Widgets)|Threads::Threads)$"
        OR (item MATCHES "^GTest::" AND NOT "<gtest/gtest.h>" IN_LIST headers))
      continue()
    endif()
    get_target_property(imported ${item} IMPORTED)
    get_target_property(definitions ${item} INTERFACE_COMPILE_DEFINITIONS)
    get_target_property(flags ${item} INTERFACE_COMPILE_OPTIONS)
    if(imported AND (definitions OR flags))
      list(APPEND flagged ${item})
    endif()
  endforeach()
  list(SORT flagged)
  string(MD5 key "${group}|${flagged}")
  get_property(owner GLOBAL PROPERTY KELTA_PRECOMPILED_${key})
  if(NOT owner)
    set(owner ${target}_precompiled_headers)
    add_library(${owner} OBJECT ${KELTA_PRECOMPILED_HEADER_SOURCE})
    set_target_properties(${owner} PROPERTIES AUTOMOC OFF
      CXX_VISIBILITY_PRESET "${visibility}" VISIBILITY_INLINES_HIDDEN "${inlinesHidden}")
    target_link_libraries(${owner} PRIVATE ${flagged})
    target_compile_options(${owner} PRIVATE ${options})
    target_precompile_headers(${owner} PRIVATE ${headers})
    set_property(GLOBAL PROPERTY KELTA_PRECOMPILED_${key} ${owner})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
  target_compile_options(${target} PRIVATE -Werror=invalid-pch)
endfunction()

# Every other target that reaches Qt (static helper libraries, add-on
# modules, benchmarks, fuzz replays, tools) shares a precompiled Qt header
# too: given the thread flag, as the libraries are, it joins their group
# when its other options match theirs. Called once, after every target is
# declared; a target that already has a precompiled header is left alone.
function(kelta_precompile_remaining_qt_targets)
  # Qt's targets are seen where Qt is found: here too.
  find_package(Qt6 QUIET COMPONENTS Core Gui Widgets)
  _kelta_targets_below(targets ${PROJECT_SOURCE_DIR})
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
        OR own OR reused)
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    _kelta_qt_modules(modules ${links})
    _kelta_qt_headers(qt ${modules})
    if(NOT qt)
      continue()
    endif()
    get_target_property(options ${target} COMPILE_OPTIONS)
    if(NOT options)
      set(options)
    endif()
    if(NOT "-pthread" IN_LIST options)
      list(APPEND options -pthread)
      target_compile_options(${target} PRIVATE -pthread)
    endif()
    _kelta_precompile(${target} "${options}" ${qt})
  endforeach()
endfunction()

# Sets <out> to the targets declared in <dir> and the folders below it.
function(_kelta_targets_below out dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    _kelta_targets_below(below ${subdir})
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# An object library needs a source beside its precompiled header.
set(KELTA_PRECOMPILED_HEADER_SOURCE ${CMAKE_BINARY_DIR}/kelta_precompiled_header.cpp)
file(CONFIGURE OUTPUT ${KELTA_PRECOMPILED_HEADER_SOURCE} CONTENT "")

# The headers that many test sources include, by what a test program
# reaches: the standard library's always, Qt's of each module it reaches.
# Qt's test module stays out: its definitions name the consuming target's
# folders, so no header built with them would serve another folder.
function(_kelta_test_program_headers out)
  set(headers <algorithm> <array> <atomic> <chrono> <condition_variable> <cstdint> <cstdio>
    <cstdlib> <cstring> <filesystem> <fstream> <functional> <map> <memory> <mutex> <optional>
    <set> <sstream> <string> <thread> <tuple> <utility> <vector>)
  if(Core IN_LIST ARGN)
    list(APPEND headers <QObject> <QString> <QStringList> <QMap> <QPointer> <QUuid>
      <QCoreApplication> <QThread> <QTimer> <QElapsedTimer> <QDir> <QFile> <QFileInfo>
      <QTemporaryDir> <QStandardPaths> <QSettings> <QBuffer> <QDataStream> <QMimeData>)
  endif()
  if(Gui IN_LIST ARGN OR Widgets IN_LIST ARGN)
    list(APPEND headers <QImage> <QPainter> <QClipboard> <QAction> <QKeyEvent> <QEnterEvent>
      <QContextMenuEvent> <QWheelEvent>)
  endif()
  if(Widgets IN_LIST ARGN)
    list(APPEND headers <QApplication> <QWidget> <QFrame> <QLabel> <QLineEdit> <QAbstractButton>
      <QMenu> <QMessageBox> <QStackedWidget>)
  endif()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# GoogleTest, GoogleMock and the headers that many test sources include are
# parsed once for the test programs with the same compile flags.
function(_kelta_test_headers target options)
  get_target_property(links ${target} LINK_LIBRARIES)
  _kelta_qt_modules(modules ${links})
  _kelta_test_program_headers(headers ${modules})
  _kelta_precompile(${target} "${options}" <gtest/gtest.h> <gmock/gmock.h> ${headers})
endfunction()

# Compiles <target>'s <sources> in units of up to thirty-two files, taken in the
# order of their paths (with KELTA_UNITY_BUILD on); the library files listed
# in KELTA_SEPARATE_SOURCES compile one by one.
function(kelta_unity_units target)
  if(NOT KELTA_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  set(joined)
  foreach(source IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE rel)
    _kelta_listed(separate ${rel} ${KELTA_SEPARATE_SOURCES})
    if(NOT separate OR rel MATCHES "/tests/")
      list(APPEND joined ${source})
    endif()
  endforeach()
  list(SORT joined)
  set(count 0)
  foreach(source IN LISTS joined)
    math(EXPR unit "${count} / 32")
    math(EXPR count "${count} + 1")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${target}_${unit})
  endforeach()
endfunction()

# launcher: the command the program runs under (may be empty); serial: run
# each of its tests alone.
function(_kelta_test_program target label sources links environment launcher serial)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${links} GTest::gtest_main GTest::gmock kelta_test_module_folder)
  # Test code compiles without optimisation (the libraries under test keep
  # the build's own flags), and GoogleTest's headers are parsed only once:
  # position-independent code and the thread flag throughout, as Qt and
  # RtMidi ask, let the test programs share a few precompiled headers.
  set(options -Wall -Wextra -O0 -fPIC -pthread)
  target_compile_options(${target} PRIVATE ${options})
  _kelta_test_headers(${target} "${options}")
  # The moc file of a program whose classes need no meta-object code is
  # empty: it does without the precompiled header, which would cost more to
  # load than the file does to compile.
  get_target_property(automoc ${target} AUTOMOC)
  if(automoc)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
  # Test sources compile in shared units too; a fixture in an anonymous
  # namespace is then no longer in the main file.
  kelta_unity_units(${target} ${sources})
  if(launcher)
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
  endif()
  set(properties LABELS ${label})
  if(environment)
    # The suites' tests take every list item of a property as a value of
    # its own, so a second variable would be read as a property name.
    list(LENGTH environment variables)
    if(variables GREATER 1)
      message(FATAL_ERROR "${target}: one test environment variable at most, given ${environment}")
    endif()
    list(APPEND properties ENVIRONMENT "${environment}")
  endif()
  set(case_timeout 300)
  if(serial)
    # Alone and with time to spare: these tests wait on an outside service
    # or a whole synchronisation with the instrument.
    list(APPEND properties RUN_SERIAL TRUE)
    set(case_timeout 900)
  endif()
  _kelta_test_suites(${target} "${launcher}" ${case_timeout} "${properties}")
endfunction()

# Under the thread checker, libjack cancels its own threads inside blocking
# calls as a client closes: with the calls from uninstrumented libraries
# ignored (the tsan preset's ignore_noninstrumented_modules=1) the checker
# ends the program there. The suites that open a real JACK client run with
# those calls checked instead, and with the suppressions whose libjack and
# Qt entries explain what that shows inside those libraries. Empty outside
# the tsan build.
set(KELTA_LIBJACK_TSAN_OPTIONS)
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=thread")
  set(KELTA_LIBJACK_TSAN_OPTIONS
    "TSAN_OPTIONS=halt_on_error=1:ignore_noninstrumented_modules=0:suppressions=${PROJECT_SOURCE_DIR}/tools/tsan/suppressions.txt")
endif()

# kelta_libjack_suites(<program> <suite>...): the program's suites that open
# a real JACK client or hand libjack's buffers between threads, run with
# KELTA_LIBJACK_TSAN_OPTIONS.
function(kelta_libjack_suites program)
  if(TARGET ${program})
    set_property(TARGET ${program} APPEND PROPERTY KELTA_LIBJACK_SUITES ${ARGN})
  endif()
endfunction()

# kelta_density_suites(<program> <suite>...): suites of a program that runs
# on an X server of its own (scripts/with-xvfb.sh) that run again on
# desktops scaled 1.5x and 2x, the server given Xft.dpi 144 and 192, as the
# tests <program>.<suite>@1.5x and <program>.<suite>@2x beside the 1x run.
function(kelta_density_suites program)
  if(TARGET ${program})
    set_property(TARGET ${program} APPEND PROPERTY KELTA_DENSITY_SUITES ${ARGN})
  endif()
endfunction()

# CTest runs a test program's suites as tests of their own, <program>.<suite>,
# each suite's cases in one process (cmake/run-test-cases.sh): a process and
# the program's start-up (its libraries, Qt, the sanitizers) for a suite
# instead of for every case. Each case still has <case_timeout> seconds, a
# crash names its case and the cases after it run on in a fresh process,
# and ctest -R reaches a program or a single suite. The program lists its
# cases once it is built (cmake/KeltaTestSuites.cmake), so a new case or
# suite needs no step of its own.
function(_kelta_test_suites target launcher case_timeout properties)
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target})
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS ${base}_suites.cmake
    COMMAND ${CMAKE_COMMAND}
      -D PROGRAM=${target}
      -D EXECUTABLE=$<TARGET_FILE:${target}>
      -D "LAUNCHER=${launcher}"
      -D WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}
      -D RUNNER=${PROJECT_SOURCE_DIR}/cmake/run-test-cases.sh
      -D CASE_TIMEOUT=${case_timeout}
      -D "PROPERTIES=${properties}"
      -D "LIBJACK_SUITES=$<JOIN:$<TARGET_PROPERTY:${target},KELTA_LIBJACK_SUITES>,,>"
      -D "LIBJACK_ENVIRONMENT=${KELTA_LIBJACK_TSAN_OPTIONS}"
      -D "DENSITY_SUITES=$<JOIN:$<TARGET_PROPERTY:${target},KELTA_DENSITY_SUITES>,,>"
      -D CTEST_FILE=${base}_suites.cmake
      -P ${PROJECT_SOURCE_DIR}/cmake/KeltaTestSuites.cmake
    VERBATIM)
  file(WRITE ${base}_include.cmake
    "if(EXISTS \"${base}_suites.cmake\")\n"
    "  include(\"${base}_suites.cmake\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()

# An add-on's end-to-end test program: the sources in `folder` with the
# add-on, the memory API and the simulated instrument on the shell's own
# MIDI proxies and preferences, run one at a time on an X server of their
# own.
function(kelta_addon_instrument_tests target folder addon)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  _kelta_test_program(${target} integration "${sources}"
    "${addon};genericeditor;kelta_simulated_instrument;console;widgets;qtoptserver;Qt6::Test" ""
    "${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh" TRUE)
  if(TARGET ${target})
    target_compile_definitions(${target} PRIVATE KELTA_SHELL_SIDE="genericeditor/tests/instrument/ShellSide.h")
  endif()
endfunction()

# kelta_benchmark(<name> SOURCES <file>... LINKS <target>...)
function(kelta_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark_main kelta_test_module_folder)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# Sets <out> to whether <target> needs meta-object code: one of its sources,
# or a header that AUTOMOC reads beside a source (the same name with a
# header extension, or with "_p"), declares a class or namespace for moc or
# includes a moc file. <files> receives the files read. A source that is not
# there yet (generated at build time) counts as needing it.
function(_kelta_needs_moc out files target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(read)
  set(needed FALSE)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE)
    if(NOT EXISTS ${source})
      set(needed TRUE)
      break()
    endif()
    cmake_path(REMOVE_EXTENSION source LAST_ONLY OUTPUT_VARIABLE stem)
    set(candidates ${source})
    foreach(suffix IN ITEMS "" _p)
      foreach(extension IN ITEMS h hh h++ hm hpp hxx in txx)
        if(EXISTS ${stem}${suffix}.${extension})
          list(APPEND candidates ${stem}${suffix}.${extension})
        endif()
      endforeach()
    endforeach()
    list(REMOVE_DUPLICATES candidates)
    foreach(file IN LISTS candidates)
      if(file IN_LIST read)
        continue()
      endif()
      list(APPEND read ${file})
      file(STRINGS ${file} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#[ \t]*include[ \t]*[\"<][^\">]*(\\.moc|moc_)")
      if(hits)
        set(needed TRUE)
        break()
      endif()
    endforeach()
    if(needed)
      break()
    endif()
  endforeach()
  set(${out} ${needed} PARENT_SCOPE)
  set(${files} ${read} PARENT_SCOPE)
endfunction()

# AUTOMOC runs only for the targets that need meta-object code: for every
# other target it would be a step of its own and an empty moc unit to
# compile. Called once, after every target is declared. The files read for a
# target left without AUTOMOC become configure dependencies, so that a file
# that gains a Q_OBJECT turns AUTOMOC back on at the next build.
function(kelta_automoc_where_needed)
  _kelta_targets_below(targets ${PROJECT_SOURCE_DIR})
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(automoc ${target} AUTOMOC)
    if(NOT automoc)
      continue()
    endif()
    _kelta_needs_moc(needed files ${target})
    if(NOT needed)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
      set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
    endif()
  endforeach()
endfunction()
