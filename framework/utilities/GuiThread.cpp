#include "framework/utilities/GuiThread.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

namespace NS_Utilities_vst_kelta_keltb {

bool mainThreadRunning()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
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
