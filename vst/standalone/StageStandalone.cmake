# Stages the standalone editor in STAGE, the home folder of its runs: the
# plug-in bundle BUNDLE as .vst3/KELTA_KELTB.vst3 with the add-on libraries
# ADDONS ("|" between them) in its Plugins/ folder and beside it those of
# our libraries in LIBRARIES that the add-ons need and the bundle lacks
# (the bundle takes only those built before it), and the host HOST in bin/.
# Files are linked, not copied, where the file system allows.
set(staged "${STAGE}/.vst3/KELTA_KELTB.vst3")
file(REMOVE_RECURSE "${staged}" "${STAGE}/bin")
file(GLOB_RECURSE files RELATIVE "${BUNDLE}" "${BUNDLE}/*")
foreach(file IN LISTS files)
  get_filename_component(folder "${staged}/${file}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(CREATE_LINK "${BUNDLE}/${file}" "${staged}/${file}" COPY_ON_ERROR)
endforeach()
set(binaries "${staged}/Contents/x86_64-linux")
file(GLOB libraries "${LIBRARIES}/libvst_kelta_keltb_*.so")
foreach(library IN LISTS libraries)
  get_filename_component(name "${library}" NAME)
  if(NOT name MATCHES "_addon\\.so$" AND NOT EXISTS "${binaries}/${name}")
    file(CREATE_LINK "${library}" "${binaries}/${name}" COPY_ON_ERROR)
  endif()
endforeach()
set(plugins "${binaries}/Plugins")
file(MAKE_DIRECTORY "${plugins}" "${STAGE}/bin")
string(REPLACE "|" ";" addons "${ADDONS}")
foreach(addon IN LISTS addons)
  get_filename_component(name "${addon}" NAME)
  file(CREATE_LINK "${addon}" "${plugins}/${name}" COPY_ON_ERROR)
endforeach()
file(CREATE_LINK "${HOST}" "${STAGE}/bin/standalone_host" COPY_ON_ERROR)
