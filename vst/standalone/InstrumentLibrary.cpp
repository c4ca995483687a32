/*
 * Loads a library, finds its start and stop entries and keeps the started instrument until the
 * owner lets it go. Destroying the object stops the instrument but does not close the library.
 */
#include "vst/standalone/InstrumentLibrary.h"

#include <dlfcn.h>

namespace VstStandalone_vst_kelta_keltb {

std::unique_ptr<InstrumentLibrary> InstrumentLibrary::start(const std::string& path, std::string& error)
{
    // RTLD_NOW makes an unresolved function fail here, with a reason, rather than at its first
    // call.
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = ::dlerror();
        error = path + ": " + (reason != nullptr ? reason : "does not load");
        return nullptr;
    }
    auto start = reinterpret_cast<InstrumentStartEntry>(::dlsym(library, kInstrumentStart));
    auto stop = reinterpret_cast<InstrumentStopEntry>(::dlsym(library, kInstrumentStop));
    // Both entries are required before start is called, so nothing is started that could not be
    // stopped.
    if (start == nullptr || stop == nullptr) {
        error = path + ": no " + kInstrumentStart + " and " + kInstrumentStop;
        ::dlclose(library);
        return nullptr;
    }
    void* instrument = start();
    if (instrument == nullptr) {
        error = path + ": the instrument did not start";
        return nullptr;
    }
    return std::unique_ptr<InstrumentLibrary>(new InstrumentLibrary(instrument, stop));
}

InstrumentLibrary::~InstrumentLibrary()
{
    m_stop(m_instrument);
}

} // namespace VstStandalone_vst_kelta_keltb
