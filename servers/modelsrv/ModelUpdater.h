#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace ModelSrv_vst_kelta_keltb {

class ModelPart;

// The value notification of an updater: every updater of numbers implements
// it; for other value types it is empty unless overridden.
template <typename T, bool = std::is_arithmetic_v<T>> class ModelValueUpdater {
public:
    virtual ~ModelValueUpdater() = default;
    virtual void update(ModelPart* part, T const& value, uint16_t idx) = 0;
};

template <typename T> class ModelValueUpdater<T, false> {
public:
    virtual ~ModelValueUpdater() = default;
    virtual void update(ModelPart*, T const&, uint16_t) {}
};

// The element indexes whose changes an updater subscribed to a part is told
// of: every index, or a few given ones. No given index, or more than
// kMaxIndexes, watch every index.
class WatchedIndexes {
public:
    static constexpr std::size_t kMaxIndexes = 4;

    WatchedIndexes() = default;
    WatchedIndexes(std::initializer_list<uint16_t> indexes)
    {
        if (indexes.size() == 0 || indexes.size() > kMaxIndexes)
            return;
        // Slots past the given indexes repeat the first: a test compares
        // every slot, with no loop.
        m_indexes.fill(*indexes.begin());
        std::copy(indexes.begin(), indexes.end(), m_indexes.begin());
    }

    bool holds(uint16_t index) const
    {
        static_assert(kMaxIndexes == 4);
        return m_indexes[0] == kEvery || ((m_indexes[0] == index) | (m_indexes[1] == index) |
                                          (m_indexes[2] == index) | (m_indexes[3] == index));
    }

private:
    // In the first slot, marks every index: no element has this index.
    static constexpr uint16_t kEvery = 0xFFFF;

    std::array<uint16_t, kMaxIndexes> m_indexes{kEvery, kEvery, kEvery, kEvery};
};

// Learns of the changes of the part it is registered on. Values passed in
// are only valid during the call.
//
// Ownership and destruction order, for every updater and update manager:
// - An updater handed to ModelUpdateManager::subscribe() belongs to that
//   manager while it is listed: unsubscribe(updater, true), unsubscribe(nullptr,
//   true) and the manager's destruction delete the updaters still listed.
// - An updater its builder keeps (a model server's TriggerUpdater) is withdrawn
//   with unsubscribe(updater, false), which TriggerUpdater does when destroyed,
//   and so must go before the parts it watches: an owner destroys its updaters
//   first, then the trees.
template <typename T> class ModelUpdater : public ModelValueUpdater<T> {
public:
    using ModelValueUpdater<T>::update;
    virtual void update(ModelPart*, char const*, uint16_t) {}
    virtual void initialize(ModelPart*) {}
    virtual void postIncrease(ModelPart*, uint16_t) {}
    virtual void preDecrease(ModelPart*, uint16_t) {}
};

} // namespace ModelSrv_vst_kelta_keltb
