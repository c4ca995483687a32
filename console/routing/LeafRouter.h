#pragma once

#include "console/addresses/AddressCounts.h"
#include "console/routing/RoutingHost.h"
#include "console_export.h"
#include "framework/modelservice/LeafChangeRoute.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace ConsoleAddresses_vst_kelta_keltb {
class InstrumentAddressTables;
}
namespace ModelService_vst_kelta_keltb {
class ModelServiceIMemAPI_vst_kelta_keltb;
}

namespace ConsoleRouting_vst_kelta_keltb {

// The instrument's side of every model change: from the model service's
// updaters (updateLeaf, initializeLeaves) and from inside values
// (updateInside) to the observers, the host and the edit flags. It turns
// voice-mode storage back into the addresses editors bind to, announces
// effect type changes before they happen, runs the voice-change handshake
// with the instrument, links arpeggio types to voices and raises the edit
// flags. Attached to the memory API's model service, it takes the
// service's leaf changes (LeafChangeRoute) and switches the service's view
// of the voice-mode pairs with its voice mode, so that every read of a
// multi address reaches the voice-mode storage while the editor is in
// voice mode; leafFromAddress does the same for the router's own lookups.
//
// An edit flag that the router raised and saw stay raised is not written
// again until a change of that flag comes through updateInside: writing 1
// over 1 changes nothing and notifies no one, so the host and the
// observers hear the same notices in the same order either way. Every
// change of an inside value must therefore reach updateInside.
//
// Every operation runs inside the memory API's recursive lock, held by the
// caller; the flags may be switched from any thread.
class CONSOLE_EXPORT LeafRouter final : public ModelService_vst_kelta_keltb::LeafChangeRoute {
public:
    using Clock = std::chrono::steady_clock;
    // How long after the editor's own arpeggio-driven voice change a voice
    // change reported by the instrument is taken as its echo.
    static constexpr std::chrono::milliseconds kEchoWindow{5000};
    // The edit flags' parameter numbers lie below this.
    static constexpr std::size_t kEditFlagParams = 8;

    LeafRouter(RoutingHost& host, const ConsoleAddresses_vst_kelta_keltb::InstrumentAddressTables& tables,
               std::function<Clock::time_point()> now = Clock::now);

    void updateLeaf(void* part, int index) override;
    void updateInside(short element, short param, short channel);
    void initializeLeaves(void* part) override;
    TMemLeaf leafFromAddress(short element, short param, short channel) const;
    // Routes the service's leaf changes here and shows it the voice-mode
    // pairs while in voice mode, from now on. At start-up, before other
    // threads use the service; the service must not outlive the router.
    void attachTo(ModelService_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb& service);
    // Whether a voice change the instrument reports for the part is to be
    // carried out: not within kEchoWindow of the editor's own; consumes the guard.
    bool isExecuteVoiceChange(int part);

    // --- Flags ---------------------------------------------------------------
    void setVoiceMode(bool on);
    bool isVoiceMode() const { return m_voiceMode; }
    // Off while a voice's parameters are replaced as a whole.
    void setTypeChangeHandling(bool on) { m_typeChangeHandling = on; }
    // Off while arpeggio parameters are replaced as a whole or a document is loaded.
    void setArpeggioToVoiceLink(bool on) { m_arpeggioLink = on; }
    bool isArpeggioToVoiceLink() const { return m_arpeggioLink; }
    // The busy states: a document is loaded from a stream, the mode changes,
    // the editor data are initialised. While one is set, edits do not raise kVST.
    void setDocumentLoading(bool on) { m_documentLoading = on; }
    void setModeChanging(bool on) { m_modeChanging = on; }
    void setEditorDataInitializing(bool on) { m_editorDataInitializing = on; }

private:
    // Delivers the leaf's change when it has an address.
    void deliver(const TMemLeaf& leaf);
    void typeChange(const Address& address);
    void elementActions(const Address& address);
    void editFlags(const Address& address, const TMemLeaf& untranslated, bool translated);
    void voiceEditFlag(const Address& address, const TMemLeaf& untranslated);
    // Raises the flag unless it is known to be raised.
    void raise(short param, short channel = 0)
    {
        if (!isKnownRaised(param, channel))
            writeRaised(param, channel);
    }
    void writeRaised(short param, short channel);
    // The flags known to be raised, one bit per channel; none for a flag
    // or channel out of these ranges, which is always written. Read for
    // every change: defined here, to be inlined.
    bool isKnownRaised(short param, short channel) const
    {
        if (param < 0 || static_cast<std::size_t>(param) >= kEditFlagParams || channel < 0 || channel >= 32)
            return false;
        return (m_knownRaised[static_cast<std::size_t>(param)] >> channel & 1U) != 0;
    }
    void setKnownRaised(short param, short channel, bool raised);
    bool isBusy() const { return m_documentLoading || m_modeChanging || m_editorDataInitializing; }
    void arpeggioIndexChanged();
    void arpeggioTypeChanged(short param, short part);
    // Calls up the voice of the part's arpeggio type, the guard against its echo restarted.
    void applyArpeggioType(int part, int type);

    RoutingHost& m_host;
    ModelService_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb* m_service = nullptr;
    const ConsoleAddresses_vst_kelta_keltb::InstrumentAddressTables& m_tables;
    std::function<Clock::time_point()> m_now;
    std::atomic<bool> m_voiceMode{false};
    std::atomic<bool> m_typeChangeHandling{true};
    std::atomic<bool> m_arpeggioLink{true};
    std::atomic<bool> m_documentLoading{false};
    std::atomic<bool> m_modeChanging{false};
    std::atomic<bool> m_editorDataInitializing{false};
    std::array<std::optional<Clock::time_point>, ConsoleAddresses_vst_kelta_keltb::kParts> m_voiceChangeTimes;
    // Indexed by the flag's parameter number; guarded by the memory API's lock.
    std::array<uint32_t, kEditFlagParams> m_knownRaised{};
};

} // namespace ConsoleRouting_vst_kelta_keltb
