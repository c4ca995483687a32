/*
 * Fills the list of banks that can receive imported voices and connects its drag and drop to the
 * import dialog. The library list calls plain functions, which find the owning widget through the
 * list's parent and pass the event on. There the mime data is decoded by readDrop, the dialog
 * judges the target, and the same dialog carries out an accepted drop. No decoded drag is kept
 * between events: each step reads the mime data again.
 */
#include "addons/importstore/ImportUserBankList.h"

#include "addons/common/librarylist/CLibraryList.h"
#include "addons/importstore/Import.h"
#include "addons/importstore/ImportDragPayload.h"
#include "addons/importstore/ImportList.h"

#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/MemAPIResults.h"

#include <QMimeData>
#include <QToolTip>

namespace ImportStore_vst_kelta_keltb {

namespace {

using List = CLibraryList_vst_kelta_keltb;

// Gives null when the list's parent is of another class; the four callbacks then refuse the drag
// or drop.
ImportUserBankList* importUserBankListOf(List* list)
{
    return qobject_cast<ImportUserBankList*>(list->parentWidget());
}

bool importFolderDrag(List* list, int index, const QMimeData* data, Qt::DropAction* action)
{
    ImportUserBankList* owner = importUserBankListOf(list);
    if (owner == nullptr)
        return false;
    // Runs for accepted drags too, since moving from a refused folder to a good one has to take
    // the old tip away.
    owner->tellRefusal(index, data, true);
    return owner->canFolderDrop(index, data, action);
}

bool importItemDrag(List* list, int index, const QMimeData* data, Qt::DropAction* action)
{
    ImportUserBankList* owner = importUserBankListOf(list);
    if (owner == nullptr)
        return false;
    owner->tellRefusal(index, data, false);
    return owner->canItemDrop(index, data, action);
}

bool importFolderDrop(List* list, int index, const QMimeData* data, Qt::DropAction* action)
{
    ImportUserBankList* owner = importUserBankListOf(list);
    // A drop is tested again instead of relying on the last drag event, so the import starts only
    // if the dialog still agrees at this moment.
    if (owner == nullptr || !owner->canFolderDrop(index, data, action))
        return false;
    owner->doFolderDrop(index, data);
    return true;
}

bool importItemDrop(List* list, int index, const QMimeData* data, Qt::DropAction* action)
{
    ImportUserBankList* owner = importUserBankListOf(list);
    if (owner == nullptr || !owner->canItemDrop(index, data, action))
        return false;
    owner->doItemDrop(index, data);
    return true;
}

} // namespace

ImportUserBankList::ImportUserBankList(QWidget* parent, J7RIMemAPI_vst_kelta_keltb* memapi)
    : UserBankList(parent, memapi)
{
    // The callbacks are set on the list before fill() adds the rows.
    setObjectName(QStringLiteral("importUserBankList"));
    addScrollControls(ListWidth);
    list()->setAcceptDrops(true);
    list()->folderDragFunc = importFolderDrag;
    list()->itemDragFunc = importItemDrag;
    list()->folderDropFunc = importFolderDrop;
    list()->itemDropFunc = importItemDrop;
    fill();
}

// Without a memory API the list stays empty. Otherwise the banks are added in the key order of the
// voice map, with a row for each location.
void ImportUserBankList::fill()
{
    J7RIMemAPI_vst_kelta_keltb* instrument = memapi();
    if (instrument == nullptr)
        return;
    UserBankVoiceList voices;
    instrument->MAPI_getVoiceList(voices);
    for (auto bank = voices.cbegin(); bank != voices.cend(); ++bank) {
        QString bankName;
        const int kind = instrument->MAPI_getVoiceBankType(int(bank.key()));
        // A bank is left out whole if it cannot be stored to, is of a kind other than 0 and 1, or
        // has no readable name. The name call comes last, so bankName is fetched only for banks
        // that passed the other tests.
        if (!instrument->MAPI_canStoreVoiceBank(int(bank.key())) || (kind != 0 && kind != 1) ||
            instrument->MAPI_getVoiceBankName(bank.key(), &bankName) != MemAPI_vst_kelta_keltb::MemAPI_Success)
            continue;
        for (auto voice = bank->cbegin(); voice != bank->cend(); ++voice)
            addBankItem(bankName, bank.key(), int(voice.key()), voice.value(), {});
    }
}

Import_vst_kelta_keltb* ImportUserBankList::dialog() const
{
    // Null under any other parent. readDrop tests this, so once it has returned a drag its callers
    // can use dialog() without a test of their own.
    return qobject_cast<Import_vst_kelta_keltb*>(parentWidget());
}

std::optional<ImportDrag> ImportUserBankList::readDrop(const QMimeData* data, bool folder) const
{
    Import_vst_kelta_keltb* owner = dialog();
    if (data == nullptr || owner == nullptr || owner->importList() == nullptr)
        return std::nullopt;
    // The reader gets the dialog's window id and the size of its import list, the two values it
    // needs to tell a foreign drag or an entry beyond the list.
    ImportDropReader reader(uint64_t(owner->winId()), owner->importList()->voices().size());
    return reader.read(data->data(QString::fromLatin1(ImportMimeSignature)),
                       folder ? ImportDragKind::Folder : ImportDragKind::Voices);
}

bool ImportUserBankList::canFolderDrop(int folderItem, const QMimeData* data, Qt::DropAction* action) const
{
    const std::optional<ImportDrag> drag = readDrop(data, true);
    // The first entry stands for the whole drag when the dialog judges the target.
    if (!drag || !dialog()->canImport(drag->items.first(), folderItem))
        return false;
    // The action is written on acceptance only; after a refusal the caller's value is unchanged.
    if (action != nullptr)
        *action = Qt::CopyAction;
    return true;
}

bool ImportUserBankList::canItemDrop(int item, const QMimeData* data, Qt::DropAction* action) const
{
    const std::optional<ImportDrag> drag = readDrop(data, false);
    if (!drag || !dialog()->canImport(drag->items.first(), item))
        return false;
    if (action != nullptr)
        *action = Qt::CopyAction;
    return true;
}

void ImportUserBankList::tellRefusal(int index, const QMimeData* data, bool folder)
{
    const std::optional<ImportDrag> drag = readDrop(data, folder);
    const QString reason = drag ? dialog()->refusal(drag->items.first(), index) : QString();
    // Empty both for a drag that could not be read and for one the dialog gives no reason about,
    // so either case hides the tip.
    if (reason.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    const QRect place = list()->getItemNameRect(index);
    // The tip belongs to the name's rectangle and goes away when the mouse leaves it. If the row
    // has no such rectangle, the tip appears at the list's top left corner.
    QToolTip::showText(list()->mapToGlobal(place.isNull() ? QPoint() : place.bottomLeft()), reason, list(), place);
}

void ImportUserBankList::doFolderDrop(int folderItem, const QMimeData* data)
{
    const std::optional<ImportDrag> drag = readDrop(data, true);
    if (!drag)
        return;
    list()->flashFolder(folderItem);
    dialog()->doBankImport(drag->items.first(), folderItem);
}

void ImportUserBankList::doItemDrop(int item, const QMimeData* data)
{
    std::optional<ImportDrag> drag = readDrop(data, false);
    if (!drag)
        return;
    // As many rows flash as voices were dropped, starting at the target: three voices on row 10
    // take the first three entries of the list from there. Near the end mid() simply returns
    // fewer.
    list()->flashItems(list()->getSinceItemList(item).mid(0, drag->items.size()));
    dialog()->doImport(drag->items, item);
}

} // namespace ImportStore_vst_kelta_keltb
