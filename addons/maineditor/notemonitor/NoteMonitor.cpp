/*
 * Turns the instrument's note callbacks into calls on the LED panels and the keyboard. A note
 * enters through a static callback, is queued by post, and is then judged in noteOnReceive or
 * noteOffReceive against the window's mode and the receive channels. Note-ons record the channel
 * they lit each part, voice and key on, and note-offs are matched against those records instead of
 * the current settings.
 */
#include "addons/maineditor/notemonitor/NoteMonitor.h"

#include "addons/maineditor/notemonitor/KeyboardNotes.h"
#include "addons/maineditor/notemonitor/NoteLeds.h"
#include "addons/maineditor/notemonitor/NoteMonitorWindow.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/memapi/J7RIMemAPI.h"

namespace MainEditor_vst_kelta_keltb {

namespace {

constexpr int PartCount = 16;
// kSystemParam8/kBasicReceiveChannel: the voice mode's channel, 16 for all.
constexpr short SystemElement = ConsoleAddresses_vst_kelta_keltb::Block::SystemParam8::element;
constexpr short BasicReceiveChannelParam = ConsoleAddresses_vst_kelta_keltb::parameterNamed(
    ConsoleAddresses_vst_kelta_keltb::systemParam8Rows, "kBasicReceiveChannel");
// One above the last channel, 15, so it can't be mistaken for a real one.
constexpr int AllChannels = 16;
// kMultiPartParam8/kReceiveChannel of a part.
constexpr short MultiPartElement = ConsoleAddresses_vst_kelta_keltb::Block::MultiPartParam8::element;
constexpr short ReceiveChannelParam = ConsoleAddresses_vst_kelta_keltb::parameterNamed(
    ConsoleAddresses_vst_kelta_keltb::multiPartParam8Rows, "kReceiveChannel");

// Lights or darkens the part's LED on each panel the window has.
void updateLeds(const std::array<NoteLeds*, 2>& panels, int part, bool on)
{
    for (NoteLeds* leds : panels)
        if (leds != nullptr)
            leds->updateNoteOn(part, on);
}

} // namespace

NoteMonitor::NoteMonitor(NoteMonitorWindow& window, QObject* parent) : QObject(parent), m_window(window)
{
    // No note arrives on channel -1, so a note-off before the first note-on matches no part and no
    // key.
    m_partChannels.fill(-1);
    m_keyChannels.fill(-1);
}

NoteMonitor::~NoteMonitor()
{
    if (m_memapi != nullptr) {
        m_memapi->MAPI_clearNoteOnCallback();
        m_memapi->MAPI_clearNoteOffCallback();
    }
}

void NoteMonitor::bind(J7RIMemAPI_vst_kelta_keltb& memapi)
{
    m_memapi = &memapi;
    m_memapi->MAPI_setNoteOffCallback(&NoteMonitor::noteOffCallBack, this);
}

// The window holds its memory API before its keyboard panel initialises
// and reports the switch's state, which is before the monitor is bound.
void NoteMonitor::setNoteMonitor(bool on)
{
    if (J7RIMemAPI_vst_kelta_keltb* memapi = m_window.memapi())
        m_memapi = memapi;
    if (m_memapi == nullptr)
        return;
    if (on)
        m_memapi->MAPI_setNoteOnCallback(&NoteMonitor::noteOnCallBack, this);
    else
        m_memapi->MAPI_clearNoteOnCallback();
}

void NoteMonitor::noteOnCallBack(QObject* receiver, int channel, int note, int velocity)
{
    post(receiver, &NoteMonitor::noteOnReceive, channel, note, velocity);
}

void NoteMonitor::noteOffCallBack(QObject* receiver, int channel, int note, int velocity)
{
    post(receiver, &NoteMonitor::noteOffReceive, channel, note, velocity);
}

void NoteMonitor::post(QObject* receiver, Receive receive, int channel, int note, int velocity)
{
    // The cast gives null for a null receiver as well as for an object of another class.
    auto* monitor = dynamic_cast<NoteMonitor*>(receiver);
    if (monitor == nullptr || !isShown(note))
        return;
    // The values are captured by copy because the callback has returned by the time the call runs.
    // With the monitor as context, Qt discards calls still queued when it is destroyed.
    QMetaObject::invokeMethod(
        monitor, [monitor, receive, channel, note, velocity] { (monitor->*receive)(channel, note, velocity); },
        Qt::QueuedConnection);
}

int NoteMonitor::receiveChannel(short element, short param, short channel) const
{
    // Without a memory API the -1 equals neither a channel nor AllChannels, so no LED lights.
    return m_memapi != nullptr ? m_memapi->MAPI_getIndParam(element, param, channel, false) : -1;
}

void NoteMonitor::noteOnReceive(int channel, int note, int velocity)
{
    // Checked again because this is a public slot that can be called without post. The key table
    // depends on it: note 21 is index 0 and note 108 index 87, the last.
    if (!isShown(note))
        return;
    // MIDI allows a note-on with velocity 0 to stand for a note-off.
    if (velocity == 0) {
        noteOffReceive(channel, note, 0);
        return;
    }
    KeyboardNotes* keyboard = m_window.keyboardNotes();
    const auto lightKey = [&] {
        if (keyboard != nullptr)
            keyboard->noteOnReceive(channel, note, velocity);
        // Recorded even when there is no keyboard panel to light.
        m_keyChannels[std::size_t(note - LowestNote)] = channel;
    };
    if (m_window.isVoiceMode()) {
        const int basic = receiveChannel(SystemElement, BasicReceiveChannelParam, 0);
        if (basic != channel && basic != AllChannels)
            return;
        updateLeds(m_window.noteLeds(true), 0, true);
        m_voiceChannel = channel;
        lightKey();
        return;
    }
    const std::array<NoteLeds*, 2> mixers = m_window.noteLeds(false);
    const int current = m_window.currentPart();
    // The loop doesn't stop at the first match, as several parts may receive on one channel. With
    // parts 0 and 4 on channel 2 and part 4 current, a note on channel 2 lights both LEDs, and the
    // key once, at part 4.
    for (int part = 0; part < PartCount; ++part) {
        if (receiveChannel(MultiPartElement, ReceiveChannelParam, short(part)) != channel)
            continue;
        updateLeds(mixers, part, true);
        m_partChannels[std::size_t(part)] = channel;
        if (part == current)
            lightKey();
    }
}

void NoteMonitor::noteOffReceive(int channel, int note, int velocity)
{
    if (!isShown(note))
        return;
    if (m_window.isVoiceMode()) {
        if (m_voiceChannel == channel)
            updateLeds(m_window.noteLeds(true), 0, false);
    } else {
        const std::array<NoteLeds*, 2> mixers = m_window.noteLeds(false);
        // Compares the recorded channel, so a part whose receive channel was changed while a note
        // sounds still gets its note-off.
        for (int part = 0; part < PartCount; ++part)
            if (m_partChannels[std::size_t(part)] == channel)
                updateLeds(mixers, part, false);
    }
    KeyboardNotes* keyboard = m_window.keyboardNotes();
    // Only the channel that last lit a key darkens it. If channel 0 and then channel 1 play note
    // 60 (index 39), the note-off on channel 0 leaves the key lit and the one on channel 1 clears
    // it.
    if (m_keyChannels[std::size_t(note - LowestNote)] == channel && keyboard != nullptr)
        keyboard->noteOffReceive(channel, note, velocity);
}

void NoteMonitor::allNoteOff()
{
    const bool voice = m_window.isVoiceMode();
    for (NoteLeds* leds : m_window.noteLeds(voice))
        if (leds != nullptr)
            for (int part = 0; part < (voice ? 1 : PartCount); ++part)
                leds->updateNoteOn(part, false);
    if (KeyboardNotes* keyboard = m_window.keyboardNotes())
        keyboard->allNoteOff();
}

} // namespace MainEditor_vst_kelta_keltb
