#pragma once

// The window's side of the blocking screens, the information area and the
// note monitor (MainWindowParts, which the window owns), the mixer panels'
// note LEDs, and the window's calls into those parts.

#include "addons/maineditor/infoarea/InfoAreaWindow.h"
#include "addons/maineditor/infoarea/InformationArea.h"
#include "addons/maineditor/notemonitor/NoteLeds.h"
#include "addons/maineditor/notemonitor/NoteMonitor.h"
#include "addons/maineditor/notemonitor/NoteMonitorWindow.h"
#include "addons/maineditor/screens/ScreenHost.h"
#include "addons/maineditor/screens/WindowScreens.h"

#include "main_editor_addon_export.h"

#include <array>

class MainEditorIEditorExtensions_vst_kelta_keltb;
class QWidget;

namespace MemAPI_vst_kelta_keltb {
class IClientServices;
} // namespace MemAPI_vst_kelta_keltb

namespace MainEditor_vst_kelta_keltb {

class InstrumentFacts;
class KeyInputMask;
struct WindowPanels;

// What hiding the window ends besides a shown library: both compares, the
// instrument's own compare and audition with their input lock, the lock,
// job, wait and sync screens.
void endTemporaryModes(MainEditorIEditorExtensions_vst_kelta_keltb& window);

// What leaving the online state ends: the instrument's own compare and
// audition with the input lock they hold.
void endSelfCompareAndAudition(MainEditorIEditorExtensions_vst_kelta_keltb& window);

// Hides the information area's explanation when its widget lies inside page.
void hideInfoInside(MainEditorIEditorExtensions_vst_kelta_keltb& window, QWidget* page);

// The window's blocking screens, information area and note monitor, and
// what they need of the window. Made by the window's constructor before its
// panels (whose pages may give help texts as they are made), given the
// panels once they are made, bound by its EX_postInitialize. It asks the
// window's public face for the memory API and the selected part; the rest
// it is handed: the shell's services, the window's panels, the instrument's
// facts and the key mask that its screens put on the windows. GUI thread.
class MAIN_EDITOR_ADDON_EXPORT MainWindowParts : public ScreenHost, public InfoAreaWindow, public NoteMonitorWindow {
public:
    MainWindowParts(MainEditorIEditorExtensions_vst_kelta_keltb& window,
                    MemAPI_vst_kelta_keltb::IClientServices* services, WindowPanels& panels,
                    const InstrumentFacts& facts, KeyInputMask& keyMask);
    ~MainWindowParts() override;

    // The mixers' note LEDs, the edit-mode switch's help text and the
    // online button's: why the editor is offline for want of a MIDI service.
    void attachPanels();
    // The edit-mode switch's help text for the screen shown: the edit
    // screen's (Part Edit Mode) or the mixer screen's (Mix Edit Mode).
    void setEditModeHelp(bool editScreenShown);
    // The online button's help text: the mode bar's service advice, none
    // while the service runs.
    void setOnlineHelp();

    // Connects the memory API's screen, information and note signals and
    // registers the note-off callback.
    void bind(J7RIMemAPI_vst_kelta_keltb& memapi);

    WindowScreens& screens() { return m_screens; }
    InformationArea& infoArea() { return m_infoArea; }
    NoteMonitor& noteMonitor() { return m_noteMonitor; }

    // --- ScreenHost ---
    QWidget& screenWindow() override;
    bool hasClientServices() const override;
    QWidget* shellMainWidget() const override;
    QList<QWidget*> editorWindows() const override;
    J7RIMemAPI_vst_kelta_keltb* memapi() const override;
    int colorHue() const override;
    void forcePanelUpdates() override;
    // --- InfoAreaWindow ---
    bool isVoiceMode() const override;
    int currentPart() const override;
    bool hasInfoPanel() const override;
    void setInfoText(const QString& text) override;
    // --- NoteMonitorWindow ---
    std::array<NoteLeds*, 2> noteLeds(bool voice) const override;
    KeyboardNotes* keyboardNotes() const override;

private:
    MainEditorIEditorExtensions_vst_kelta_keltb& m_window;
    MemAPI_vst_kelta_keltb::IClientServices* const m_services;
    WindowPanels& m_panels;
    const InstrumentFacts& m_facts;
    // The mixers' LEDs (the window's mixer slots, which count the notes
    // for a mixer not yet made): large, then small; mixing, then voice.
    std::array<NoteLeds*, 4> m_leds{};
    WindowScreens m_screens;
    InformationArea m_infoArea;
    NoteMonitor m_noteMonitor;
};

} // namespace MainEditor_vst_kelta_keltb
