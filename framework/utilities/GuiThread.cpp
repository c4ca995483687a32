#include "framework/utilities/GuiThread.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

namespace NS_Utilities_vst_kelta_keltb {

bool mainThreadRunning()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr)
        return false;
    // QThread::currentThread() looks the calling thread's Qt data up anew on
    // every call, so each thread keeps its answer for the application and
    // application thread it last asked about. Neither can come back at the
    // same address with another answer for a thread that lives: its own
    // QThread object, alive while it asks, is never the new one.
    struct Answer {
        const QCoreApplication* app;
        const QThread* appThread;
        bool onIt;
    };
    thread_local constinit Answer known{};
    const QThread* const appThread = app->thread();
    if (known.app != app || known.appThread != appThread)
        known = {app, appThread, QThread::currentThread() == appThread};
    return known.onIt;
}

bool isActiveModalWidget()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) && QApplication::activeModalWidget();
}

bool cancelPopupWidgets()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return true;
    if (mainThreadRunning())
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    return QApplication::activePopupWidget() == nullptr;
}

} // namespace NS_Utilities_vst_kelta_keltb
