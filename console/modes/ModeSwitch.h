#pragma once

#include "console/addresses/AddressCounts.h"
#include "console/modes/ModeHost.h"
#include "console/modes/ModeParameterSet.h"
#include "console_export.h"

#include <optional>

namespace ConsoleModes_vst_kelta_keltb {

// The instrument's modes: 0 voice mode (one voice on part 1), 2 and 3 multi modes.
enum Mode { VoiceMode = 0, MultiMode2 = 2, MultiMode3 = 3 };

// The mode change of the memory API. Each kind of mode keeps its own
// parameters: leaving one saves them, entering one restores what was saved
// or initialises its parameters the first time, so that switching back
// brings back what the user had. The parameter model's state follows, the
// voice-mode pairs are notified again and the edit flags restored. Modes
// other than 0, 2 and 3 are refused and change nothing.
//
// Runs on the GUI thread (it shows a cursor and emits signals through the
// host) and holds the memory API's lock from start to end.
class CONSOLE_EXPORT ModeSwitch {
public:
    explicit ModeSwitch(ModeHost& host) : m_host(host) {}

    static bool isKnownMode(int mode) { return mode == VoiceMode || mode == MultiMode2 || mode == MultiMode3; }

    // Switches to `mode`; true when the parameter model took the mode (or
    // the kind of mode stays); false without the instrument's assistant or
    // for an unknown mode.
    bool changeMode(int mode);
    // The mode value of the editor changed to `mode` (its notifier): while
    // online and ready the instrument is told and the synchronisation
    // dialog opened.
    void followModeValue(int mode);
    // A mode asked from outside (the host's start mode): the editor's mode
    // value set and the mode changed, mode 2 as 3. 0, or 0x80000008 for an
    // unknown mode or a failed change.
    int doModeChange(int mode);
    // The start mode of the preferences applied (1 and above 3 read as 3):
    // 0, or 0x80000008 without preferences, for a negative mode or a failed change.
    int setModeFromPreferences(std::optional<int> startMode);

    // The current mode's parameters initialised: in voice mode the voice-mode
    // master storage and part 1 on the first preset voice, in a multi mode multi 0.
    bool initializeModeParam();
    // Both kept sets emptied.
    void clearAllModeParamBuffer();

    bool isVoiceMode() const { return m_voiceMode; }
    // The kept sets; the current mode's is never in use.
    ModeParameterSet& savedMultiMode() { return m_multiModeSet; }
    ModeParameterSet& savedVoiceMode() { return m_voiceModeSet; }

private:
    // The editor's mode value set to a known mode and the mode changed.
    int enterMode(int mode);
    bool switchKind(int mode);
    void save(ModeParameterSet& set) const;
    void apply(ModeParameterSet& set);
    void initializeEnteredMode();
    ModeParameterSet& setOf(bool voiceMode) { return voiceMode ? m_voiceModeSet : m_multiModeSet; }

    ModeHost& m_host;
    bool m_voiceMode = false;
    ModeParameterSet m_multiModeSet{ConsoleAddresses_vst_kelta_keltb::kParts};
    ModeParameterSet m_voiceModeSet{1};
};

} // namespace ConsoleModes_vst_kelta_keltb
