/*
 * Tracks which system ports and host outputs are in use or reserved, and by which owner, so that
 * one owner can tell what the others hold. Each kind of port has a list of entries in use and a
 * list of reserved ones, and select turns a matching reservation into use. The methods that touch
 * the lists hold the one mutex for their whole run; the helpers take no lock and rely on that.
 */
#include "console/ports/PortRegistry.h"

#include <mutex>

namespace Console_vst_kelta_keltb {

namespace {

template <typename Key>
bool isEmptyKey(const Key& key)
{
    // QUuid has no isEmpty, so the branch has to be chosen at compile time.
    if constexpr (std::is_same_v<Key, QUuid>)
        return key.isNull();
    else
        return key.isEmpty();
}

template <typename Entries, typename Key>
bool heldByOther(const Entries& entries, const Key& key, PortRegistry::Owner owner)
{
    for (const auto& entry : entries)
        if (entry.first == key && entry.second != owner)
            return true;
    return false;
}

template <typename Entries, typename Key>
void removeFirst(Entries& entries, const Key& key, PortRegistry::Owner owner)
{
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i].first == key && entries[i].second == owner) {
            // Only one entry goes: a port that its owner entered twice stays held until it is
            // removed a second time.
            entries.removeAt(i);
            return;
        }
}

template <typename Entries, typename Key>
void move(Entries& used, Entries& reserved, PortRegistry::Owner owner, const Key& from, const Key& to)
{
    // With P in use and Q reserved, moving from P to Q leaves just Q, in use. An empty `from`
    // removes nothing, because empty keys are not entered; an empty `to` only gives up P.
    removeFirst(used, from, owner);
    if (!isEmptyKey(to))
        used.append({to, owner});
    removeFirst(reserved, to, owner);
}

template <typename Entries>
bool anyOther(const Entries& entries, PortRegistry::Owner owner)
{
    for (const auto& entry : entries)
        if (entry.second != owner)
            return true;
    return false;
}

} // namespace

PortRegistry& PortRegistry::process()
{
    static PortRegistry registry;
    return registry;
}

bool PortRegistry::takenByOthers(const QUuid& port, Owner owner) const
{
    std::lock_guard lock(m_mutex);
    // An owner's own entries do not count, so it can select again a port it already holds or has
    // reserved.
    return heldByOther(m_usingMIDI, port, owner) || heldByOther(m_reservedMIDI, port, owner);
}

bool PortRegistry::takenByOthers(const QString& identifier, Owner owner) const
{
    std::lock_guard lock(m_mutex);
    return heldByOther(m_usingVSTMIDI, identifier, owner) || heldByOther(m_reservedVSTMIDI, identifier, owner);
}

bool PortRegistry::heldByOthers(Owner owner) const
{
    std::lock_guard lock(m_mutex);
    return anyOther(m_usingMIDI, owner) || anyOther(m_reservedMIDI, owner) || anyOther(m_usingVSTMIDI, owner)
        || anyOther(m_reservedVSTMIDI, owner);
}

void PortRegistry::select(Owner owner, const QUuid& from, const QUuid& to)
{
    std::lock_guard lock(m_mutex);
    move(m_usingMIDI, m_reservedMIDI, owner, from, to);
}

void PortRegistry::select(Owner owner, const QString& from, const QString& to)
{
    std::lock_guard lock(m_mutex);
    move(m_usingVSTMIDI, m_reservedVSTMIDI, owner, from, to);
}

void PortRegistry::reserve(Owner owner, const QUuid& port)
{
    std::lock_guard lock(m_mutex);
    if (!port.isNull())
        m_reservedMIDI.append({port, owner});
}

void PortRegistry::reserve(Owner owner, const QString& identifier)
{
    std::lock_guard lock(m_mutex);
    if (!identifier.isEmpty())
        m_reservedVSTMIDI.append({identifier, owner});
}

void PortRegistry::release(Owner owner)
{
    std::lock_guard lock(m_mutex);
    const auto mine = [owner](const auto& entry) { return entry.second == owner; };
    // Clears only the entries in use; the owner's reservations stay listed and still count as
    // taken for others.
    m_usingMIDI.removeIf(mine);
    m_usingVSTMIDI.removeIf(mine);
}

} // namespace Console_vst_kelta_keltb
