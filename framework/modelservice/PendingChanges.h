#pragma once

#include "framework/memapi/IMemAPI.h"
#include "framework/modelservice/TMemLeafHash.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace ModelService_vst_kelta_keltb {

// The model changes queued for the observers, in delivery order: a leaf
// once, at its latest change; an inside value's change (its address packed
// into an entry with no part) each time it comes. A leaf queued again
// leaves a gap at its earlier place. The entries and the places of the
// leaves keep their memory from one batch to the next (a leaf's place is
// its place in this batch while the entry there points back at it), so that a
// burst of changes queues without allocating once a burst of the same
// leaves has been queued; the places of more than kKeptPlaces leaves (a
// bulk's) are dropped once their batch is taken. Gaps are closed up when
// the entries would otherwise grow while at least half of them are gaps, so
// that a batch holds at most twice as many entries as it delivers.
//
// Not synchronised: the memory API's lock guards it. takeAll is not
// re-entered from its own fn.
class PendingChanges {
public:
    using TMemLeaf = MemAPI_vst_kelta_keltb::TMemLeaf;

    bool empty() const { return m_queued == 0; }

    void queueLeaf(const TMemLeaf& leaf)
    {
        std::size_t& place = m_places.try_emplace(leaf, m_entries.size()).first->second;
        if (place < m_entries.size() && m_entries[place].place == &place) {
            m_entries[place].queued = false;
            --m_queued;
        }
        // The place is taken after the append, which may close up the gaps.
        append({leaf, &place, true});
        place = m_entries.size() - 1;
    }

    void queueInside(const TMemLeaf& entry) { append({entry, nullptr, true}); }

    // Empties the queue, then calls fn(entry) for each entry it held, in
    // delivery order; what fn queues waits for the next batch.
    template <typename Fn> void takeAll(Fn&& fn)
    {
        m_taken.swap(m_entries);
        m_queued = 0;
        if (m_places.size() > kKeptPlaces)
            m_places.clear();
        for (const Entry& entry : m_taken)
            if (entry.queued)
                fn(entry.change);
        m_taken.clear();
    }

private:
    static constexpr std::size_t kKeptPlaces = 4096;

    struct Entry {
        TMemLeaf change;
        // The leaf's place in m_places; null for an inside value's change.
        std::size_t* place;
        // False for a gap.
        bool queued;
    };

    void append(const Entry& entry)
    {
        if (m_entries.size() == m_entries.capacity() && 2 * m_queued <= m_entries.size())
            closeGaps();
        m_entries.push_back(entry);
        ++m_queued;
    }

    // Moves the queued entries together, in order, and the leaves' places with them.
    void closeGaps()
    {
        std::size_t kept = 0;
        for (const Entry& entry : m_entries) {
            if (!entry.queued)
                continue;
            if (entry.place != nullptr)
                *entry.place = kept;
            m_entries[kept++] = entry;
        }
        m_entries.resize(kept);
    }

    // The current batch's entries.
    std::vector<Entry> m_entries;
    // The batch being delivered.
    std::vector<Entry> m_taken;
    // The leaves queued since the places were last dropped, each with its
    // place in the batch it was last queued in; the entries point at them.
    std::unordered_map<TMemLeaf, std::size_t, TMemLeafHash> m_places;
    std::size_t m_queued = 0;
};

} // namespace ModelService_vst_kelta_keltb
