#include "addons/maineditor/screens/EditorWindowBlock.h"

#include "genericeditor/addons/IGenericEditorPluginInterface.h"

#include <QWidget>

namespace MainEditor_vst_kelta_keltb {

QList<QWidget*> EditorWindowBlock::editorWindows(QWidget& mainWidget)
{
    QList<QWidget*> windows;
    for (QObject* child : mainWidget.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && dynamic_cast<GenericEditor_vst_kelta_keltb::IEditorExtensions*>(widget) != nullptr)
            windows.append(widget);
    }
    return windows;
}

void EditorWindowBlock::block(QWidget& mainWidget)
{
    ++m_depth;
    if (m_filter == nullptr)
        return;
    for (QWidget* window : editorWindows(mainWidget))
        window->installEventFilter(m_filter);
}

void EditorWindowBlock::unblock(QWidget& mainWidget)
{
    if (m_depth > 0)
        --m_depth;
    if (m_depth > 0 || m_filter == nullptr)
        return;
    for (QWidget* window : editorWindows(mainWidget))
        window->removeEventFilter(m_filter);
}

} // namespace MainEditor_vst_kelta_keltb
