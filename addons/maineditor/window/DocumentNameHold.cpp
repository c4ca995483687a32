/*
 * Connects to the memory API's own QObject and stores each document name it signals.
 */
#include "addons/maineditor/window/DocumentNameHold.h"

#include "console/memapi/J7RIMemAPI.h"
#include "console/qobject/J7RQObject.h"

namespace MainEditor_vst_kelta_keltb {

DocumentNameHold::DocumentNameHold(QObject* parent) : QObject(parent) {}

void DocumentNameHold::watch(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    // An API whose object is of another class counts as none, and nothing is connected.
    auto* source =
        memapi != nullptr ? qobject_cast<J7RQObject_vst_kelta_keltb*>(memapi->MAPI_qself()) : nullptr;
    if (source == nullptr)
        return;
    connect(source, &J7RQObject_vst_kelta_keltb::setWindowTitleWithFileName, this,
            [this](const QString& name) { m_name = name; });
}

} // namespace MainEditor_vst_kelta_keltb
