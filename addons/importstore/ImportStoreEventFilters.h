#pragma once

// The context menus of the import list and of the user-bank lists: open or
// close all folders and, in the import list, switch between its bank and
// category views. One menu table serves both; a user-bank list leaves out
// the view rows. The menu's actions reach the list the filter serves (its
// target), not the library list the filter is installed on. GUI thread only.

#include "addons/common/CEventFilter.h"

#include "import_store_addon_export.h"

#include <array>

namespace ImportStore_vst_kelta_keltb {

// The rows of the add-on's one menu table.
enum LibraryPopupRow { AllOpenRow = 0, AllCloseRow, ViewSeparatorRow, CategoryRow, BankRow, LibraryPopupRowCount };
IMPORT_STORE_ADDON_EXPORT extern const std::array<CEventFilter::Row, LibraryPopupRowCount> libraryPopupMenuList;

class IMPORT_STORE_ADDON_EXPORT CViewerImportStoreEventFilter : public CEventFilter {
    Q_OBJECT
public:
    CViewerImportStoreEventFilter(QWidget* target, QObject* parent);

    // True when the filter's row holds in that column the very text (the
    // same pointer) of the table's row and column: rows are known by the
    // table, whatever a translation makes of their labels.
    bool isEqualMenu(int row, int column, int tableRow, int tableColumn) const;
    QPoint popupPosition() const { return m_popupPosition; }

protected:
    bool isMaskMenu(QWidget*, int) override { return false; }
    void createMenu(const QPoint&) override {}
    bool isCreateAction(QWidget*, int) override { return true; }
    void beforeMenu(const QPoint& globalPos) override { m_popupPosition = globalPos; }

private:
    QPoint m_popupPosition;
};

// Serves a UserBankList: "All &Open" and "All C&lose".
class IMPORT_STORE_ADDON_EXPORT CUserBankEventFilter final : public CViewerImportStoreEventFilter {
    Q_OBJECT
public:
    using CViewerImportStoreEventFilter::CViewerImportStoreEventFilter;

protected:
    void createMenu(const QPoint& globalPos) override;
    bool isCreateAction(QWidget* target, int row) override;
};

// Serves an ImportList: all five rows; "C&ategory" is enabled only in the
// bank view and "&Bank" only in the category view.
class IMPORT_STORE_ADDON_EXPORT CImportEventFilter final : public CViewerImportStoreEventFilter {
    Q_OBJECT
public:
    using CViewerImportStoreEventFilter::CViewerImportStoreEventFilter;

protected:
    bool isMaskMenu(QWidget* target, int row) override;
    void createMenu(const QPoint& globalPos) override;
};

} // namespace ImportStore_vst_kelta_keltb
