#pragma once

#include "addons/maineditor/library/VoiceBankStore.h"
#include "addons/maineditor/library/VoicePayload.h"

#include "main_editor_addon_export.h"

#include <QList>

#include <optional>

// Where a payload lands: a place of a bank folder of `places` voices. For a
// whole bank the place is ignored and the folder is filled from its start.
struct VoiceDropPlace {
    int bank = 0;
    int number = 0;
    int places = 0;
};

// The places a transfer filled, first to last, for the library to select.
struct VoiceTransferDone {
    bool reordered = false;
    int firstNumber = 0;
    int count = 0;
    int written = 0;
};

// The order of a folder of `places` voices after the voices `moved`
// (numbers in payload order) are dropped on place `target`: order[i] is the
// voice that place i then holds. The moved voices come before the target's
// voice, from firstPlace on; the others keep their order.
struct VoiceReorder {
    QList<int> order;
    int firstPlace = 0;
};
// None unless the moved numbers are distinct places of the folder.
MAIN_EDITOR_ADDON_EXPORT std::optional<VoiceReorder> voiceReorder(const QList<int>& moved, int target,
                                                                  int places);

// Applies a voice payload to the banks. GUI thread.
//
// A payload moves voices inside their bank only when this library offered
// those very bytes (ownOffer), they come from one bank, the target lies in
// that bank, copying only is not asked for and the numbers are distinct
// places of the folder. Every voice a reorder moves is read before any
// place is written; when one read fails nothing is written. Only changed
// places are written, and a reorder moves empty places too.
//
// Anything else copies: record k goes to place number + k of the folder
// (place k for a whole bank) while places remain; nothing spills into the
// next bank. A record without a name or without voice data keeps its place
// but writes nothing, so a copy never empties a place.
class MAIN_EDITOR_ADDON_EXPORT VoiceTransfer {
public:
    explicit VoiceTransfer(VoiceBankStore& store) : m_store(store) {}

    VoiceTransferDone apply(const VoicePayload& payload, const VoiceDropPlace& place, bool ownOffer,
                            bool copyOnly);

private:
    VoiceTransferDone reorder(const VoiceReorder& reorder, const VoiceDropPlace& place, int count);
    VoiceTransferDone copy(const VoicePayload& payload, const VoiceDropPlace& place, int first);

    VoiceBankStore& m_store;
};
