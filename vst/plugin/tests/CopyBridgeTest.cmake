# The bundle's copy step (CopyBridge.cmake SCRIPT) on a small build tree in
# WORK: a changed add-on with the time stamp of its earlier copy is
# replaced, an unchanged library is left as it is, and what the build no
# longer makes leaves the bundle.
#     cmake -DSCRIPT=<CopyBridge.cmake> -DWORK=<folder> -P CopyBridgeTest.cmake
cmake_minimum_required(VERSION 3.25)

set(from "${WORK}/lib")
set(to "${WORK}/bundle")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${from}/Plugins" "${to}/Plugins")

# Fails the test with the message unless the condition (if()'s arguments as
# one text) holds.
function(expect condition message)
  cmake_language(EVAL CODE "if(NOT (${condition}))\n message(FATAL_ERROR [==[${message}]==])\nendif()")
endfunction()

function(bundle_copy)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DFROM=${from} -DTO=${to}
                          "-DADDONS=${from}/Plugins/hvm_echo_addon.so|${from}/libvst_kelta_keltb_voice_addon.so"
                          -P "${SCRIPT}"
                  RESULT_VARIABLE failed)
  expect("failed EQUAL 0" "the copy step failed")
endfunction()

# Reads the file's bytes into the variable named out.
function(bundled out file)
  file(READ "${to}/${file}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(WRITE "${from}/libvst_kelta_keltb_console.so" "console 1")
file(WRITE "${from}/libvst_kelta_keltb_voice_addon.so" "voice add-on 1")
file(WRITE "${from}/Plugins/hvm_echo_addon.so" "echo add-on 1")
file(WRITE "${to}/libvst_kelta_keltb_renamed.so" "a library the build no longer makes")
file(WRITE "${to}/Plugins/hvm_removed_addon.so" "an add-on the build no longer makes")
file(WRITE "${to}/KELTA_KELTB.so" "the plug-in")
bundle_copy()

bundled(text "libvst_kelta_keltb_console.so")
expect("text STREQUAL \"console 1\"" "the library is in the bundle: ${text}")
bundled(text "Plugins/libvst_kelta_keltb_voice_addon.so")
expect("text STREQUAL \"voice add-on 1\"" "the add-on is in Plugins: ${text}")
expect("NOT EXISTS \"${to}/libvst_kelta_keltb_voice_addon.so\"" "an add-on beside the bridge")
expect("NOT EXISTS \"${to}/Plugins/hvm_removed_addon.so\"" "an add-on of an earlier build stays in Plugins")
expect("NOT EXISTS \"${to}/libvst_kelta_keltb_renamed.so\"" "a library of an earlier build stays")
expect("EXISTS \"${to}/KELTA_KELTB.so\"" "the plug-in's own object went")

# Relinked within the second of the earlier link: the same time stamp,
# other bytes.
file(WRITE "${from}/Plugins/hvm_echo_addon.so" "echo add-on 2")
execute_process(COMMAND touch -r "${to}/Plugins/hvm_echo_addon.so" "${from}/Plugins/hvm_echo_addon.so")
execute_process(COMMAND stat -c %i "${to}/libvst_kelta_keltb_console.so" OUTPUT_VARIABLE inodeBefore)
bundle_copy()
bundled(text "Plugins/hvm_echo_addon.so")
expect("text STREQUAL \"echo add-on 2\"" "an add-on changed within the second stays old: ${text}")
execute_process(COMMAND stat -c %i "${to}/libvst_kelta_keltb_console.so" OUTPUT_VARIABLE inodeAfter)
expect("inodeBefore STREQUAL inodeAfter" "an unchanged library was copied again")
file(GLOB partial "${to}/.*" "${to}/Plugins/.*")
expect("NOT partial" "partial copies left: ${partial}")
