/*
 * Decides whether a voice payload may land on a target of the bank view and with which action. The
 * tests that hold for every target come first: record count, writable bank, matching kind. The
 * switch then applies the rule of the folder, item or paste. Nothing is stored or changed here.
 */
#include "addons/maineditor/library/VoiceDropCheck.h"

#include "console/buffers/VoiceBank.h"

#include <algorithm>

std::optional<Qt::DropAction> voiceDropAction(const VoicePayload& payload, VoiceDropOnto onto,
                                              const VoiceDropContext& target)
{
    const qsizetype count = payload.records.size();
    if (count < 1 || (target.searching && count != 1))
        return std::nullopt;
    if (!VoiceBank_vst_kelta_keltb::canStore(target.bank) ||
        payload.drum != (VoiceBank_vst_kelta_keltb::bankType(target.bank) == 1))
        return std::nullopt;
    const VoiceRecord& first = payload.records.front();
    switch (onto) {
    case VoiceDropOnto::Folder:
        if (!payload.wholeBank || (target.fromThisWindow && first.bank == target.bank))
            return std::nullopt;
        return Qt::CopyAction;
    case VoiceDropOnto::Item: {
        if (payload.wholeBank)
            return std::nullopt;
        const bool ontoItself =
            std::any_of(payload.records.cbegin(), payload.records.cend(), [&](const VoiceRecord& r) {
                return r.bank == target.bank && r.number == target.number;
            });
        if (target.fromThisWindow && ontoItself)
            return std::nullopt;
        // The first record's bank speaks for the others only while mixedBanks is false, so both
        // are tested.
        const bool moves = target.ownOffer && !payload.mixedBanks && first.bank == target.bank;
        return moves ? Qt::MoveAction : Qt::CopyAction;
    }
    case VoiceDropOnto::Paste:
        return Qt::CopyAction;
    }
    return std::nullopt;
}
