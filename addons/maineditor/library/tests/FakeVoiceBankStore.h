#pragma once

#include "addons/maineditor/library/VoiceBankStore.h"

#include <QList>
#include <QMap>
#include <QSet>

#include <utility>

namespace VoiceTransferTestSupport {

// Banks held in memory: every place reads, empty ones as a voice without
// data, except those named unreadable; writes are recorded in order.
class FakeVoiceBankStore : public VoiceBankStore {
public:
    using Place = std::pair<int, int>;

    // Place n of the bank holds a voice named "<prefix><n>" (data of the same text).
    void fillBank(int bank, int places, const QByteArray& prefix)
    {
        for (int number = 0; number < places; ++number) {
            const QByteArray name = prefix + QByteArray::number(number);
            voices[{bank, number}] = {name, name, QByteArray(4, '\0')};
        }
    }

    bool read(int bank, int number, StoredVoice& voice) override
    {
        if (unreadable.contains({bank, number}))
            return false;
        voice = voices.value({bank, number});
        return true;
    }

    void write(int bank, int number, const StoredVoice& voice) override
    {
        writes.append({bank, number});
        voices[{bank, number}] = voice;
    }

    void startSending() override { ++sendings; }

    // The names the bank's places hold, "" for an empty place.
    QList<QByteArray> names(int bank, int places) const
    {
        QList<QByteArray> shown;
        for (int number = 0; number < places; ++number)
            shown.append(voices.value({bank, number}).data.isEmpty() ? QByteArray()
                                                                     : voices.value({bank, number}).name);
        return shown;
    }

    QMap<Place, StoredVoice> voices;
    QSet<Place> unreadable;
    QList<Place> writes;
    int sendings = 0;
};

} // namespace VoiceTransferTestSupport
