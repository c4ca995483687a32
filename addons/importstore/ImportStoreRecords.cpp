/*
 * Turns one static table, with a row for each action, into the menu records handed to the shell.
 * makeImportStoreRecord checks the id, finds the row by its position and copies it into a heap
 * record whose texts are translated at that moment, so the table holds untranslated literals only.
 */
#include "addons/importstore/ImportStoreRecords.h"

#include "addons/common/addonobject/AddOnObject.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <iterator>

namespace ImportStore_vst_kelta_keltb {

namespace {

using GenericEditor_vst_kelta_keltb::TGP_Information;
namespace EditorFlag = GenericEditor_vst_kelta_keltb::EditorFlag;

// Has to equal the context literal in the QT_TRANSLATE_NOOP marks: the texts are extracted under
// that one and looked up under this one.
const char* const TranslateContext = "ImportStoreAddOn";
const char* const MenuFile = QT_TRANSLATE_NOOP("ImportStoreAddOn", "&File");
const char* const MenuEdit = QT_TRANSLATE_NOOP("ImportStoreAddOn", "&Edit");
const QString MenuPathSeparator = QStringLiteral("[/]");
constexpr uint16_t FileMenuRank = 100;
constexpr uint16_t EditMenuRank = 200;

// The rows must stand in the order of the ImportStoreAction values, because the lookup goes by
// position and does not read the action field.
const ImportStoreRecordRow importStoreRecords[] = {
    {ImportStoreAction::Import, MenuFile, QT_TRANSLATE_NOOP("ImportStoreAddOn", "&Import..."), "Ctrl+I", 500,
     FileMenuRank, true},
    {ImportStoreAction::StoreGlobal, MenuEdit, QT_TRANSLATE_NOOP("ImportStoreAddOn", "Store Global"), nullptr,
     700, EditMenuRank, true},
    {ImportStoreAction::StoreMixing, MenuEdit, QT_TRANSLATE_NOOP("ImportStoreAddOn", "Store Mixing"), nullptr,
     800, EditMenuRank, false},
    {ImportStoreAction::StoreVoice, MenuEdit, QT_TRANSLATE_NOOP("ImportStoreAddOn", "&Store Voice..."),
     nullptr, 900, EditMenuRank, false},
};
static_assert(std::size(importStoreRecords) == ImportStoreActionCount);

QString translated(const char* text)
{
    return QCoreApplication::translate(TranslateContext, text);
}

} // namespace

const ImportStoreRecordRow& importStoreRecordRow(ImportStoreAction action)
{
    // The values start at 1, so StoreMixing (3) reads element 2. The index is not checked here;
    // makeImportStoreRecord tests its id first.
    return importStoreRecords[int(action) - 1];
}

TGP_Information* makeImportStoreRecord(int id)
{
    if (!isImportStoreAction(id))
        return nullptr;
    const ImportStoreRecordRow& row = importStoreRecordRow(ImportStoreAction(id));
    auto* record = new TGP_Information;
    record->classId = SmallAddOns_vst_kelta_keltb::addOnUuid(ImportStoreAddOnId);
    record->shortcut = new QKeySequence(QString::fromLatin1(row.shortcut != nullptr ? row.shortcut : ""));
    // Menu and item are translated apart and then joined: untranslated, the import row gives
    // "&File[/]&Import...".
    record->menuPath = new QString(translated(row.menu) + MenuPathSeparator + translated(row.item));
    record->menuRank = row.menuRank;
    record->itemRank = row.itemRank;
    if (row.separator)
        record->flags |= EditorFlag::Separator;
    return record;
}

} // namespace ImportStore_vst_kelta_keltb
