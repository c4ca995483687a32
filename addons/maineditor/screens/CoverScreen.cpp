/*
 * Puts a tinted label with a message picture over the shell's main widget and takes the editor
 * windows' input while it is up. A change passes take, which records the state, then apply, which
 * swaps the label with updates off and afterwards moves the shared key block, the actions and the
 * menu bar lock. The focus pointer and the action list remember what was taken on the way in, so
 * that the way out gives back just that.
 */
#include "addons/maineditor/screens/CoverScreen.h"

#include "addons/maineditor/screens/AbortEdit.h"
#include "addons/maineditor/screens/EditorWindowBlock.h"
#include "addons/maineditor/screens/ScreenHost.h"
#include "addons/maineditor/screens/ScreenPictures.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/utilities/HueConversion.h"

#include <QAction>
#include <QLabel>
#include <QWidget>

namespace MainEditor_vst_kelta_keltb {

CoverScreen::CoverScreen(ScreenHost& host, EditorWindowBlock& block, const QColor& tint, const QString& picture)
    : m_host(host), m_block(block), m_tint(tint), m_picture(picture)
{
}

CoverScreen::~CoverScreen()
{
    deleteLabel();
}

bool CoverScreen::take(bool on)
{
    if (!m_host.hasClientServices() || m_shown == on)
        return false;
    m_shown = on;
    return true;
}

void CoverScreen::set(bool on)
{
    if (take(on))
        apply(on);
}

void CoverScreen::apply(bool on)
{
    QWidget* mainWidget = m_host.shellMainWidget();
    if (mainWidget == nullptr)
        return;
    mainWidget->setUpdatesEnabled(false);
    if (on)
        cover(*mainWidget);
    else
        uncover();
    mainWidget->setUpdatesEnabled(true);
    // Painted at once, not from the event loop, so the screen is visible even if the caller keeps
    // the thread busy next.
    if (on && m_label != nullptr)
        m_label->repaint();

    const QList<QWidget*> windows = m_host.editorWindows();
    if (on) {
        m_block.block(windows);
        for (QWidget* window : windows)
            for (QAction* action : window->actions())
                if (action->isEnabled()) {
                    // An action shared by two windows is listed once, since it is already disabled
                    // when the second window is walked.
                    action->setEnabled(false);
                    m_disabledActions.append(action);
                }
    } else {
        m_block.unblock(windows);
        for (const QPointer<QAction>& action : std::as_const(m_disabledActions))
            if (action != nullptr)
                action->setEnabled(true);
        m_disabledActions.clear();
    }
    if (J7RIMemAPI_vst_kelta_keltb* memapi = m_host.memapi())
        memapi->MAPI_lockMenuBar(on);
}

void CoverScreen::cover(QWidget& mainWidget)
{
    // Comes before the focus is read: ending a name editor's text moves the focus to its parent,
    // and that is the widget to return to.
    abortEdit(m_host.screenWindow());
    m_focus = mainWidget.focusWidget();
    if (m_label == nullptr)
        m_label = new QLabel(&mainWidget);
    m_label->hide();
    m_label->setGeometry(0, 0, mainWidget.width(), mainWidget.height());
    m_label->raise();
    const QPixmap screen =
        ScreenPictures::covered(mainWidget.size(), m_tint, ScreenPictures::message(m_picture));
    m_label->setPixmap(NS_Utilities_vst_kelta_keltb::createConversionPixmap(screen, m_host.colorHue()));
    m_host.forcePanelUpdates();
    m_label->show();
    if (m_focus != nullptr)
        m_label->setFocus(Qt::OtherFocusReason);
}

void CoverScreen::uncover()
{
    if (m_label == nullptr)
        return;
    // Tested before the hide, which would itself take the focus from the label and make it look as
    // if the user had moved it.
    if (m_focus != nullptr && m_focus->isVisible() && m_label->hasFocus())
        m_focus->setFocus(Qt::OtherFocusReason);
    m_label->hide();
}

void CoverScreen::deleteLabel()
{
    // Freed once the events run: the window ends its screens from its hide
    // event, while Qt still walks a copy of the main widget's children.
    if (QLabel* label = m_label)
        label->deleteLater();
    m_label = nullptr;
}

} // namespace MainEditor_vst_kelta_keltb
