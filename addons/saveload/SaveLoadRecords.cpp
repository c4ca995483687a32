/*
 * Builds the shell's menu records from a constant table with one row for each action. A record is
 * a new object whose strings and shortcut are allocated one by one, and a shortcut pointer left
 * unset means that the command has none.
 */
#include "addons/saveload/SaveLoadRecords.h"

#include "addons/common/addonobject/AddOnObject.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <iterator>

namespace SaveLoad_vst_kelta_keltb {

namespace {

using GenericEditor_vst_kelta_keltb::TGP_Information;
namespace EditorFlag = GenericEditor_vst_kelta_keltb::EditorFlag;

// Must equal the context given to QT_TRANSLATE_NOOP below, or the lookup finds no translation and
// returns the source text.
const char* const TranslateContext = "SaveLoadAddOn";
const char* const MenuFile = QT_TRANSLATE_NOOP("SaveLoadAddOn", "&File");
const QString MenuPathSeparator = QStringLiteral("[/]");
const QString RecordName = QStringLiteral("SaveLoad Actions");
constexpr uint16_t FileMenuRank = 100;

// Rows stand in the order of the enum, because the lookup goes by position. The assertion below
// checks their number, not their order.
const SaveLoadRecordRow saveLoadRecords[] = {
    {SaveLoadAction::New, QT_TRANSLATE_NOOP("SaveLoadAddOn", "&New"), "Ctrl+N", 100},
    {SaveLoadAction::Open, QT_TRANSLATE_NOOP("SaveLoadAddOn", "&Open..."), "Ctrl+O", 200},
    {SaveLoadAction::Save, QT_TRANSLATE_NOOP("SaveLoadAddOn", "&Save"), "Ctrl+S", 300},
    {SaveLoadAction::SaveAs, QT_TRANSLATE_NOOP("SaveLoadAddOn", "Save &As..."), nullptr, 400},
};
static_assert(std::size(saveLoadRecords) == SaveLoadActionCount);

QString translated(const char* text)
{
    return QCoreApplication::translate(TranslateContext, text);
}

} // namespace

const SaveLoadRecordRow& saveLoadRecordRow(SaveLoadAction action)
{
    // Save is 3 and so reads index 2. There is no range check, so callers test the id first.
    return saveLoadRecords[int(action) - 1];
}

TGP_Information* makeSaveLoadRecord(int id, bool standaloneHost)
{
    if (!isSaveLoadAction(id))
        return nullptr;
    const SaveLoadRecordRow& row = saveLoadRecordRow(SaveLoadAction(id));
    auto* record = new TGP_Information;
    record->classId = SmallAddOns_vst_kelta_keltb::addOnUuid(SaveLoadAddOnId);
    record->title = new QString(RecordName);
    record->flags |= EditorFlag::NoLock;
    record->menuPath = new QString(translated(MenuFile) + MenuPathSeparator + translated(row.item));
    // False just for Save outside the standalone host; Save As has no shortcut in any host, as its
    // row holds null.
    const bool shortcutHolds = row.action != SaveLoadAction::Save || standaloneHost;
    if (row.shortcut != nullptr && shortcutHolds)
        record->shortcut = new QKeySequence(QString::fromLatin1(row.shortcut));
    record->menuRank = FileMenuRank;
    record->itemRank = row.itemRank;
    return record;
}

} // namespace SaveLoad_vst_kelta_keltb
