// The keyboard panel's notes: what the on-screen keyboard plays, what the
// instrument plays back, the MIDI monitor switch and the drum keys.
#include "addons/maineditor/keyboard/Keyboard.h"

#include "addons/maineditor/keyboard/KeyboardAddresses.h"
#include "addons/maineditor/keyboard/KeyboardHost.h"
#include "addons/maineditor/keyboard/KeyboardTexts.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/IPrefsQuery.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/keyboards/CKeyboard.h"

#include <array>

namespace MainEditor_vst_kelta_keltb {

namespace {

constexpr int NoteOn = 0x90;
constexpr int NoteOff = 0x80;
// MIDI data bytes carry seven bits.
constexpr int DataMask = 0x7F;

} // namespace

// Replaces the played velocity with the one from the preferences when that option is on. Without
// preferences the played value passes through.
int Keyboard::fixedVelocity(int velocity) const
{
    const MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = preferences();
    if (prefs != nullptr && prefs->getProperty(KeyboardAddresses::FixedVelocityOn).toInt() != 0)
        return prefs->getProperty(KeyboardAddresses::FixedVelocityValue).toInt();
    return velocity;
}

// Status and channel share the first byte: 0x90 with channel 3 gives 0x93, so channel must fit the
// low four bits. Without a m_memapi the note is dropped silently.
void Keyboard::sendNote(int status, int channel, int key, int velocity)
{
    if (m_memapi == nullptr)
        return;
    const unsigned char message[] = {static_cast<unsigned char>(status | channel),
                                     static_cast<unsigned char>(key & DataMask),
                                     static_cast<unsigned char>(velocity & DataMask)};
    m_memapi->MAPI_writeMIDI(message, 3);
}

void Keyboard::keyboardOn(int key, int velocity)
{
    namespace Addresses = KeyboardAddresses;
    // One note sounds at a time. The held one is released before m_noteChannel and m_heldNote are
    // overwritten, as its note-off needs both.
    if (m_noteHeld)
        keyboardOff(m_heldNote, velocity);
    velocity = fixedVelocity(velocity);
    int channel = 0;
    // Voice mode uses the basic receive channel, otherwise the receive channel of the selected
    // part.
    if (m_voiceMode) {
        channel = value(Addresses::BasicReceiveChannel.element, Addresses::BasicReceiveChannel.param, 0);
    } else {
        const auto part = static_cast<short>(value(Addresses::SelectPart.element, Addresses::SelectPart.param, 0));
        channel = value(Addresses::ReceiveChannel.element, Addresses::ReceiveChannel.param, part);
    }
    // An out-of-range value would spill into the status bits in sendNote.
    if (channel < 0 || channel > Addresses::HighestChannel)
        channel = 0;
    sendNote(NoteOn, channel, key, velocity);
    m_noteHeld = true;
    // Kept for the note-off, so that a part change while the key is down still releases the note
    // on the channel it started on.
    m_noteChannel = channel;
    m_heldNote = key;
}

void Keyboard::keyboardOff(int key, int velocity)
{
    // With 60 held and an off for 64, this call releases 60 first. It recurses only once, since
    // key then equals m_heldNote.
    if (m_noteHeld && m_heldNote != key)
        keyboardOff(m_heldNote, 0);
    sendNote(NoteOff, m_noteChannel, key, fixedVelocity(velocity));
    m_noteHeld = false;
}

// The keys show the note alone: channel and velocity are not kept.
void Keyboard::noteOnReceive(int, int note, int)
{
    keyboardInstrument->receiveNoteOn(0, note, 0);
}

// Uses the same zero channel as noteOnReceive, so on and off meet on the same key whatever channel
// they came from.
void Keyboard::noteOffReceive(int, int note, int)
{
    keyboardInstrument->receiveNoteOff(0, note, 0);
}

void Keyboard::allNoteOff()
{
    keyboardInstrument->allNoteOff();
}

// Updates the help text filed under the switch, then tells the host whether received notes should
// reach the panel.
void Keyboard::changeMidiMoniterSwitch(bool on)
{
    m_host->appendInfoMessageList(midiMonitorSw, KeyboardTexts::MidiMonitor + KeyboardTexts::TwoHalfSpace +
                                                     KeyboardTexts::onOff(on));
    m_host->setNoteMonitor(on);
}

bool Keyboard::canDrumInitialize(const QPoint& globalPos)
{
    // The key lookup works in the keyboard's own coordinates, hence the mapping from the screen
    // position.
    const int key = keyboardInstrument->getKeyFromPosCalcWidthArea(keyboardInstrument->mapFromGlobal(globalPos));
    if (!m_drumVoice || !m_host->canVoiceInitialize() || !keyboardInstrument->checkElementRange(key))
        return false;
    // Marks the key only after all checks pass, so a refused request leaves the marking as it was.
    keyboardInstrument->setMouseElement(key);
    return true;
}

void Keyboard::drumInitializeKey(bool withWave)
{
    if (!m_drumVoice || m_memapi == nullptr)
        return;
    // Converts the selected note into an index of the drum key list.
    const int index = keyboardInstrument->convertNoteToElement(keyboardInstrument->getSelectElementValue());
    // Without a key the instrument is left alone: an empty list would still
    // clear the voice's edit flag and its undo.
    if (index < 0 || index >= DrumKeyCount)
        return;
    // One flag per drum key, all false but the selected one, so only that key is initialised.
    std::array<bool, DrumKeyCount> keys{};
    keys[static_cast<std::size_t>(index)] = true;
    m_memapi->MAPI_voiceInitDrum(m_part, false, withWave, false, keys.data());
}

} // namespace MainEditor_vst_kelta_keltb
