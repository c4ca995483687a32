/*
 * Offers the two key initialization rows as a context menu, masking them by what the main window,
 * taken from the filter's target, allows.
 */
#include "addons/maineditor/filters/CKeyboardEventFilter.h"

#include "addons/maineditor/filters/ContextMenuWindow.h"

#include <QWidget>

namespace {

const CEventFilter::Row keyboardRows[] = {
    {"Initialize key", "1doDrumInitializekey()", ""},
    {"Initialize key(with Wave)", "1doDrumInitializeKeyWithWav()", ""},
};

} // namespace

CKeyboardEventFilter::CKeyboardEventFilter(QWidget* target, QObject* parent) : CEventFilter(target, parent)
{
    setMenuList(keyboardRows);
}

bool CKeyboardEventFilter::isMaskMenu(QWidget*, int)
{
    auto* const main = dynamic_cast<ContextMenuWindow*>(target());
    // The row number is ignored, so both rows are masked or open together, depending on the menu
    // position.
    return main == nullptr || !main->canDrumInitialize(menuPosition());
}

void CKeyboardEventFilter::createMenu(const QPoint& globalPos)
{
    if (isActivePopupWidget() || target() == nullptr)
        return;
    // With any other kind of target the menu still shows, but is given null.
    showMenu(globalPos, dynamic_cast<ContextMenuWindow*>(target()) != nullptr ? target() : nullptr);
}

bool CKeyboardEventFilter::isCreateAction(QWidget*, int)
{
    return true;
}
