#pragma once

// The nine editors the add-on describes to the shell: the main window and
// eight commands of the Edit and Help menus.

#include "genericeditor/addons/TGP_Information.h"

#include <QString>

#include <cstdint>

namespace MainEditor_vst_kelta_keltb {

enum class EditorId : int {
    MainWindow = 1,
    Undo,
    Redo,
    Copy,
    Paste,
    MixingCompare,
    VoiceCompare,
    MidiReset,
    Manual,
};
constexpr int EditorCount = 9;

// True for the ids 1 to 9.
constexpr bool isEditorId(int id)
{
    return id >= int(EditorId::MainWindow) && id <= int(EditorId::Manual);
}

// One editor's record as a table row; a null menu: no menu entry.
struct EditorRecordRow {
    EditorId id;
    const char* menu;
    const char* item;
    const char* shortcut;
    uint16_t menuRank;
    uint16_t itemRank;
    uint16_t flags;
};

// The row of an editor; MIDI reset has a menu entry in the standalone host only.
const EditorRecordRow& editorRecordRow(EditorId id, bool standaloneHost);

// The shell's record of the editor (owned by the caller, freed by
// releaseAddOnRecord); null for an id outside 1 to 9.
GenericEditor_vst_kelta_keltb::TGP_Information* makeEditorRecord(int id, bool standaloneHost);

} // namespace MainEditor_vst_kelta_keltb
