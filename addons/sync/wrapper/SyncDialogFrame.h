#pragma once

// The base of every dialog of the sync and setup add-on: a frame that
// reaches the memory API only through memapi(), which its window wrapper
// defines (so a dialog is used only once wrapped), and installs its
// keyboard shortcuts as actions of its own. A dialog class adds
// initialize() (the memory API is known) and terminate() (it is hidden),
// which the wrapper calls. GUI thread only.

#include <QFrame>

#include "sync_addon_export.h"

class J7RIMemAPI_vst_kelta_keltb;

namespace SyncInit_vst_kelta_keltb {

class SYNC_ADDON_EXPORT SyncDialogFrame : public QFrame {
    Q_OBJECT
public:
    explicit SyncDialogFrame(QWidget* parent) : QFrame(parent) {}

    // Null before the wrapper's EX_postInitialize.
    virtual J7RIMemAPI_vst_kelta_keltb* memapi() const = 0;

protected:
    // An action of the dialog with the shortcut key whose trigger calls slot
    // (in SLOT() form) of the dialog; it works while the dialog is visible.
    QAction* installShortcut(const QString& key, const char* slot);
};

} // namespace SyncInit_vst_kelta_keltb
