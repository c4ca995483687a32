/*
 * Reports whether a modal widget is active and, on the GUI thread, queues its rejection instead of
 * closing it inside the caller's stack.
 */
#include "framework/utilities/ModalDialogObserver.h"

#include "framework/utilities/GuiThread.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace NS_Utilities_vst_kelta_keltb {

TModalDialogObserver::TModalDialogObserver(QObject* parent) : QObject(parent) {}

bool TModalDialogObserver::moreProcessingNeeded() const
{
    return isActiveModalWidget();
}

void TModalDialogObserver::cancelAllDialogs()
{
    if (!mainThreadRunning())
        return;
    // The dialog is the timer's context, so one deleted before the event loop runs is not called.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        QTimer::singleShot(0, dialog, &QDialog::reject);
}

} // namespace NS_Utilities_vst_kelta_keltb
