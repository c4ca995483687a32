/*
 * Holds back the rest of the editor while a dialog is shown and puts it back afterwards. block()
 * records each window it filters and each action it disables, and unblock() works from those
 * records alone. The key filter and the memory API are kept as plain pointers, so both must
 * outlive the blocking.
 */
#include "addons/sync/wrapper/EditorBlocking.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/IClientServices.h"
#include "genericeditor/addons/IGenericEditorPluginInterface.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace SyncInit_vst_kelta_keltb {

void EditorBlocking::block(QWidget& dialog, QObject& keyFilter,
                           MemAPI_vst_kelta_keltb::IClientServices* services,
                           J7RIMemAPI_vst_kelta_keltb* memapi)
{
    QWidget* mainWidget = nullptr;
    // A second call while blocked stops here, so the records are not filled twice.
    if (m_blocking || services == nullptr || services->CS_mainWidget(&mainWidget) != 0 ||
        mainWidget == nullptr)
        return;
    m_blocking = true;
    m_keyFilter = &keyFilter;
    m_memapi = memapi;
    m_mainWidget = mainWidget;
    if (m_memapi != nullptr)
        m_memapi->MAPI_stopRecieveNoteOn(true);
    if (QApplication::focusWidget() != nullptr)
        dialog.setFocus(Qt::OtherFocusReason);
    // Only direct children that implement the editor interface are blocked.
    for (QObject* child : mainWidget->children()) {
        auto* window = qobject_cast<QWidget*>(child);
        if (window == nullptr || window == &dialog ||
            dynamic_cast<GenericEditor_vst_kelta_keltb::IEditorExtensions*>(window) == nullptr)
            continue;
        window->installEventFilter(&keyFilter);
        m_filteredWindows.append(window);
        for (QAction* action : window->actions()) {
            // An action that was already disabled is not recorded, so unblock() does not enable it
            // by mistake.
            if (!action->isEnabled())
                continue;
            action->setEnabled(false);
            m_disabledActions.append(action);
        }
    }
    if (m_memapi != nullptr)
        m_memapi->MAPI_lockMenuBar(true);
}

void EditorBlocking::unblock()
{
    if (!m_blocking)
        return;
    // Cleared first, so the call from the destructor does nothing after a hide.
    m_blocking = false;
    for (const QPointer<QWidget>& window : std::as_const(m_filteredWindows))
        if (window != nullptr)
            window->removeEventFilter(m_keyFilter);
    m_filteredWindows.clear();
    for (const QPointer<QAction>& action : std::as_const(m_disabledActions))
        if (action != nullptr)
            action->setEnabled(true);
    m_disabledActions.clear();
    if (m_memapi != nullptr) {
        m_memapi->MAPI_hideInformation();
        m_memapi->MAPI_lockMenuBar(false);
    }
    if (m_mainWidget != nullptr)
        m_mainWidget->setFocus(Qt::OtherFocusReason);
    // Note-ons come back last, after the windows, the menu bar and the focus.
    if (m_memapi != nullptr)
        m_memapi->MAPI_stopRecieveNoteOn(false);
}

} // namespace SyncInit_vst_kelta_keltb
