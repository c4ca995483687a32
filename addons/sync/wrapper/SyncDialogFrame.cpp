/*
 * Builds a dialog's shortcuts as actions the dialog both owns and listens through.
 */
#include "addons/sync/wrapper/SyncDialogFrame.h"

#include <QAction>
#include <QKeySequence>

namespace SyncInit_vst_kelta_keltb {

QAction* SyncDialogFrame::installShortcut(const QString& key, const char* slot)
{
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(key));
    // The string form finds slot by name at run time.
    connect(action, SIGNAL(triggered()), this, slot);
    addAction(action);
    return action;
}

} // namespace SyncInit_vst_kelta_keltb
