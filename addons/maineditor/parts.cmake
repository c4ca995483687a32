# Parts of the main editor add-on built apart from its window: the page
# bases, copy and paste, and the context-menu filters, each over a narrow
# port of the window. A static library with hidden symbols, folded into the
# add-on's own library. Included from addons/CMakeLists.txt, so folders are
# relative to addons/. One folder per line.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
set(CMAKE_AUTOMOC ON)

set(maineditor_parts_folders
  maineditor/looks
  maineditor/filters
  maineditor/pages
  maineditor/clipboard
  maineditor/screens
  maineditor/infoarea
  maineditor/notemonitor
  maineditor/partcommon
  maineditor/element/scaleall
  maineditor/element/pitchfilter
  maineditor/element/common
  maineditor/element/lfoamplitude
)
set(maineditor_parts_sources)
foreach(folder IN LISTS maineditor_parts_folders)
  file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND maineditor_parts_sources ${found})
endforeach()
add_library(maineditor_parts STATIC ${maineditor_parts_sources})
set_target_properties(maineditor_parts PROPERTIES
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON POSITION_INDEPENDENT_CODE ON)
target_include_directories(maineditor_parts PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(maineditor_parts PUBLIC editor_addon_common console widgets memapi modelservice utilities
  Qt6::Widgets)
target_compile_options(maineditor_parts PRIVATE -Wall -Wextra)

kelta_unity_units(maineditor_parts ${maineditor_parts_sources})

# Their unit tests: one program, beside the application server.
if(KELTA_TESTS)
  set(maineditor_parts_tests)
  foreach(folder IN LISTS maineditor_parts_folders)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/tests/*.cpp)
    list(APPEND maineditor_parts_tests ${found})
  endforeach()
  _kelta_test_program(maineditor_parts_tests unit "${maineditor_parts_tests}"
    "maineditor_parts;kelta_fake_memapi;kelta_served_model;kelta_simulated_instrument;Qt6::Test;kelta_app_server_environment"
    "QT_QPA_PLATFORM=offscreen" "" FALSE)
endif()
