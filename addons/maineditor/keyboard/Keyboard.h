#pragma once

// The keyboard panel, the strip along the bottom of the main window: the
// part number, an on-screen keyboard that plays notes to the instrument and
// lights the notes it sends back, two knob-function selectors with the knob
// rows they switch, the controller-set sources and LEDs, quick setup 1 to
// 6, the audio connection controls, arpeggio, tempo, the MIDI monitor and
// thru switches and the editor's colour hue. The widgets come from the
// form (KeyboardForm.h) and bind themselves; the panel binds the tree to the
// current part, follows mode, voice type and connection state, masks itself
// in compare mode and drives the controls that need more than one
// parameter.
//
// Threads: everything on the GUI thread. Received notes arrive there too:
// the window's note monitor posts them from the receive thread; they reach
// the keys, which the on-screen keyboard repaints at most twice a second.
//
// Ownership: the widgets, the compare masks, the notifiers and the two
// context-menu filters are Qt children of the panel; the host is not owned.

#include "addons/maineditor/keyboard/KeyboardForm.h"
#include "addons/maineditor/notemonitor/KeyboardNotes.h"
#include "addons/maineditor/window/EditorStateAddresses.h"
#include "addons/maineditor/window/MainWindowPanels.h"
#include "main_editor_addon_export.h"

#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <array>

class CKeyboardEventFilter;
class CMixerOtherEventFilter;
class QLabel;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
class IPrefsQuery;
} // namespace MemAPI_vst_kelta_keltb

namespace MainEditor_vst_kelta_keltb {

class KeyboardHost;

class MAIN_EDITOR_ADDON_EXPORT Keyboard : public KeyboardPanel, public KeyboardNotes, public Ui_Keyboard {
    Q_OBJECT
public:
    using CSimpleNotifier = MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;
    static constexpr int ControllerSetCount = 6;
    static constexpr int QuickSetupCount = 6;
    static constexpr int DrumKeyCount = 73;

    // With a parent, the panel puts the window's context menu on itself
    // and keeps the drum-key menu for drum voices.
    Keyboard(QWidget* parent, KeyboardHost* host);
    // A held note ends first.
    ~Keyboard() override;

    // --- What the window calls -------------------------------------------
    // Binds the notifiers and widgets once and applies each notifier's
    // present value.
    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    // A mode change makes the next setPart bind the panel again.
    void voiceMode(bool on) override;
    // Before initialize: the part initialize binds to. After it: binds the
    // panel's tree to the part, unless it is bound to that part already.
    void setPart(int part) override;
    void saveState(KeepState& state) const override;
    void loadState(const KeepState& state) override;
    void compareMode(bool on) override;
    // True for a drum voice when the window allows initialising and the key
    // under the global position lies in the drum range; that key is then
    // the selected one.
    bool canDrumInitialize(const QPoint& globalPos) override;
    // Initialises the selected drum key of the part; nothing without one.
    void drumInitializeKey(bool withWave) override;
    void noteOnReceive(int channel, int note, int velocity) override;
    void noteOffReceive(int channel, int note, int velocity) override;
    void allNoteOff() override;

    bool isDrumVoice() const { return m_drumVoice; }
    bool isHuePanelOpen() const { return m_huePanelOpen; }
    bool isExternalTempo() const { return m_externalTempo; }

public slots:
    // Knob function selectors: show the row of the function; volume/pan
    // (3) is chosen on both together.
    void selectFunction1(int function);
    void selectFunction2(int function);
    // Controller set 0 to 5: its source label, its destination LED.
    void ctrlSetSourceChanged(int ctrlSetNum, int source);
    void ctrlSetDestinationChanged(int ctrlSetNum, int destination);
    // Notes played on the on-screen keyboard.
    void keyboardOn(int key, int velocity);
    void keyboardOff(int key, int velocity);
    void quickSetup(int setupType);
    void updateSelectQuickSetup(int selected);
    void onlineChanged(int state);
    void changeMidiMoniterSwitch(bool on);
    void changeMidiThruSwitch(bool on);
    void updateQuickSetupSetting();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void updateVoiceChange();
    void updateAudioConnectionMode();
    void updateAudio();
    void updateTempo();
    void hueOpen();
    void hueClose();
    void updateHue();
    void changeHue();

private:
    // One selector's rows; volume/pan sets the other selector too.
    void selectFunction(const std::array<QWidget*, 3>& rows, int function, ParamAddress other,
                        CSimpleNotifier* otherNotifier);
    void widgetShowHide();
    void changeVolumePanMode();
    // External tempo from the connection state, MIDI sync and tempo source.
    void evaluateTempo();
    void setMidiThruUp();
    void createQuickSetupNameNotifiers();
    // A notifier bound to address and server index, without a slot yet.
    CSimpleNotifier* notifier(const QString& address, int serverIndex);
    int value(short element, short param, short channel) const;
    MemAPI_vst_kelta_keltb::IPrefsQuery* preferences() const;
    // The preference and, when it changed, that item alone in the settings store.
    void storePreference(int item, int value);
    int fixedVelocity(int velocity) const;
    void sendNote(int status, int channel, int key, int velocity);
    void setQuickSetupCategories(int selected);
    QPixmap quickSetupPicture(int number, const QString& name) const;

    KeyboardHost* const m_host;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    int m_part = 0;
    // The part the panel's tree is bound to; -1: none, or bind again.
    int m_boundPart = -1;
    bool m_voiceMode = false;
    bool m_online = false;
    bool m_drumVoice = false;
    bool m_partChanging = false;
    bool m_noteHeld = false;
    int m_noteChannel = 0;
    int m_heldNote = 0;
    QPointer<CMixerOtherEventFilter> m_contextMenuFilter;
    QPointer<CKeyboardEventFilter> m_drumKeyFilter;
    std::array<QLabel*, 2> m_compareMasks{};
    QPixmap m_ledImage;
    // -1: not shown yet.
    std::array<int, ControllerSetCount> m_ctrlSetSources;
    std::array<bool, ControllerSetCount> m_ctrlSetLeds{};
    QPointer<CSimpleNotifier> m_function1;
    QPointer<CSimpleNotifier> m_function2;
    std::array<QPointer<CSimpleNotifier>, ControllerSetCount> m_sources;
    std::array<QPointer<CSimpleNotifier>, ControllerSetCount> m_destinations;
    QPointer<CSimpleNotifier> m_audioConnection;
    QPointer<CSimpleNotifier> m_outputSelect;
    QPointer<CSimpleNotifier> m_voiceChange;
    bool m_huePanelOpen = false;
    QTimer m_hueTimer;
    QPointer<CSimpleNotifier> m_tempoSource;
    QPointer<CSimpleNotifier> m_midiSync;
    bool m_externalTempo = false;
};

} // namespace MainEditor_vst_kelta_keltb
