/*
 * Keeps, per proxy, the receiver and slot pairs to be called around a type change, and wires them
 * to a signal only while it is emitted. The collecting pass also drops entries whose proxy has
 * died, so lookup changes the table. The pairs are copied out first, so emission does not iterate
 * over the table.
 */
#include "console/undo/TypeChangeRegistry.h"

#include "framework/memapi/TMemProxy.h"

#include <QObject>

namespace Console_vst_kelta_keltb {

void TypeChangeRegistry::connect(TMemProxy* proxy, const QObject* receiver, const char* member)
{
    auto found = m_entries.find(proxy);
    if (found == m_entries.end()) {
        Entry entry;
        QObject* side = dynamic_cast<QObject*>(proxy);
        entry.guard = side;
        // A null guard alone is ambiguous: it means either no QObject side or a destroyed one.
        // This flag tells them apart later.
        entry.guarded = side != nullptr;
        found = m_entries.insert(proxy, entry);
    }
    found->pairs.append(Pair{const_cast<QObject*>(receiver), QByteArray(member)});
}

bool TypeChangeRegistry::disconnect(TMemProxy* proxy)
{
    return m_entries.remove(proxy) > 0;
}

QList<TypeChangeRegistry::Pair> TypeChangeRegistry::pairsOf(short element, short channel, short param)
{
    QList<Pair> pairs;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // This test must come before the key is dereferenced below, since the key of a dead proxy
        // dangles.
        if (it->guarded && it->guard.isNull()) {
            it = m_entries.erase(it);
            continue;
        }
        const TMemProxy& proxy = *it.key();
        if (proxy.element == element && proxy.channel == channel && proxy.param == param) {
            for (const Pair& slot : it->pairs) {
                if (!slot.receiver.isNull())
                    pairs.append(slot);
            }
        }
        ++it;
    }
    return pairs;
}

void TypeChangeRegistry::connectAll(const QList<Pair>& pairs, QObject* sender, const char* signal, bool on)
{
    for (const Pair& slot : pairs) {
        // Checked on both passes, because a slot run by the signal may destroy a receiver before
        // the disconnecting pass.
        if (slot.receiver.isNull())
            continue;
        if (on)
            QObject::connect(sender, signal, slot.receiver.data(), slot.member.constData(), Qt::AutoConnection);
        else
            QObject::disconnect(sender, signal, slot.receiver.data(), slot.member.constData());
    }
}

} // namespace Console_vst_kelta_keltb
