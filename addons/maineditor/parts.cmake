# Parts of the main editor add-on built apart from its window: the page
# bases, copy and paste, and the context-menu filters, each over a narrow
# port of the window. A static library with hidden symbols, folded into the
# add-on's own library. Included from addons/CMakeLists.txt, so folders are
# relative to addons/. One folder per line.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
set(CMAKE_AUTOMOC ON)

set(maineditor_parts_folders
  maineditor/filters
  maineditor/pages
  maineditor/clipboard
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

if(KELTA_TESTS)
  foreach(folder IN LISTS maineditor_parts_folders)
    kelta_tests(maineditor_parts ${folder} "kelta_fake_memapi;kelta_served_model;Qt6::Test" "QT_QPA_PLATFORM=offscreen"
      ${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh FALSE)
  endforeach()
endif()
