/*
 * Swaps whole sets of parameters when the editor moves between voice mode and the multi modes.
 * Requests come in through followModeValue, doModeChange or setModeFromPreferences and end in
 * changeMode, which holds the host's lock and calls switchKind only when the kind differs. There
 * m_voiceMode decides which kept set is meant: the one being left is filled before the flag flips,
 * the one being entered is applied or initialised after it. Applying a set empties it, so it
 * serves one return.
 */
#include "console/modes/ModeSwitch.h"

#include "console/addresses/InsideAddresses.h"
#include "framework/memapi/MemAPIResults.h"

#include <array>
#include <mutex>

namespace ConsoleModes_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

namespace EditFlag = ConsoleAddresses_vst_kelta_keltb::EditFlag;
namespace EditorState = ConsoleAddresses_vst_kelta_keltb::EditorState;
namespace Online = ConsoleAddresses_vst_kelta_keltb::Online;

// The edit flags a mode change keeps.
constexpr std::array<short, 4> keptEditFlags = {EditFlag::kAll, EditFlag::kGlobal, EditFlag::kMulti,
                                                EditFlag::kVST};

// Mode 2 and 3 are one kind; the model runs the multi modes as 3.
int asModelMode(int mode)
{
    return mode == MultiMode2 ? MultiMode3 : mode;
}

} // namespace

bool ModeSwitch::changeMode(int mode)
{
    if (!isKnownMode(mode))
        return false;
    std::lock_guard<ModeHost> const lock(m_host);
    m_host.setModeChanging(true);
    bool answer = false;
    if (m_host.hasInstrumentAssistant()) {
        m_host.showModeChanging(true);
        // Sending is held back during the switch; a stop already in force is remembered so that it
        // outlasts this call.
        bool const wasStopped = m_host.stopSendMidi();
        m_host.setStopSendMidi(true);
        m_host.setUpdatesEnabled(false);
        // The same kind answers true without a switch: from mode 3 to 2 both sides are false, so
        // the parameters stay.
        answer = (mode == VoiceMode) == m_voiceMode || switchKind(mode);
        m_host.setUpdatesEnabled(true);
        if (!wasStopped)
            m_host.setStopSendMidi(false);
        m_host.showModeChanging(false);
    }
    m_host.setModeChanging(false);
    return answer;
}

bool ModeSwitch::switchKind(int mode)
{
    // setOf reads m_voiceMode, so this must precede the flip below, or the wrong set would be
    // overwritten.
    save(setOf(m_voiceMode));
    std::array<int, keptEditFlags.size()> flags{};
    for (std::size_t i = 0; i < keptEditFlags.size(); ++i)
        flags[i] = m_host.value(EditFlag::element, keptEditFlags[i], 0);

    m_voiceMode = mode == VoiceMode;
    m_host.setVoiceMode(m_voiceMode);
    bool const answer = m_host.changeModelMode(mode);

    ModeParameterSet& entered = setOf(m_voiceMode);
    // Copied out of the set because apply empties it, flags included; on a first entry the zeros
    // stand.
    std::vector<int> voiceEditFlags(entered.parts(), 0);
    if (entered.saved) {
        voiceEditFlags = entered.voiceEditFlags;
        apply(entered);
    } else {
        initializeEnteredMode();
    }

    m_host.resetAddressCaches();
    m_host.renotifyVoiceModePairs();
    m_host.checkSelectedBanks();
    // Written after the parameters are in place, so these values are the final ones. Entering
    // voice mode writes part 0 only.
    for (int part = 0; part < entered.parts(); ++part)
        m_host.setValue(EditFlag::element, EditFlag::kVoice, static_cast<short>(part), voiceEditFlags[part]);
    for (std::size_t i = 0; i < keptEditFlags.size(); ++i)
        m_host.setValue(EditFlag::element, keptEditFlags[i], 0, flags[i]);
    m_host.flushUndoBuffers();
    return answer;
}

void ModeSwitch::save(ModeParameterSet& set) const
{
    set.multi = m_host.multiParam();
    set.arpeggio = m_host.arpeggioParam();
    for (int part = 0; part < set.parts(); ++part) {
        set.voices[part] = m_host.voiceParam(part);
        set.voiceEditFlags[part] =
            m_host.value(EditFlag::element, EditFlag::kVoice, static_cast<short>(part));
    }
    set.saved = true;
}

void ModeSwitch::apply(ModeParameterSet& set)
{
    set.saved = false;
    m_host.setMultiParam(set.multi);
    m_host.setArpeggioParam(set.arpeggio);
    for (int part = 0; part < set.parts(); ++part)
        m_host.setVoiceParam(part, set.voices[part]);
    set.clear();
}

void ModeSwitch::initializeEnteredMode()
{
    // Runs first so that the initial copies are taken after the parameters are initialised.
    initializeModeParam();
    if (m_voiceMode) {
        m_host.takeInitialVoice(0);
        return;
    }
    m_host.takeInitialMultiSet();
    for (int part = 0; part < m_multiModeSet.parts(); ++part)
        m_host.takeInitialVoice(part);
}

bool ModeSwitch::initializeModeParam()
{
    if (!m_voiceMode)
        return m_host.reflectFirstMulti();
    // A failed master initialisation leaves the preset voice unselected.
    return m_host.initializeVoiceModeMaster() && m_host.selectFirstPresetVoice() >= 0;
}

void ModeSwitch::clearAllModeParamBuffer()
{
    m_multiModeSet.clear();
    m_voiceModeSet.clear();
}

void ModeSwitch::followModeValue(int mode)
{
    if (!isKnownMode(mode))
        return;
    // In any state but ready the mode changes without a message to the instrument.
    if (m_host.value(EditorState::element, EditorState::kOnline, 0) != Online::Ready) {
        changeMode(mode);
        return;
    }
    m_host.goOffline();
    changeMode(mode);
    int const sent = m_host.sendModeChange();
    // Set even when sending failed; only the dialog depends on `sent`.
    m_host.setValue(EditorState::element, EditorState::kOnline, 0, Online::Online);
    if (sent >= 0)
        m_host.openSyncDialog();
}

int ModeSwitch::doModeChange(int mode)
{
    if (!isKnownMode(mode))
        return MemAPI_Failure;
    return enterMode(mode);
}

int ModeSwitch::setModeFromPreferences(std::optional<int> startMode)
{
    if (!startMode || *startMode < 0)
        return MemAPI_Failure;
    return enterMode(*startMode == 1 || *startMode > MultiMode3 ? MultiMode3 : *startMode);
}

int ModeSwitch::enterMode(int mode)
{
    if (mode == m_host.value(EditorState::element, EditorState::kMode, 0))
        return MemAPI_Success;
    // For mode 2 the editor's value becomes 2 while changeMode gets 3; the value stays set if the
    // change then fails.
    m_host.setValue(EditorState::element, EditorState::kMode, 0, mode);
    return changeMode(asModelMode(mode)) ? MemAPI_Success : MemAPI_Failure;
}

} // namespace ConsoleModes_vst_kelta_keltb
