#include "addons/maineditor/window/ShellWidgets.h"

#include "framework/memapi/IClientServices.h"
#include "framework/memapi/MemAPIResults.h"

#include <QMainWindow>

namespace MainEditor_vst_kelta_keltb {

QWidget* shellMainWidget(MemAPI_vst_kelta_keltb::IClientServices* services)
{
    QWidget* widget = nullptr;
    if (services == nullptr || services->CS_mainWidget(&widget) != MemAPI_vst_kelta_keltb::MemAPI_Success)
        return nullptr;
    return widget;
}

QMainWindow* shellMainWindow(MemAPI_vst_kelta_keltb::IClientServices* services)
{
    QWidget* widget = shellMainWidget(services);
    return widget != nullptr ? qobject_cast<QMainWindow*>(widget->parentWidget()) : nullptr;
}

} // namespace MainEditor_vst_kelta_keltb
