# Copies the bridge library and the other libraries of ours (which find one
# another beside themselves) from FROM into the bundle folder TO, and the
# add-on libraries ADDONS ("|" between them) into TO/Plugins, the folder the
# shell's loader scans. Add-ons are libraries of ours too: only the Plugins
# folder holds them, a copy beside the bridge would be loaded by nobody.
file(GLOB libraries "${FROM}/libvst_kelta_keltb_*.so")
list(FILTER libraries EXCLUDE REGEX "_addon\\.so$")
file(MAKE_DIRECTORY "${TO}/Plugins")
file(COPY ${libraries} DESTINATION "${TO}")
string(REPLACE "|" ";" addons "${ADDONS}")
if(addons)
  file(COPY ${addons} DESTINATION "${TO}/Plugins")
endif()
