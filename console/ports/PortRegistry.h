#pragma once

#include "console_export.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QUuid>

#include <mutex>

namespace Console_vst_kelta_keltb {

// The MIDI ports that the editor instances of one process use or have
// reserved: system ports by GUID and the host's MIDI outputs by identifier.
// Every entry records its instance (`owner`), so that an instance never
// finds its own ports taken. Null GUIDs and empty identifiers are never
// recorded. Every operation holds the registry's recursive lock; callers
// that hold the memory API's lock take this one after it.
class CONSOLE_EXPORT PortRegistry {
public:
    using Owner = const void*;

    // The registry shared by every instance of the process.
    static PortRegistry& process();

    std::recursive_mutex& mutex() { return m_mutex; }

    // Whether another instance uses or has reserved the port.
    bool takenByOthers(const QUuid& port, Owner owner) const;
    bool takenByOthers(const QString& identifier, Owner owner) const;
    // Whether any instance but `owner` uses or has reserved a port.
    bool heldByOthers(Owner owner) const;

    // The owner moved from port `from` to port `to` (either may be null):
    // it uses `to` now, and its reservation of `to` ends.
    void select(Owner owner, const QUuid& from, const QUuid& to);
    void select(Owner owner, const QString& from, const QString& to);
    void reserve(Owner owner, const QUuid& port);
    void reserve(Owner owner, const QString& identifier);
    // Every port the owner uses is free again; its reservations stay.
    void release(Owner owner);

private:
    template <typename Key>
    using Entries = QList<QPair<Key, Owner>>;

    // A standard lock rather than Qt's: the thread checker sees it.
    mutable std::recursive_mutex m_mutex;
    Entries<QUuid> m_usingMIDI;
    Entries<QUuid> m_reservedMIDI;
    Entries<QString> m_usingVSTMIDI;
    Entries<QString> m_reservedVSTMIDI;
};

} // namespace Console_vst_kelta_keltb
