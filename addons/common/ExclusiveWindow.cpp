#include "addons/common/ExclusiveWindow.h"

#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/IClientServices.h"
#include "framework/memapi/MemAPIResults.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace EditorWindows_vst_kelta_keltb {

QWidget* shellMainWidget(MemAPI_vst_kelta_keltb::IClientServices* services)
{
    QWidget* main = nullptr;
    if (services == nullptr || services->CS_mainWidget(&main) != MemAPI_vst_kelta_keltb::MemAPI_Success)
        return nullptr;
    return main;
}

ExclusiveWindow::ExclusiveWindow(QWidget* window, EditorWindowTest isEditorWindow, Options options)
    : QObject(window), m_window(window), m_isEditorWindow(std::move(isEditorWindow)), m_options(options)
{
}

QList<QWidget*> ExclusiveWindow::otherEditorWindows(QWidget* main) const
{
    QList<QWidget*> windows;
    for (QObject* child : main->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && widget != m_window && m_isEditorWindow(widget))
            windows.append(widget);
    }
    return windows;
}

void ExclusiveWindow::begin(MemAPI_vst_kelta_keltb::IClientServices* services, J7RIMemAPI_vst_kelta_keltb* memapi)
{
    if (m_active)
        return;
    m_active = true;
    QWidget* main = shellMainWidget(services);
    if (main == nullptr)
        return;
    if (memapi != nullptr && m_options.holdNoteOns) {
        memapi->MAPI_stopRecieveNoteOn(true);
        m_noteOnsHeld = true;
    }
    if (!m_options.focusOnlyInFocusedApplication) {
        m_window->activateWindow();
        m_window->setFocus(Qt::OtherFocusReason);
    } else if (QApplication::focusWidget() != nullptr) {
        m_window->setFocus(Qt::OtherFocusReason);
    }
    for (QWidget* other : otherEditorWindows(main)) {
        other->installEventFilter(this);
        for (QAction* action : other->actions()) {
            if (action->isEnabled()) {
                action->setEnabled(false);
                m_disabledActions.append(action);
            }
        }
    }
    if (memapi != nullptr) {
        memapi->MAPI_lockMenuBar(true);
        m_menuBarLocked = true;
    }
}

void ExclusiveWindow::end(MemAPI_vst_kelta_keltb::IClientServices* services, J7RIMemAPI_vst_kelta_keltb* memapi)
{
    if (!m_active)
        return;
    m_active = false;
    QWidget* main = shellMainWidget(services);
    if (main == nullptr)
        return;
    for (QWidget* other : otherEditorWindows(main))
        other->removeEventFilter(this);
    for (const QPointer<QAction>& action : std::as_const(m_disabledActions))
        if (action != nullptr)
            action->setEnabled(true);
    m_disabledActions.clear();
    if (memapi != nullptr)
        memapi->MAPI_hideInformation(nullptr);
    if (m_menuBarLocked && memapi != nullptr)
        memapi->MAPI_lockMenuBar(false);
    m_menuBarLocked = false;
    main->setFocus(Qt::OtherFocusReason);
    if (m_noteOnsHeld && memapi != nullptr)
        memapi->MAPI_stopRecieveNoteOn(false);
    m_noteOnsHeld = false;
}

bool ExclusiveWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace EditorWindows_vst_kelta_keltb
