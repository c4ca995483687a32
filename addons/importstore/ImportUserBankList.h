#pragma once

// The user banks of the import dialog: every storable bank of the normal and
// drum kinds with all its locations. It is the target of the dialog's own
// drags (ImportDragPayload.h): a bank folder dropped on a bank folder, or
// voices dropped on a location. A drag is taken only from the dialog that
// owns this list, and only when every entry names a voice of its import
// list; accepted drops are imported by the dialog. GUI thread only.

#include "addons/importstore/UserBankList.h"

#include "addons/importstore/ImportDragPayload.h"

#include <optional>

class QMimeData;

namespace ImportStore_vst_kelta_keltb {

class Import_vst_kelta_keltb;
struct ImportDrag;

class IMPORT_STORE_ADDON_EXPORT ImportUserBankList final : public UserBankList {
    Q_OBJECT
public:
    static constexpr int ListWidth = 338;

    // parent: the import dialog; the list is filled at once.
    ImportUserBankList(QWidget* parent, J7RIMemAPI_vst_kelta_keltb* memapi);

    // A drag over (or a drop on) a folder, given as its first row, or a row;
    // true with the copy action when the dialog can import it there.
    bool canFolderDrop(int folderItem, const QMimeData* data, Qt::DropAction* action) const;
    bool canItemDrop(int item, const QMimeData* data, Qt::DropAction* action) const;
    // A drag over a folder (folder true) or a row that the dialog refuses for
    // a reason the person can act on shows it in a tool tip at that place; any
    // other drag hides such a tip.
    void tellRefusal(int index, const QMimeData* data, bool folder);
    // Import what canFolderDrop or canItemDrop accepted.
    void doFolderDrop(int folderItem, const QMimeData* data);
    void doItemDrop(int item, const QMimeData* data);

private:
    void fill();
    // The drag read for this list's dialog; none when refused.
    std::optional<ImportDrag> readDrop(const QMimeData* data, bool folder) const;
    Import_vst_kelta_keltb* dialog() const;
};

} // namespace ImportStore_vst_kelta_keltb
