#include "framework/transport/JackImplementation.h"

#include <dlfcn.h>

namespace Transport_vst_kelta_keltb {

namespace {

JackImplementation lookUpImplementation()
{
    // The libjack the process loaded, by its soname (a program may define
    // libjack's functions itself, in front of the library): the handle only
    // names it, and a lookup through it searches it and the libraries it
    // depends on.
    void* const library = dlopen("libjack.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr)
        return JackImplementation::Jackd;
    const bool pipeWire = dlsym(library, "pw_context_connect") != nullptr;
    dlclose(library);
    return pipeWire ? JackImplementation::PipeWire : JackImplementation::Jackd;
}

} // namespace

JackImplementation loadedJackImplementation()
{
    static const JackImplementation loaded = lookUpImplementation();
    return loaded;
}

} // namespace Transport_vst_kelta_keltb
