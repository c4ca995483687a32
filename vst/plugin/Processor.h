#pragma once

#include "console/host/VstIEffectInterface.h"
#include "vst/abi/Object.h"
#include "vst/plugin/BridgeFeed.h"
#include "vst/plugin/BridgeLoader.h"
#include "vst/plugin/NoteOutput.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace VstPlugin_vst_kelta_keltb {

using VstAbi_vst_kelta_keltb::Face;
using VstAbi_vst_kelta_keltb::Object;

// The plug-in's audio processor. It moves no audio (its outputs are
// silence, written every cycle): it passes host automation and host notes
// to the bridge (through BridgeFeed, so the audio thread waits for nobody),
// hands notes from the editor to the host's event output, and keeps the
// editor document in the host project.
//
// A bundle whose bridge library cannot be loaded makes processors that
// refuse initialize, so that the host treats the plug-in as missing and
// keeps what it saved of it, and that name no controller; the reason goes
// to the host's log once. While no bridge is bound for any other reason,
// the processor keeps the state the host gave it and hands it back
// unchanged.
//
// Threads: process on the audio thread; writeMidi on the bridge's; the rest
// on the host's main thread. The bridge is reached only through the token
// the controller sends, looked up in BridgeTokens for every call.
class Processor final : public Object, public VstIEffectInterface_vst_kelta_keltb {
public:
    static Processor* create(BridgeLoader& loader) { return new Processor(loader); }
    v3_component** component() { return pointer<v3_component>(m_component); }

    v3_result initialize(v3_funknown** context);
    v3_result terminate();
    v3_result controllerClassId(v3_tuid out) const;
    std::int32_t busCount(std::int32_t mediaType, std::int32_t direction) const;
    v3_result busInfo(std::int32_t mediaType, std::int32_t direction, std::int32_t index, v3_bus_info* info) const;
    v3_result setActive(bool active);
    v3_result setState(v3_bstream** stream);
    v3_result getState(v3_bstream** stream);

    std::uint32_t latencySamples();
    v3_result setupProcessing(const v3_process_setup* setup);
    v3_result process(v3_process_data* data);

    v3_result notify(v3_message** message);

    // The bridge's calls.
    void writeMidi(const void* data, int size) override;

    const BridgeFeed& feed() const { return m_feed; }

private:
    explicit Processor(BridgeLoader& loader);
    ~Processor() override;
    Face* faceFor(const v3_tuid iid) override;
    void forgetBridge();
    template <class Use>
    bool withBridge(Use&& use);
    v3_result setPath(v3_bstream** stream);
    // Tells the bridge why a state was not taken.
    void refused(const std::string& reason);

    BridgeLoader& m_loader;
    // initialize refused for want of the bridge library: no controller is
    // named either (host's main thread only).
    bool m_refusedStart = false;
    // The state given while no bridge was bound, as it came.
    std::optional<std::vector<char>> m_unboundState;
    BridgeFeed m_feed;
    NoteOutput m_notes;
    std::atomic<BridgeTokens::Token> m_token{0};
    std::atomic<double> m_sampleRate{0.0};
    std::atomic<bool> m_active{false};
    std::atomic<bool> m_unicodeHost{false};
    Face m_component;
    Face m_processor;
    Face m_connection;
};

} // namespace VstPlugin_vst_kelta_keltb
