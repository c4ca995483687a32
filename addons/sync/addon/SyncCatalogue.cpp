/*
 * Builds the record by which the shell lists one editor of the add-on. A static table holds a row
 * per editor. makeSyncEditorRecord checks the number, picks the row by position and copies it into
 * a new record, translating the menu texts on the way. Editors without a menu entry get a record
 * with only class id, title and flags filled in. Nothing is cached, so each call yields a separate
 * record.
 */
#include "addons/sync/addon/SyncCatalogue.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QtEndian>

#include <iterator>

namespace SyncInit_vst_kelta_keltb {

namespace {

using GenericEditor_vst_kelta_keltb::TGP_Information;
namespace EditorFlag = GenericEditor_vst_kelta_keltb::EditorFlag;

// Must equal the context literal in the QT_TRANSLATE_NOOP marks below: the marks only register the
// texts for extraction, and the lookup in translated() uses this one.
const char* const TranslateContext = "SyncInitAddOn";
const char* const MenuEdit = QT_TRANSLATE_NOOP("SyncInitAddOn", "&Edit");
const char* const MenuFile = QT_TRANSLATE_NOOP("SyncInitAddOn", "&File");
const char* const MenuBulk = QT_TRANSLATE_NOOP("SyncInitAddOn", "&Bulk");
const char* const MenuItemMultiInitialize =
    QT_TRANSLATE_NOOP("SyncInitAddOn", "&Initialize Current Mixing...");
const char* const MenuItemVoiceInitializeMultiMode =
    QT_TRANSLATE_NOOP("SyncInitAddOn", "I&nitialize Current Part Voice...");
const char* const MenuItemSetup = QT_TRANSLATE_NOOP("SyncInitAddOn", "Set&up...");
const char* const MenuItemHardwareUtility = QT_TRANSLATE_NOOP("SyncInitAddOn", "&Hardware Utility...");
const char* const MenuItemVSTiSetup = QT_TRANSLATE_NOOP("SyncInitAddOn", "&VSTi Setup...");
const char* const MenuItemDataSync = QT_TRANSLATE_NOOP("SyncInitAddOn", "&Data Sync...");
const QString MenuPathSeparator = QStringLiteral("[/]");
const QString EditorName = QStringLiteral("SyncInit");

struct SyncEditorRow {
    SyncEditor number;
    const char* menu; // null: no menu entry
    const char* item;
    const char* shortcut; // null: none
    uint16_t menuOrder;
    uint16_t itemOrder;
    bool separator;
};

// Row i describes editor i + 1, because makeSyncEditorRecord indexes by number - 1. The
// static_assert checks the number of rows but not their order, so a new editor needs its row at
// the place of its enum value.
const SyncEditorRow syncEditors[] = {
    {SyncEditor::InitMixing, MenuEdit, MenuItemMultiInitialize, "Ctrl+Backspace", 200, 500, true},
    {SyncEditor::InitPart, MenuEdit, MenuItemVoiceInitializeMultiMode, "Backspace", 200, 600, false},
    {SyncEditor::Setup, MenuFile, MenuItemSetup, nullptr, 100, 600, true},
    {SyncEditor::HardwareUtility, MenuFile, MenuItemHardwareUtility, nullptr, 100, 700, false},
    {SyncEditor::VstiSetup, MenuFile, MenuItemVSTiSetup, nullptr, 100, 800, false},
    {SyncEditor::BulkDialog, MenuBulk, MenuItemDataSync, "Ctrl+D", 300, 100, true},
    {SyncEditor::SyncDialog, nullptr, nullptr, nullptr, 2200, 2200, false},
};
static_assert(std::size(syncEditors) == SyncEditorCount);

QString translated(const char* text)
{
    return QCoreApplication::translate(TranslateContext, text);
}

} // namespace

// The first three fields are read as little-endian numbers: bytes E3 D8 C2 5A become 0x5AC2D8E3,
// D2 2E becomes 0x2ED2 and 4F 31 becomes 0x314F. The last eight bytes are taken one by one in
// their order.
QUuid syncEditorUuid()
{
    const uint8_t* b = SyncEditorClassId.byte;
    return QUuid(qFromLittleEndian<uint32_t>(b), qFromLittleEndian<uint16_t>(b + 4),
                 qFromLittleEndian<uint16_t>(b + 6), b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
}

TGP_Information* makeSyncEditorRecord(int number, bool vstiOffered)
{
    if (!isSyncEditor(number))
        return nullptr;
    const SyncEditorRow& row = syncEditors[number - 1];
    auto* record = new TGP_Information;
    record->classId = syncEditorUuid();
    record->title = new QString(EditorName);
    record->flags = EditorFlag::SingleWindow;
    // Such a record keeps its default ranks and has neither path nor shortcut; the orders in the
    // SyncDialog row are therefore not copied from here.
    if (row.menu == nullptr || (row.number == SyncEditor::VstiSetup && !vstiOffered))
        return record;
    if (row.shortcut != nullptr)
        record->shortcut = new QKeySequence(QString::fromLatin1(row.shortcut));
    // Translated when the record is made, so the path is in the language installed at that moment,
    // for example "&File[/]Set&up..." without a translation.
    record->menuPath = new QString(translated(row.menu) + MenuPathSeparator + translated(row.item));
    record->menuRank = row.menuOrder;
    record->itemRank = row.itemOrder;
    if (row.separator)
        record->flags |= EditorFlag::Separator;
    return record;
}

} // namespace SyncInit_vst_kelta_keltb
