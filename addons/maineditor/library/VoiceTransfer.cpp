/*
 * Writes dropped or pasted voices to a bank store, as a reorder inside one bank or as a copy.
 * apply picks the path: voiceReorder plans the new order without touching the store, reorder
 * carries it out, and copy also takes over when no plan is possible. Both writing paths call
 * startSending once, after the last write, and only when something was written.
 */
#include "addons/maineditor/library/VoiceTransfer.h"

#include <QSet>

std::optional<VoiceReorder> voiceReorder(const QList<int>& moved, int target, int places)
{
    QSet<int> sources;
    for (int number : moved) {
        if (number < 0 || number >= places || sources.contains(number))
            return std::nullopt;
        sources.insert(number);
    }
    if (moved.isEmpty() || target < 0 || target >= places)
        return std::nullopt;
    QList<int> rest;
    int before = 0;
    for (int number = 0; number < places; ++number) {
        if (sources.contains(number))
            continue;
        if (number < target)
            ++before;
        rest.append(number);
    }
    // With 5 places, moved {0, 3} and target 2, rest is {1, 2, 4} and before is 1, so the order
    // becomes {1, 0, 3, 2, 4} and the moved voices start at place 1.
    VoiceReorder reorder{rest.mid(0, before), before};
    reorder.order.append(moved);
    reorder.order.append(rest.mid(before));
    return reorder;
}

VoiceTransferDone VoiceTransfer::apply(const VoicePayload& payload, const VoiceDropPlace& place,
                                       bool ownOffer, bool copyOnly)
{
    if (payload.records.isEmpty() || place.places <= 0)
        return {};
    if (payload.wholeBank)
        return copy(payload, place, 0);
    if (ownOffer && !copyOnly && !payload.mixedBanks && payload.records.front().bank == place.bank) {
        QList<int> moved;
        for (const VoiceRecord& record : payload.records)
            moved.append(record.number);
        if (const std::optional<VoiceReorder> planned = voiceReorder(moved, place.number, place.places))
            return reorder(*planned, place, int(moved.size()));
    }
    return copy(payload, place, place.number);
}

VoiceTransferDone VoiceTransfer::reorder(const VoiceReorder& planned, const VoiceDropPlace& place, int count)
{
    const QList<int>& order = planned.order;
    QList<std::pair<int, VoiceBankStore::StoredVoice>> changes;
    for (int number = 0; number < order.size(); ++number) {
        if (order[number] == number)
            continue;
        VoiceBankStore::StoredVoice voice;
        if (!m_store.read(place.bank, order[number], voice))
            return {};
        changes.append({number, voice});
    }
    // The writes wait until all reads are done because a place can be both source and target: in a
    // swap of 0 and 1, writing 0 early would destroy the voice meant for 1.
    for (const auto& [number, voice] : changes)
        m_store.write(place.bank, number, voice);
    if (!changes.isEmpty())
        m_store.startSending();
    return VoiceTransferDone{true, planned.firstPlace, count, int(changes.size())};
}

VoiceTransferDone VoiceTransfer::copy(const VoicePayload& payload, const VoiceDropPlace& place, int first)
{
    VoiceTransferDone done;
    done.firstNumber = first;
    for (qsizetype k = 0; k < payload.records.size() && first + k < place.places; ++k) {
        const VoiceRecord& record = payload.records[k];
        // Counted before the skip below, so count covers places passed over and can exceed
        // written. Four records from place 126 of 128 give a count of 2.
        ++done.count;
        if (!record.named || record.voiceData.isEmpty())
            continue;
        m_store.write(place.bank, first + int(k), {record.name, record.voiceData, record.relatedData});
        ++done.written;
    }
    if (done.written > 0)
        m_store.startSending();
    return done;
}
