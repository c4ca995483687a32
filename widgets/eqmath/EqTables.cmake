# The EQ curve tables are generated at build time: the generator writes them
# from the response formulas into the build folder, and the widgets library
# compiles that source.
add_executable(eq_table_generator ${PROJECT_SOURCE_DIR}/tools/eqtables/EqTableGenerator.cpp)
set_target_properties(eq_table_generator PROPERTIES AUTOMOC OFF)
target_include_directories(eq_table_generator PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(eq_table_generator PRIVATE -Wall -Wextra)
set(eq_tables_source ${CMAKE_CURRENT_BINARY_DIR}/eqmath/EqTables.cpp)
add_custom_command(OUTPUT ${eq_tables_source}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/eqmath
  COMMAND eq_table_generator ${eq_tables_source}
  DEPENDS eq_table_generator
  COMMENT "Generating the EQ curve tables"
  VERBATIM)
target_sources(widgets PRIVATE ${eq_tables_source})
