/*
 * Carries values and notes from the pushing thread to one worker thread, which calls the bridge.
 * push queues an item, counts it in m_pushed and bumps m_wake; run drains the queue, counts in
 * m_handled and sleeps on m_wake. waitHandled compares the two counts.
 */
#include "vst/plugin/BridgeFeed.h"

namespace VstPlugin_vst_kelta_keltb {

BridgeFeed::BridgeFeed(std::size_t capacity)
    : m_queue(capacity), m_reserve(m_queue.capacity() / 4), m_thread([this](std::stop_token stop) { run(stop); })
{
}

BridgeFeed::~BridgeFeed()
{
    m_thread.request_stop();
    // run may be asleep in m_wake.wait, which a stop request alone does not end; the changed count
    // does.
    m_wake.fetch_add(1, std::memory_order_release);
    m_wake.notify_one();
}

bool BridgeFeed::push(const Item& item, bool mayUseReserve)
{
    // With a capacity of 1024 the reserve is 256: at 768 queued items 768 + 256 >= 1024, and only
    // note-offs still enter.
    if (!mayUseReserve && m_queue.size() + m_reserve >= m_queue.capacity())
        return false;
    if (!m_queue.push(item))
        return false;
    m_pushed.fetch_add(1, std::memory_order_release);
    m_wake.fetch_add(1, std::memory_order_release);
    m_wake.notify_one();
    return true;
}

bool BridgeFeed::pushValue(std::uint32_t paramId, double normalized, std::uint64_t order)
{
    if (push(Item{Item::kValue, {}, paramId, normalized, order}, false))
        return true;
    m_droppedValues.fetch_add(1, std::memory_order_relaxed);
    return false;
}

bool BridgeFeed::pushNote(std::uint8_t status, std::uint8_t pitch, std::uint8_t velocity)
{
    // MIDI also ends a note with a note-on of velocity 0, so 0x93 with velocity 0 may use the
    // reserve.
    bool const noteOff = (status & 0xF0) == 0x80 || velocity == 0;
    if (push(Item{Item::kNote, {status, pitch, velocity}, 0, 0.0, 0}, noteOff))
        return true;
    (noteOff ? m_droppedNoteOffs : m_droppedNoteOns).fetch_add(1, std::memory_order_relaxed);
    return false;
}

BridgeFeed::Drops BridgeFeed::drops() const
{
    return {m_droppedNoteOns.load(std::memory_order_relaxed), m_droppedNoteOffs.load(std::memory_order_relaxed),
            m_droppedValues.load(std::memory_order_relaxed)};
}

bool BridgeFeed::waitHandled(std::chrono::milliseconds most)
{
    std::uint64_t const pushed = m_pushed.load(std::memory_order_acquire);
    std::unique_lock lock(m_handedLock);
    return m_handedOn.wait_for(lock, most, [&] { return handled() >= pushed; });
}

void BridgeFeed::run(std::stop_token stop)
{
    // Read before each drain: a push after the last pop has changed m_wake by then, so the wait
    // returns at once.
    std::uint32_t seen = m_wake.load(std::memory_order_acquire);
    while (!stop.stop_requested()) {
        while (auto item = m_queue.pop()) {
            BridgeTokens::process().withBridge(m_token.load(std::memory_order_acquire), [&](Bridge& bridge) {
                if (item->kind == Item::kValue)
                    bridge.setVSTValue(item->paramId, item->value, item->order);
                else
                    bridge.sendNoteData(item->bytes, 3);
            });
            m_handled.fetch_add(1, std::memory_order_release);
        }
        {
            // Taking the lock once keeps the notify from falling between a waiter's test of the
            // count and its sleep.
            std::lock_guard guard(m_handedLock);
        }
        m_handedOn.notify_all();
        m_wake.wait(seen, std::memory_order_acquire);
        seen = m_wake.load(std::memory_order_acquire);
    }
}

} // namespace VstPlugin_vst_kelta_keltb
