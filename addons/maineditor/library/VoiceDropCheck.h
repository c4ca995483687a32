#pragma once

#include "addons/maineditor/library/VoicePayload.h"

#include "main_editor_addon_export.h"

#include <Qt>

#include <optional>

// Where voices are offered to the bank view: on a folder (its first row),
// on an item row, or as a paste at the cursor.
enum class VoiceDropOnto { Folder, Item, Paste };

// The target row of the bank view and what the library knows of the payload.
struct VoiceDropContext {
    int bank = 0;
    int number = 0;
    // The payload carries this main window's id (a hint anyone can write).
    bool fromThisWindow = false;
    // The payload is the very bytes this library offered.
    bool ownOffer = false;
    // A search word narrows the lists: only single voices may land.
    bool searching = false;
};

// The drop action for the payload, none when it may not land there. Voices
// land only in writable banks of their kind (normal voices in the normal
// user banks and the mixing voices, drum voices in the drum user bank); a
// whole bank only on a folder and never on itself, selected voices only on
// an item that is not one of them. A drop moves (MoveAction) only voices
// this library offered from one bank onto that bank; everything else
// copies.
MAIN_EDITOR_ADDON_EXPORT std::optional<Qt::DropAction>
voiceDropAction(const VoicePayload& payload, VoiceDropOnto onto, const VoiceDropContext& target);
