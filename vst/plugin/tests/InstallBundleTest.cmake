# The install step (InstallBundle.cmake SCRIPT) on a home of its own in
# WORK, with a built shared object OBJECT standing in for the bundle's: an
# older install's files do not outlive the new install, the installed
# objects are stripped by STRIP, and the uninstall leaves no bundle.
#     cmake -DSCRIPT=<InstallBundle.cmake> -DSTRIP=<strip> -DOBJECT=<.so> -DWORK=<folder> -P InstallBundleTest.cmake
cmake_minimum_required(VERSION 3.25)

set(home "${WORK}/home")
set(built "${WORK}/build/KELTA_KELTB.vst3")
set(installed "${home}/.vst3/KELTA_KELTB.vst3")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${built}/Contents/x86_64-linux/Plugins" "${installed}/Contents/x86_64-linux/Plugins")

function(expect condition message)
  cmake_language(EVAL CODE "if(NOT (${condition}))\n message(FATAL_ERROR [==[${message}]==])\nendif()")
endfunction()

function(run_step)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "HOME=${home}"
                          "${CMAKE_COMMAND}" -DBUNDLE=${built} ${ARGN} -P "${SCRIPT}"
                  RESULT_VARIABLE failed)
  expect("failed EQUAL 0" "the step failed: ${ARGN}")
endfunction()

file(COPY_FILE "${OBJECT}" "${built}/Contents/x86_64-linux/KELTA_KELTB.so")
file(COPY_FILE "${OBJECT}" "${built}/Contents/x86_64-linux/Plugins/hvm_echo_addon.so")
file(WRITE "${built}/Contents/Resources/guide.html" "the guide")
file(WRITE "${installed}/Contents/x86_64-linux/Plugins/hvm_removed_addon.so" "an add-on of an older build")
file(WRITE "${installed}/Contents/x86_64-linux/KELTA_KELTB.so" "an older plug-in")

run_step(-DSTRIP=${STRIP})
expect("NOT EXISTS \"${installed}/Contents/x86_64-linux/Plugins/hvm_removed_addon.so\""
       "an older install's add-on outlived the install")
file(READ "${installed}/Contents/Resources/guide.html" guide)
expect("guide STREQUAL \"the guide\"" "the bundle's other files were not installed")
file(SIZE "${OBJECT}" built_size)
foreach(object KELTA_KELTB.so Plugins/hvm_echo_addon.so)
  file(SIZE "${installed}/Contents/x86_64-linux/${object}" installed_size)
  expect("installed_size LESS built_size" "${object} was installed with its debugging information")
  expect("installed_size GREATER 0" "${object} was installed empty")
endforeach()
file(GLOB leftovers LIST_DIRECTORIES true "${home}/.vst3/.*")
expect("\"${leftovers}\" STREQUAL \"\"" "the install left ${leftovers}")

run_step(-DUNINSTALL=ON)
expect("NOT EXISTS \"${installed}\"" "the uninstall left the bundle")
