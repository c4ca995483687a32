# The environment in which g++ compiles with fewer page faults: the library
# of compiler_huge_pages.cpp preloaded into the compiler proper, and glibc's
# allocator asked for huge pages too.
#
#     kelta_compiler_huge_pages_environment(<out>)
#
# sets <out> to the VAR=value words for env, or to nothing when the option
# KELTA_COMPILER_HUGE_PAGES is off, the compiler is not g++ on Linux, the
# kernel gives no huge pages or the library does not build. The library is
# built at configure time with none of the build's flags (a sanitizer must
# not reach the compiler).
function(kelta_compiler_huge_pages_environment out)
  set(${out} "" PARENT_SCOPE)
  set(modes /sys/kernel/mm/transparent_hugepage/enabled)
  if(NOT KELTA_COMPILER_HUGE_PAGES OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR
     NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR NOT EXISTS ${modes})
    return()
  endif()
  file(READ ${modes} mode)
  if(mode MATCHES "\\[never\\]")
    return()
  endif()
  set(source ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/compiler_huge_pages.cpp)
  set(library ${CMAKE_BINARY_DIR}/compiler-huge-pages.so)
  # LD_PRELOAD separates its libraries by spaces and colons.
  if(library MATCHES "[ :]")
    return()
  endif()
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  if(NOT EXISTS ${library} OR ${source} IS_NEWER_THAN ${library})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -O2 -shared -fPIC -o ${library} ${source}
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
      message(STATUS "The compiler runs without huge pages: ${errors}")
      return()
    endif()
  endif()
  set(${out} LD_PRELOAD=${library} GLIBC_TUNABLES=glibc.malloc.hugetlb=1 PARENT_SCOPE)
endfunction()
