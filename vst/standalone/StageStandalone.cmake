# Stages the standalone editor in STAGE, the home folder of its runs: the
# plug-in bundle BUNDLE, add-ons included, as .vst3/KELTA_KELTB.vst3 and the
# host HOST in bin/. Files are linked, not copied, where the file system
# allows.
set(staged "${STAGE}/.vst3/KELTA_KELTB.vst3")
file(REMOVE_RECURSE "${staged}" "${STAGE}/bin")
file(GLOB_RECURSE files RELATIVE "${BUNDLE}" "${BUNDLE}/*")
foreach(file IN LISTS files)
  get_filename_component(folder "${staged}/${file}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(CREATE_LINK "${BUNDLE}/${file}" "${staged}/${file}" COPY_ON_ERROR)
endforeach()
file(MAKE_DIRECTORY "${STAGE}/bin")
file(CREATE_LINK "${HOST}" "${STAGE}/bin/standalone_host" COPY_ON_ERROR)
