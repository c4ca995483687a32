/*
 * Puts one shared row table behind the context menus of the main window's places and narrows it
 * for each menu. A context-menu event first runs selectBeforeMenu() and then goes to the base
 * filter, so rows are chosen from the area the selection has just made current. isCreateAction()
 * drops the rows of the place, isMaskMenu() greys what the window refuses, and afterMenu() ends
 * the context selection. The subclasses differ in their place and in what a right click selects.
 */
#include "addons/maineditor/filters/CMainEditorEventFilter.h"

#include "addons/maineditor/filters/ContextMenuWindow.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"

#include <QEvent>

using MainEditorMenu::Place;

CMainEditorEventFilter::CMainEditorEventFilter(QWidget* target, QObject* parent)
    : CMainEditorEventFilter(target, parent, Place::Anywhere)
{
}

CMainEditorEventFilter::CMainEditorEventFilter(QWidget* target, QObject* parent, Place place)
    : CEventFilter(target, parent), m_place(place)
{
    // The whole table is set for each place, so row numbers keep matching MainEditorMenu::Row
    // whatever a place hides.
    setMenuList(MainEditorMenu::popupMenuList());
}

ContextMenuWindow* CMainEditorEventFilter::window() const
{
    return dynamic_cast<ContextMenuWindow*>(target());
}

bool CMainEditorEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    // The selection must come before the base call, since it can change currentArea() and with it
    // the rows offered. While a menu is open nothing is selected, so the open menu's context does
    // not shift under it.
    if (event->type() == QEvent::ContextMenu && watched != nullptr && !isMenuOpen())
        selectBeforeMenu(watched);
    return CEventFilter::eventFilter(watched, event);
}

void CMainEditorEventFilter::clickSelectButton(QObject* object, bool asContextSelection, bool onOffButtonsToo)
{
    ContextMenuWindow* const main = window();
    if (main == nullptr)
        return;
    QAbstractButton* button = qobject_cast<CRadioButton_vst_kelta_keltb*>(object);
    // Without onOffButtonsToo an on/off button leaves button null and the right click selects
    // nothing.
    if (button == nullptr && onOffButtonsToo)
        button = qobject_cast<COnOffButton_vst_kelta_keltb*>(object);
    if (button == nullptr)
        return;
    // click() emits its signals before it returns, so the flag has to be set first for the
    // handlers to see it. afterMenu() clears it.
    if (asContextSelection)
        main->setContextSelection(true);
    button->click();
}

bool CMainEditorEventFilter::isMaskMenu(QWidget*, int row)
{
    ContextMenuWindow* const main = window();
    if (main == nullptr)
        return false;
    // The copy and paste questions take the menu's position and are not const: asking them can
    // move the window's copy focus. Both voice wordings share one answer.
    switch (row) {
    case MainEditorMenu::Undo:
        return !main->canUndo();
    case MainEditorMenu::Redo:
        return !main->canRedo();
    case MainEditorMenu::Copy:
        return !main->canCopy(menuPosition());
    case MainEditorMenu::Paste:
        return !main->canPaste(menuPosition());
    case MainEditorMenu::MultiInitialize:
        return !main->canMultiInitialize();
    case MainEditorMenu::VoiceInitializeMultiMode:
    case MainEditorMenu::VoiceInitializeVoiceMode:
        return !main->canVoiceInitialize();
    case MainEditorMenu::GlobalStore:
        return !main->canGlobalStore();
    case MainEditorMenu::MultiStore:
        return !main->canMultiStore();
    case MainEditorMenu::VoiceStore:
        return !main->canVoiceStore();
    case MainEditorMenu::MixerMode:
        return !main->canSlideMixer();
    case MainEditorMenu::EditMode:
        return !main->canSlideEdit();
    default:
        return false;
    }
}

void CMainEditorEventFilter::createMenu(const QPoint& globalPos)
{
    if (isActivePopupWidget() || target() == nullptr)
        return;
    showMenu(globalPos, window() != nullptr ? target() : nullptr);
}

bool CMainEditorEventFilter::isCreateAction(QWidget*, int row)
{
    // This test comes before the window check, which is why the plain filter offers all its rows
    // even on a foreign target while the other places offer none there.
    if (m_place == Place::Anywhere)
        return true;
    ContextMenuWindow* const main = window();
    if (main == nullptr)
        return false;
    return !MainEditorMenu::hiddenRows(m_place, main->currentArea(), main->voiceMode()).test(row);
}

void CMainEditorEventFilter::afterMenu()
{
    // Clears the flag after each menu, whether or not a selection had set it.
    if (ContextMenuWindow* const main = window())
        main->setContextSelection(false);
}

CEditEventFilter::CEditEventFilter(QWidget* target, QObject* parent)
    : CMainEditorEventFilter(target, parent, Place::EditPage)
{
}

CTreeOtherEventFilter::CTreeOtherEventFilter(QWidget* target, QObject* parent)
    : CMainEditorEventFilter(target, parent, Place::EditPage)
{
}

CEditCopyableEventFilter::CEditCopyableEventFilter(QWidget* target, QObject* parent)
    : CMainEditorEventFilter(target, parent, Place::CopyableEditPage)
{
}

void CEditCopyableEventFilter::selectBeforeMenu(QObject* object)
{
    // The click counts as an ordinary one, without the context flag, and on/off buttons are left
    // alone.
    clickSelectButton(object, false, false);
}

CMixerOtherEventFilter::CMixerOtherEventFilter(QWidget* target, QObject* parent)
    : CMainEditorEventFilter(target, parent, Place::MixerOther)
{
}

CTreeRadioEventFilter::CTreeRadioEventFilter(QWidget* target, QObject* parent)
    : CMainEditorEventFilter(target, parent, Place::TreeRadio)
{
}

void CTreeRadioEventFilter::selectBeforeMenu(QObject* object)
{
    clickSelectButton(object, true, true);
}
