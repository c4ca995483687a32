# Brings the bundle folder TO in step with the build: the bridge library and
# the other libraries of ours (which find one another beside themselves)
# from FROM, and the add-on libraries ADDONS ("|" between them) in
# TO/Plugins, the folder the shell's loader scans. Add-ons are libraries of
# ours too: only the Plugins folder holds them, a copy beside the bridge
# would be loaded by nobody.
#
# - A file is replaced when its bytes differ from the build's, whatever the
#   time stamps say: file(COPY) takes files whose times lie within a second
#   of each other for the same and would keep an older add-on.
# - It is replaced by renaming a whole copy over it, so a process that has
#   the old one mapped keeps it intact, and one that loads meanwhile gets
#   the old file or the new one, never part of either.
# - What the build no longer makes goes: the shell loads every add-on of
#   the folder, and an add-on left from an earlier build would meet
#   libraries it was not built against.
# Run at every build of the bundle and before the tests that load it, so
# that they meet the libraries and add-ons of the build tree even when only
# some of its targets were built since.

cmake_minimum_required(VERSION 3.25)

# Puts the file FILE into the folder FOLDER unless it holds the same bytes.
function(bundle_take file folder)
  get_filename_component(name "${file}" NAME)
  set(target "${folder}/${name}")
  if(EXISTS "${target}")
    file(SIZE "${file}" built)
    file(SIZE "${target}" bundled)
    if(built EQUAL bundled)
      execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${file}" "${target}" RESULT_VARIABLE differ)
      if(differ EQUAL 0)
        return()
      endif()
    endif()
  endif()
  string(RANDOM LENGTH 8 suffix)
  set(partial "${folder}/.${name}.${suffix}")
  file(COPY_FILE "${file}" "${partial}")
  file(RENAME "${partial}" "${target}")
endfunction()

# Removes the files of the folder that match the pattern but are not named in KEEP.
function(bundle_prune folder pattern keep)
  file(GLOB present "${folder}/${pattern}" "${folder}/.*.so.*")
  foreach(file IN LISTS present)
    get_filename_component(name "${file}" NAME)
    if(NOT name IN_LIST keep)
      file(REMOVE "${file}")
    endif()
  endforeach()
endfunction()

file(GLOB libraries "${FROM}/libvst_kelta_keltb_*.so")
list(FILTER libraries EXCLUDE REGEX "_addon\\.so$")
string(REPLACE "|" ";" addons "${ADDONS}")
file(MAKE_DIRECTORY "${TO}/Plugins")

foreach(kind libraries addons)
  set(folder "${TO}")
  set(pattern "libvst_kelta_keltb_*.so")
  if(kind STREQUAL "addons")
    set(folder "${TO}/Plugins")
    set(pattern "*.so")
  endif()
  set(names)
  foreach(file IN LISTS ${kind})
    bundle_take("${file}" "${folder}")
    get_filename_component(name "${file}" NAME)
    list(APPEND names "${name}")
  endforeach()
  bundle_prune("${folder}" "${pattern}" "${names}")
endforeach()
