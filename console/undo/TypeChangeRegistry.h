#pragma once

#include "console_export.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>

class QObject;

namespace MemAPI_vst_kelta_keltb {
class TMemProxy_vst_kelta_keltb;
}

namespace Console_vst_kelta_keltb {

// The pairs that want to hear of a block's type change before the new
// type's parameters arrive, by the proxy they belong to.
//
// Every pointer is guarded: a proxy (through its QObject side) or a
// receiver destroyed while registered is skipped and forgotten, never
// dereferenced. A proxy that is no QObject cannot be guarded; it must
// disconnect before it is destroyed.
//
// Threads: the caller serialises (the memory API's lock).
class CONSOLE_EXPORT TypeChangeRegistry {
public:
    using TMemProxy = MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb;

    // Appends (receiver, member) to proxy's list; the same pair may be
    // appended twice.
    void connect(TMemProxy* proxy, const QObject* receiver, const char* member);
    // Forgets proxy and its list: false when it was not registered.
    bool disconnect(TMemProxy* proxy);

    // Connects the pairs of every live proxy bound to exactly (element,
    // channel, param) to sender's signal (Qt's encoded form, "2sig()"),
    // calls emitSignal once, and disconnects them again.
    template <typename Emit>
    void notify(short element, short channel, short param, QObject* sender, const char* signal, Emit&& emitSignal)
    {
        const QList<Pair> pairs = pairsOf(element, channel, param);
        connectAll(pairs, sender, signal, true);
        emitSignal();
        connectAll(pairs, sender, signal, false);
    }

    int size() const { return static_cast<int>(m_entries.size()); }

private:
    struct Pair {
        QPointer<QObject> receiver;
        QByteArray member;
    };
    struct Entry {
        // The proxy's QObject side; null for a proxy that is no QObject.
        QPointer<QObject> guard;
        bool guarded = false;
        QList<Pair> pairs;
    };

    QList<Pair> pairsOf(short element, short channel, short param);
    static void connectAll(const QList<Pair>& pairs, QObject* sender, const char* signal, bool on);

    QHash<TMemProxy*, Entry> m_entries;
};

} // namespace Console_vst_kelta_keltb
