#pragma once

#include <QObject>

#include <array>

class J7RIMemAPI_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

class NoteMonitorWindow;

// Lights the mixers' note LEDs and the keyboard's keys for the notes the
// instrument plays: a note-on lights the LED of every part (or, in voice
// mode, the voice) that receives on its channel and, for the current part,
// its key; a note-off darkens the LEDs that last lit on its channel and the
// key whose last note-on came on it. Note-offs are heard for the monitor's
// whole life, note-ons only while the monitor is on.
//
// The memory API calls the callbacks on its receive thread. There they
// only drop notes outside 21 to 108 and post the note to the GUI thread,
// where it is decided and shown: nothing of the window or the panels is
// touched on the receive thread. Everything else runs on the GUI thread.
class NoteMonitor : public QObject {
    Q_OBJECT
public:
    static constexpr int LowestNote = 21;
    static constexpr int HighestNote = 108;

    explicit NoteMonitor(NoteMonitorWindow& window, QObject* parent = nullptr);
    // Clears the callbacks first, waiting for one that runs.
    ~NoteMonitor() override;

    // Registers the note-off callback with the memory API.
    void bind(J7RIMemAPI_vst_kelta_keltb& memapi);
    // The keyboard panel's MIDI-monitor switch: registers or clears the
    // note-on callback with the window's memory API (a switch that starts
    // on registers it while the window initialises its panels).
    void setNoteMonitor(bool on);

    // The memory API's callbacks; receiver is a monitor, else nothing.
    // [receive thread]
    static void noteOnCallBack(QObject* receiver, int channel, int note, int velocity);
    static void noteOffCallBack(QObject* receiver, int channel, int note, int velocity);

public slots:
    void noteOnReceive(int channel, int note, int velocity);
    void noteOffReceive(int channel, int note, int velocity);
    // Darkens every LED and key; the channel tables keep their values.
    void allNoteOff();

private:
    using Receive = void (NoteMonitor::*)(int channel, int note, int velocity);
    // The note to the GUI thread, for the receiver when it is a monitor.
    static void post(QObject* receiver, Receive receive, int channel, int note, int velocity);
    static bool isShown(int note) { return note >= LowestNote && note <= HighestNote; }
    int receiveChannel(short element, short param, short channel) const;

    NoteMonitorWindow& m_window;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    // The channel of the last note-on shown per part, for the voice and per key; -1 none.
    std::array<int, 16> m_partChannels;
    int m_voiceChannel = -1;
    std::array<int, HighestNote - LowestNote + 1> m_keyChannels;
};

} // namespace MainEditor_vst_kelta_keltb
