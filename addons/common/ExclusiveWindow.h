#pragma once

// While an add-on window is shown the user works in it alone: the other
// editor windows among the shell's main widget's children lose their
// enabled actions and their key input, and the editor's menu bar is locked.
// begin() and end() pair up; a second begin() before end() does nothing.
// Without services or main widget nothing is taken away; without a memory
// API the menu bar stays as it is. The editor windows are those the
// window's add-on recognises (widgets with an editor-extension side). The
// owner undoes a begin() that is still in force before the window goes
// (end() from its destructor). GUI thread only.

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QWidget;
class J7RIMemAPI_vst_kelta_keltb;

namespace MemAPI_vst_kelta_keltb {
class IClientServices;
} // namespace MemAPI_vst_kelta_keltb

namespace EditorWindows_vst_kelta_keltb {

// What a window asks beyond taking the other windows' input away.
struct ExclusiveWindowOptions {
    // Received note-ons are held back while the window works alone.
    bool holdNoteOns = false;
    // The window takes the focus only when the application has one, and is
    // not activated: a window that opens by itself does not take the focus
    // from another application. Otherwise it is activated and takes the
    // focus.
    bool focusOnlyInFocusedApplication = false;
};

class ExclusiveWindow final : public QObject {
public:
    using EditorWindowTest = std::function<bool(QWidget*)>;
    using Options = ExclusiveWindowOptions;

    // window: the add-on window that works alone (it owns this object).
    ExclusiveWindow(QWidget* window, EditorWindowTest isEditorWindow, Options options = {});

    bool active() const { return m_active; }
    // Called from the window's show event; the window takes the focus as
    // the options say.
    void begin(MemAPI_vst_kelta_keltb::IClientServices* services, J7RIMemAPI_vst_kelta_keltb* memapi);
    // Called from its hide event (and its destructor while shown), with the
    // services and memory API given to begin(): gives back exactly what
    // begin() took (actions deleted meanwhile are skipped), hides the
    // parameter information and focuses the main widget.
    void end(MemAPI_vst_kelta_keltb::IClientServices* services, J7RIMemAPI_vst_kelta_keltb* memapi);

protected:
    // Swallows key presses and releases of the other editor windows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The shell's other editor windows (widgets with an editor-extension side).
    QList<QWidget*> otherEditorWindows(QWidget* main) const;

    QWidget* const m_window;
    const EditorWindowTest m_isEditorWindow;
    const Options m_options;
    bool m_active = false;
    bool m_menuBarLocked = false;
    bool m_noteOnsHeld = false;
    QList<QPointer<QAction>> m_disabledActions;
};

// The shell's main widget; null without services or when it gives none.
QWidget* shellMainWidget(MemAPI_vst_kelta_keltb::IClientServices* services);

} // namespace EditorWindows_vst_kelta_keltb
