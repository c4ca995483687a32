/*
 * Builds the records that describe the add-on's editors to the shell: menu path, shortcut, ranks
 * and flags. A constant table holds one row for each editor id, and a separate row replaces the
 * MIDI reset entry in the standalone host. A request checks the id, picks the row, and copies it
 * into a newly allocated record, translating the menu texts on the way.
 */
#include "addons/maineditor/addon/EditorRecords.h"

#include "addons/common/addonobject/AddOnObject.h"
#include "addons/maineditor/addon/AddOnIdentity.h"
#include "addons/maineditor/constants/MainEditorNames.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <iterator>

namespace MainEditor_vst_kelta_keltb {

namespace {

using GenericEditor_vst_kelta_keltb::TGP_Information;

// Must stay equal to the context literal in the QT_TRANSLATE_NOOP lines below, or the lookup
// misses and the texts stay untranslated.
const char* const TranslateContext = "mainEditorAddOn";
// The macro only marks the literals for extraction; translation happens each time a record is
// built.
const char* const MenuEdit = QT_TRANSLATE_NOOP("mainEditorAddOn", "&Edit");
const char* const MenuHelp = QT_TRANSLATE_NOOP("mainEditorAddOn", "&Help");
const char* const MenuItemUndo = QT_TRANSLATE_NOOP("mainEditorAddOn", "&Undo");
const char* const MenuItemRedo = QT_TRANSLATE_NOOP("mainEditorAddOn", "&Redo");
const char* const MenuItemCopy = QT_TRANSLATE_NOOP("mainEditorAddOn", "&Copy");
const char* const MenuItemPaste = QT_TRANSLATE_NOOP("mainEditorAddOn", "&Paste");
const char* const MenuItemMultiCompare = QT_TRANSLATE_NOOP("mainEditorAddOn", "&Mixing Compare");
const char* const MenuItemVoiceCompare = QT_TRANSLATE_NOOP("mainEditorAddOn", "&Voice Compare");
const char* const MenuItemMidiReset = QT_TRANSLATE_NOOP("mainEditorAddOn", "MI&DI Reset");
const char* const MenuItemManual = QT_TRANSLATE_NOOP("mainEditorAddOn", "&Manual");
const QString MenuPathSeparator = QStringLiteral("[/]");

constexpr uint16_t WindowFlags = 0x0141;
constexpr uint16_t CommandFlags = 0x0011;
// CommandFlags with bit 0x0002 added.
constexpr uint16_t SeparatedCommandFlags = 0x0013;

// The editors in id order; MIDI reset as offered outside the standalone host.
const EditorRecordRow editorRecords[] = {
    {EditorId::MainWindow, nullptr, nullptr, nullptr, 2200, 2200, WindowFlags},
    {EditorId::Undo, MenuEdit, MenuItemUndo, "Ctrl+Z", 200, 100, CommandFlags},
    {EditorId::Redo, MenuEdit, MenuItemRedo, "Ctrl+Y", 200, 200, CommandFlags},
    {EditorId::Copy, MenuEdit, MenuItemCopy, "Ctrl+C", 200, 300, SeparatedCommandFlags},
    {EditorId::Paste, MenuEdit, MenuItemPaste, "Ctrl+V", 200, 400, CommandFlags},
    {EditorId::MixingCompare, MenuEdit, MenuItemMultiCompare, "Ctrl+M", 200, 1000, SeparatedCommandFlags},
    {EditorId::VoiceCompare, MenuEdit, MenuItemVoiceCompare, "Ctrl+P", 200, 1100, CommandFlags},
    {EditorId::MidiReset, nullptr, nullptr, nullptr, 2200, 2200, 0x0001},
    {EditorId::Manual, MenuHelp, MenuItemManual, "F1", 500, 100, CommandFlags},
};
// Catches a missing or surplus row but not a wrong order, which the lookup by id also relies on.
static_assert(std::size(editorRecords) == EditorCount);

const EditorRecordRow standaloneMidiReset{EditorId::MidiReset, MenuEdit, MenuItemMidiReset, nullptr, 200, 1200,
                                           SeparatedCommandFlags};

QString translated(const char* text)
{
    return QCoreApplication::translate(TranslateContext, text);
}

} // namespace

// Ids start at 1, so id 1 reads row 0. The range is not checked here; makeEditorRecord tests the
// id before it calls this.
const EditorRecordRow& editorRecordRow(EditorId id, bool standaloneHost)
{
    if (id == EditorId::MidiReset && standaloneHost)
        return standaloneMidiReset;
    return editorRecords[int(id) - 1];
}

// Returns null for an unknown id. Otherwise the record and the strings in it are new allocations
// that nothing here keeps, so releasing them falls to the receiver.
TGP_Information* makeEditorRecord(int id, bool standaloneHost)
{
    if (!isEditorId(id))
        return nullptr;
    const EditorRecordRow& row = editorRecordRow(EditorId(id), standaloneHost);
    auto* record = new TGP_Information;
    record->classId = SmallAddOns_vst_kelta_keltb::addOnUuid(MainEditorAddOnId);
    record->title = new QString(editorName(standaloneHost));
    if (row.shortcut != nullptr)
        record->shortcut = new QKeySequence(QString::fromLatin1(row.shortcut));
    // A row with a menu also has an item. Undo, untranslated, gives "&Edit[/]&Undo"; the main
    // window has no menu, so its path is not set.
    if (row.menu != nullptr)
        record->menuPath = new QString(translated(row.menu) + MenuPathSeparator + translated(row.item));
    record->menuRank = row.menuRank;
    record->itemRank = row.itemRank;
    record->flags = row.flags;
    return record;
}

} // namespace MainEditor_vst_kelta_keltb
