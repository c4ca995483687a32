# Installs a bundle into the .vst3 folder of the home of whoever runs the
# install (HOME as it is now, not as it was when the build was configured),
# or removes it from there:
#     cmake -DBUNDLE=<built bundle> [-DSTRIP=<strip>] -P InstallBundle.cmake
#     cmake -DBUNDLE=<built bundle> -DUNINSTALL=ON -P InstallBundle.cmake
# The install copies the bundle beside the installed one, strips the copy's
# shared objects of what only a debugger reads, and then puts the copy in
# the installed one's place whole, so that nothing of an older install stays.
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED ENV{HOME} OR "$ENV{HOME}" STREQUAL "")
  message(FATAL_ERROR "HOME is not set: there is no ~/.vst3 to install into")
endif()
get_filename_component(name "${BUNDLE}" NAME)
set(folder "$ENV{HOME}/.vst3")
set(installed "${folder}/${name}")
set(fresh "${folder}/.${name}.new")
set(former "${folder}/.${name}.old")

file(REMOVE_RECURSE "${fresh}" "${former}")
if(UNINSTALL)
  file(REMOVE_RECURSE "${installed}")
  message(STATUS "Removed ${installed}")
  return()
endif()

if(NOT IS_DIRECTORY "${BUNDLE}")
  message(FATAL_ERROR "${BUNDLE} is not built")
endif()
file(MAKE_DIRECTORY "${fresh}")
file(COPY "${BUNDLE}/" DESTINATION "${fresh}")
if(STRIP)
  file(GLOB_RECURSE objects LIST_DIRECTORIES false "${fresh}/*.so")
  foreach(object IN LISTS objects)
    if(NOT IS_SYMLINK "${object}")
      execute_process(COMMAND "${STRIP}" --strip-debug "${object}" RESULT_VARIABLE failed)
      if(failed)
        file(REMOVE_RECURSE "${fresh}")
        message(FATAL_ERROR "${STRIP} could not strip ${object}")
      endif()
    endif()
  endforeach()
endif()
if(EXISTS "${installed}")
  file(RENAME "${installed}" "${former}")
endif()
file(RENAME "${fresh}" "${installed}")
file(REMOVE_RECURSE "${former}")
message(STATUS "Installed ${installed}")
