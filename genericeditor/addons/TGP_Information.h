#pragma once

#include <QKeySequence>
#include <QString>
#include <QUuid>

#include <cstdint>

namespace GenericEditor_vst_kelta_keltb {

class IGenericEditorPluginInterface;

// Flags of an editor description, as the shell reads them.
namespace EditorFlag {
constexpr uint16_t SingleWindow = 0x0001;      // an open window of the same key is reused
constexpr uint16_t Separator = 0x0002;         // a separator before the menu item
constexpr uint16_t Command = 0x0008;           // runs EX_execute instead of showing a window
constexpr uint16_t NoLock = 0x0010;            // no memory-API lock, no busy cursor while created
constexpr uint16_t KeepCommandWidget = 0x0020; // with Command: hands the widget out when asked
constexpr uint16_t DefaultEditor = 0x0040;     // opened by the default pass
constexpr uint16_t ToolWindow = 0x0080;        // a tool window kept on top
constexpr uint16_t KeepOnClose = 0x0100;       // not deleted when closed
constexpr uint16_t Exclusive = 0x0200;         // closes the add-on's other editors first
} // namespace EditorFlag

// One editor or command of an add-on, made by the add-on and given back to
// it by GP_releaseInformation, which frees the record and what it points to.
struct TGP_Information {
    QUuid classId;
    // The add-on that creates this editor; null: the one that answered.
    IGenericEditorPluginInterface* creator = nullptr;
    // Passed to GP_selectSubId after opening; 0: the sub id asked with.
    int32_t selectionSubId = 0;
    QString* title = nullptr;
    QKeySequence* shortcut = nullptr;
    // Menu titles and the item text joined by "[/]"; null: no menu item.
    QString* menuPath = nullptr;
    uint16_t menuRank = 2200;
    uint16_t itemRank = 2200;
    uint16_t flags = EditorFlag::SingleWindow;
    // Eight characters and a terminating zero.
    char windowControlName[9] = {};
    bool mark = true;
    int32_t windowControlId = 0;
    // The sub id of the window this editor opens; below 1: the sub id asked with.
    int32_t editorSubId = 0;
    int32_t menuId = -1;
    int32_t actionId = -1;
};

// The sub ids of windows carry 14 bits.
constexpr int subIdMask = 0x3FFF;

} // namespace GenericEditor_vst_kelta_keltb
