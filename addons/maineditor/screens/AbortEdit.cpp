#include "addons/maineditor/screens/AbortEdit.h"

#include "framework/utilities/CustomLineEdit.h"
#include "framework/utilities/InPlaceEdit.h"
#include "widgets/nameeditor/CNameEditor.h"

#include <QApplication>
#include <QWidget>

namespace MainEditor_vst_kelta_keltb {

void abortEdit(QWidget& window)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || (focus != &window && !window.isAncestorOf(focus)))
        return;
    if (auto* nameEditor = qobject_cast<CNameEditor_vst_kelta_keltb*>(focus)) {
        nameEditor->forceAbort();
        nameEditor->clearFocus();
        if (QWidget* parent = nameEditor->parentWidget())
            parent->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A value field's entry box ends as Escape ends it: its controller
    // abandons the entry and the field keeps its value.
    auto* box = qobject_cast<NS_Utilities_vst_kelta_keltb::CCustomLineEdit*>(focus);
    if (box != nullptr && box->objectName() == QLatin1String(NS_Utilities_vst_kelta_keltb::EditBoxName))
        emit box->abortEdit();
}

} // namespace MainEditor_vst_kelta_keltb
