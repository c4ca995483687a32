/*
 * Counts blocking screens and keeps an event filter on the editor windows until the count returns
 * to zero.
 */
#include "addons/maineditor/screens/EditorWindowBlock.h"

#include <QWidget>

namespace MainEditor_vst_kelta_keltb {

void EditorWindowBlock::block(const QList<QWidget*>& windows)
{
    ++m_depth;
    if (m_filter == nullptr)
        return;
    // Qt keeps a filter once per object, so nested blocks need one removal.
    for (QWidget* window : windows)
        window->installEventFilter(m_filter);
}

void EditorWindowBlock::unblock(const QList<QWidget*>& windows)
{
    if (m_depth > 0)
        --m_depth;
    if (m_depth > 0 || m_filter == nullptr)
        return;
    for (QWidget* window : windows)
        window->removeEventFilter(m_filter);
}

} // namespace MainEditor_vst_kelta_keltb
