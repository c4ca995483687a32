# Copies the bridge library and the other libraries of ours (which find one
# another beside themselves) from FROM into the bundle folder TO.
file(GLOB libraries "${FROM}/libvst_kelta_keltb_*.so")
file(MAKE_DIRECTORY "${TO}")
file(COPY ${libraries} DESTINATION "${TO}")
