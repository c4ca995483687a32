#pragma once

// What a shown dialog of the add-on does to the rest of the editor: the
// other editor windows get the dialog's key filter and lose their enabled
// actions, the menu bar is locked and received note-ons are held back.
// Undone once: by the hide, or by the destruction of a dialog that was
// never hidden. GUI thread only.

#include <QList>
#include <QPointer>

#include "sync_addon_export.h"

class QAction;
class QObject;
class QWidget;
class J7RIMemAPI_vst_kelta_keltb;

namespace MemAPI_vst_kelta_keltb {
class IClientServices;
}

namespace SyncInit_vst_kelta_keltb {

class SYNC_ADDON_EXPORT EditorBlocking {
public:
    EditorBlocking() = default;
    EditorBlocking(const EditorBlocking&) = delete;
    EditorBlocking& operator=(const EditorBlocking&) = delete;
    ~EditorBlocking() { unblock(); }

    // Blocks the editor windows among the children of the shell's main
    // widget, the dialog excepted; nothing without a main widget or while
    // blocked already. keyFilter consumes the key events of those windows.
    void block(QWidget& dialog, QObject& keyFilter, MemAPI_vst_kelta_keltb::IClientServices* services,
               J7RIMemAPI_vst_kelta_keltb* memapi);
    // Undoes block(): exactly the actions it disabled come back (those
    // deleted meanwhile are skipped); the main widget takes the focus.
    void unblock();
    bool isBlocking() const { return m_blocking; }

private:
    bool m_blocking = false;
    QObject* m_keyFilter = nullptr;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    QPointer<QWidget> m_mainWidget;
    QList<QPointer<QWidget>> m_filteredWindows;
    QList<QPointer<QAction>> m_disabledActions;
};

} // namespace SyncInit_vst_kelta_keltb
