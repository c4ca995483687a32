# AUTOMOC runs moc through cmake/moc_without_compiler_headers.sh.in, which
# drops the compiler's implicit include directories (the standard library)
# from moc's include path: with them, about nine tenths of moc's time went to
# reading the standard headers again for every header it processed.
#
#     kelta_moc_without_compiler_headers()
#
# Finds Qt's moc here, before any subdirectory does, so that every target
# below sees the same Qt6::moc and its location, now the script's. Leaves moc
# as it is without Qt or off Unix.
function(kelta_moc_without_compiler_headers)
  find_package(Qt6 QUIET COMPONENTS Core)
  if(NOT TARGET Qt6::moc OR NOT CMAKE_HOST_UNIX)
    return()
  endif()
  get_target_property(configurations Qt6::moc IMPORTED_CONFIGURATIONS)
  set(location_properties IMPORTED_LOCATION)
  foreach(configuration IN LISTS configurations)
    string(TOUPPER ${configuration} configuration)
    list(APPEND location_properties IMPORTED_LOCATION_${configuration})
  endforeach()
  set(KELTA_MOC_EXECUTABLE)
  foreach(property IN LISTS location_properties)
    get_target_property(location Qt6::moc ${property})
    if(location)
      set(KELTA_MOC_EXECUTABLE ${location})
      break()
    endif()
  endforeach()
  if(NOT KELTA_MOC_EXECUTABLE OR NOT CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    return()
  endif()
  set(patterns)
  foreach(directory IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    list(APPEND patterns "\"-I${directory}\"")
  endforeach()
  list(JOIN patterns "|" KELTA_MOC_DROPPED_PATTERNS)
  set(script ${CMAKE_BINARY_DIR}/moc-without-compiler-headers.sh)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/moc_without_compiler_headers.sh.in ${script}
                 @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                 WORLD_READ WORLD_EXECUTE)
  foreach(property IN LISTS location_properties)
    set_target_properties(Qt6::moc PROPERTIES ${property} ${script})
  endforeach()
endfunction()
