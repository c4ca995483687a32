/*
 * Holds the main window's menu table and works out which rows a place hides. hiddenRows() builds
 * its answer by uniting small row sets, so a row is hidden as soon as one of them names it.
 * Separators are never put in these sets. The table, the Row enum and the bit numbers share one
 * order and must change together.
 */
#include "addons/maineditor/filters/MainEditorMenuRows.h"

#include "addons/maineditor/filters/ContextMenuWindow.h"

#include <initializer_list>

namespace MainEditorMenu {

// These constants have external linkage only because the included header declares them extern;
// const alone would keep them local to this file.
const char* const MenuItemUndo = "&Undo";
const char* const MenuItemRedo = "&Redo";
const char* const MenuItemCopy = "&Copy";
const char* const MenuItemPaste = "&Paste";
const char* const MenuItemMultiInitialize = "&Initialize Current Mixing...";
const char* const MenuItemVoiceInitializeMultiMode = "I&nitialize Current Part Voice...";
const char* const MenuItemVoiceInitializeVoiceMode = "I&nitialize Current Voice...";
const char* const MenuItemGlobalStore = "Store Global";
const char* const MenuItemMultiStore = "Store Mixing";
const char* const MenuItemVoiceStore = "&Store Voice...";
const char* const MenuItemMixerMode = "&Mixer";
const char* const MenuItemEditMode = "&Edit";

namespace {

// The two voice wordings share slot and shortcut, so a place should show just one of them;
// Place::Anywhere shows both.
const CEventFilter::Row mainEditorRows[RowCount] = {
    {MenuItemUndo, "1doUndo()", "Ctrl+Z"},
    {MenuItemRedo, "1doRedo()", "Ctrl+Y"},
    {MenuItemCopy, "1doCopy()", "Ctrl+C"},
    {MenuItemPaste, "1doPaste()", "Ctrl+V"},
    {"", "", ""},
    {MenuItemMultiInitialize, "1doMultiInitialize()", "Ctrl+Delete"},
    {MenuItemVoiceInitializeMultiMode, "1doVoiceInitialize()", "Delete"},
    {MenuItemVoiceInitializeVoiceMode, "1doVoiceInitialize()", "Delete"},
    {"", "", ""},
    {MenuItemGlobalStore, "1doGlobalStore()", ""},
    {MenuItemMultiStore, "1doMultiStore()", ""},
    {MenuItemVoiceStore, "1doVoiceStore()", ""},
    {"", "", ""},
    {MenuItemMixerMode, "1mixerMode()", "Ctrl+Right"},
    {MenuItemEditMode, "1editMode()", "Ctrl+Left"},
};

RowSet rowsOf(std::initializer_list<Row> rows)
{
    RowSet set;
    for (Row row : rows)
        set.set(row);
    return set;
}

// The voice-initialise wording that the mode does not use.
Row otherWording(bool voiceMode)
{
    return voiceMode ? VoiceInitializeMultiMode : VoiceInitializeVoiceMode;
}

// Outside a part no voice can be initialised or stored.
RowSet noVoiceRows()
{
    return rowsOf({VoiceInitializeMultiMode, VoiceInitializeVoiceMode, VoiceStore});
}

RowSet noClipboardRows()
{
    return rowsOf({Copy, Paste});
}

} // namespace

std::span<const CEventFilter::Row> popupMenuList()
{
    return mainEditorRows;
}

RowSet hiddenRows(Place place, int area, bool voiceMode)
{
    const bool part = area == ContextMenuWindow::PartArea;
    // In a part only the unused wording goes. Elsewhere both wordings and VoiceStore go, whatever
    // the mode.
    const RowSet partRows = part ? rowsOf({otherWording(voiceMode)}) : noVoiceRows();
    switch (place) {
    case Place::Anywhere:
        return {};
    case Place::EditPage:
        // For a part in multi mode this hides Copy, Paste, MultiInitialize and
        // VoiceInitializeVoiceMode, leaving the part wording and VoiceStore.
        return noClipboardRows() | rowsOf({MultiInitialize}) | partRows;
    case Place::CopyableEditPage:
        return rowsOf({MultiInitialize}) | partRows;
    case Place::MixerOther:
        // The area is ignored here: voice rows stay hidden even while a part is current.
        return noClipboardRows() | noVoiceRows() | (voiceMode ? rowsOf({MultiInitialize}) : RowSet{});
    case Place::TreeRadio:
        if (part)
            return rowsOf({MultiInitialize}) | partRows;
        // With nothing selected copy and paste remain, unlike in the common and audio-input areas.
        return rowsOf({MultiInitialize}) | noVoiceRows() |
               (area == ContextMenuWindow::NoSelectionArea ? RowSet{} : noClipboardRows());
    case Place::MixerBar:
        // Mixing can be initialised from a strip in multi mode only, and the clipboard rows need a
        // part.
        return (voiceMode ? rowsOf({MultiInitialize}) : RowSet{}) | (part ? partRows : noClipboardRows() | partRows);
    }
    // Reached only by a value outside the enum. Having no default case lets compilers warn when a
    // new Place is not handled.
    return {};
}

} // namespace MainEditorMenu
