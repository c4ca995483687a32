# Stages the standalone editor in STAGE as an installed one is laid out: the
# plug-in bundle BUNDLE, add-ons included, as lib/vst3/KELTA_KELTB.vst3
# (where the host looks first, beside its own folder) and the host HOST in
# bin/. Files are linked, not copied, where the file system
# allows.
set(staged "${STAGE}/lib/vst3/KELTA_KELTB.vst3")
# The bundle of earlier stages, which were the home of their runs, goes; what
# those runs left there (settings, presets) stays.
file(REMOVE_RECURSE "${staged}" "${STAGE}/.vst3/KELTA_KELTB.vst3" "${STAGE}/bin")
file(GLOB_RECURSE files RELATIVE "${BUNDLE}" "${BUNDLE}/*")
foreach(file IN LISTS files)
  get_filename_component(folder "${staged}/${file}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(CREATE_LINK "${BUNDLE}/${file}" "${staged}/${file}" COPY_ON_ERROR)
endforeach()
file(MAKE_DIRECTORY "${STAGE}/bin")
file(CREATE_LINK "${HOST}" "${STAGE}/bin/standalone_host" COPY_ON_ERROR)
