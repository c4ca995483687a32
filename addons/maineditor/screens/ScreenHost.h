#pragma once

#include <QList>

class J7RIMemAPI_vst_kelta_keltb;
class QWidget;

namespace MainEditor_vst_kelta_keltb {

// What the blocking screens need of the main window. GUI thread.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;

    // The window that the sync and initial-error screens cover, and inside
    // which a text being typed is abandoned before a screen comes.
    virtual QWidget& screenWindow() = 0;
    // Without the shell's services no screen changes, not even its state.
    virtual bool hasClientServices() const = 0;
    // The shell's main widget that the lock, job and wait screens cover;
    // null when the shell gives none.
    virtual QWidget* shellMainWidget() const = 0;
    // The editor windows the shell holds: the main widget's direct children
    // that are editor windows, the main window among them.
    virtual QList<QWidget*> editorWindows() const = 0;
    // Null before the window was bound.
    virtual J7RIMemAPI_vst_kelta_keltb* memapi() const = 0;
    // The editor's colour hue in degrees.
    virtual int colorHue() const = 0;
    // Turns updates on again in the tree-and-information panel, the current
    // edit page and the keyboard panel, which a screen shows through.
    virtual void forcePanelUpdates() = 0;
};

} // namespace MainEditor_vst_kelta_keltb
