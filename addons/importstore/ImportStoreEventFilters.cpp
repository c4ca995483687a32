/*
 * Builds the folder context menus of the import list and the user-bank lists from one shared
 * table. The base filter installs the table, and each derived filter opens the menu on its own
 * kind of list and decides per row what to leave out or disable. Those decisions go through
 * isEqualMenu(), which ties a menu row back to a table row.
 */
#include "addons/importstore/ImportStoreEventFilters.h"

#include "addons/importstore/ImportList.h"
#include "addons/importstore/UserBankList.h"

namespace ImportStore_vst_kelta_keltb {

// The order must match LibraryPopupRow, whose values index this table. The leading "1" is the code
// Qt's SLOT() macro puts before a slot's signature; without it the text doesn't name a slot.
const std::array<CEventFilter::Row, LibraryPopupRowCount> libraryPopupMenuList{{
    {"All &Open", "1allOpen()", ""},
    {"All C&lose", "1allClose()", ""},
    {"", "", ""},
    {"C&ategory", "1doCategory()", ""},
    {"&Bank", "1doBank()", ""},
}};

CViewerImportStoreEventFilter::CViewerImportStoreEventFilter(QWidget* target, QObject* parent)
    : CEventFilter(target, parent)
{
    setMenuList(libraryPopupMenuList);
}

bool CViewerImportStoreEventFilter::isEqualMenu(int row, int column, int tableRow, int tableColumn) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column > RowShortcut || tableRow < 0 ||
        tableRow >= LibraryPopupRowCount || tableColumn < 0 || tableColumn > RowShortcut)
        return false;
    // Indexing is reached only after both positions passed the range test above; RowShortcut is
    // the last valid column.
    return this->row(row)[std::size_t(column)] == libraryPopupMenuList[std::size_t(tableRow)][std::size_t(tableColumn)];
}

void CUserBankEventFilter::createMenu(const QPoint& globalPos)
{
    if (isActivePopupWidget())
        return;
    showMenu(globalPos, qobject_cast<UserBankList*>(target()));
}

bool CUserBankEventFilter::isCreateAction(QWidget*, int row)
{
    // False leaves a row out: rows 3 and 4 are dropped here, rows 0 to 2 stay.
    return !isEqualMenu(row, RowText, CategoryRow, RowText) && !isEqualMenu(row, RowText, BankRow, RowText);
}

void CImportEventFilter::createMenu(const QPoint& globalPos)
{
    if (isActivePopupWidget())
        return;
    showMenu(globalPos, qobject_cast<ImportList*>(target()));
}

// True disables the row. In the bank view "C&ategory" gives false and stays usable, while "&Bank"
// gives true, so just the switch to the other view is offered.
bool CImportEventFilter::isMaskMenu(QWidget* target, int row)
{
    const auto* list = qobject_cast<ImportList*>(target);
    if (list == nullptr)
        return false;
    if (isEqualMenu(row, RowText, CategoryRow, RowText))
        return list->currentView() != ImportList::BankView;
    if (isEqualMenu(row, RowText, BankRow, RowText))
        return list->currentView() != ImportList::CategoryView;
    return false;
}

} // namespace ImportStore_vst_kelta_keltb
