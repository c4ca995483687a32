#pragma once

// A library that plays the instrument inside the standalone host's process,
// so that the editor can be run and shown without one: asked for with the
// environment variable KELTA_KELTB_INSTRUMENT_LIBRARY (the library's path).
// The library exports two C entries:
//  - kInstrumentStart: () → handle: installs its MIDI service for the whole
//    process and plugs the instrument in on it, under the instrument's port
//    names, by which the editor finds it; null when it cannot. Called on
//    the GUI thread before the plug-in is loaded.
//  - kInstrumentStop: (handle): unplugs the instrument and removes the
//    service again. Called after the plug-in is gone.
// The library shares the plug-in bundle's own MIDI transport library, so
// that the service it installs is the one the editor meets.

#include <memory>
#include <string>

namespace VstStandalone_vst_kelta_keltb {

inline constexpr const char* kInstrumentLibraryVariable = "KELTA_KELTB_INSTRUMENT_LIBRARY";
inline constexpr const char* kInstrumentStart = "kelta_instrument_start";
inline constexpr const char* kInstrumentStop = "kelta_instrument_stop";

using InstrumentStartEntry = void* (*)();
using InstrumentStopEntry = void (*)(void*);

// The started instrument of the library; stops it when destroyed. The
// library stays loaded to the end of the process (its service and threads
// may be referred to by what the plug-in left behind).
class InstrumentLibrary final {
public:
    // The instrument of the library at `path`; none with the reason when the
    // library does not load, lacks an entry or its start fails.
    static std::unique_ptr<InstrumentLibrary> start(const std::string& path, std::string& error);
    ~InstrumentLibrary();

    InstrumentLibrary(const InstrumentLibrary&) = delete;
    InstrumentLibrary& operator=(const InstrumentLibrary&) = delete;

private:
    InstrumentLibrary(void* instrument, InstrumentStopEntry stop) : m_instrument(instrument), m_stop(stop) {}

    void* const m_instrument;
    const InstrumentStopEntry m_stop;
};

} // namespace VstStandalone_vst_kelta_keltb
