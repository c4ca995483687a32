#pragma once

#include "vst/plugin/BoundedQueue.h"
#include "vst/plugin/BridgeTokens.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cstdint>
#include <thread>

namespace VstPlugin_vst_kelta_keltb {

// Host automation and host notes on their way from the audio thread to the
// bridge. The audio thread only pushes into a bounded queue without locks
// and wakes the feed's own thread, which makes the bridge calls (those take
// the memory API's lock, which the audio thread must never wait for).
//
// When the queue fills, note-ons and parameter values are refused first: the
// last quarter of the queue takes note-offs only, so a held note still ends.
// Refusals are counted by kind.
class BridgeFeed {
public:
    struct Drops {
        std::uint64_t noteOns = 0;
        std::uint64_t noteOffs = 0;
        std::uint64_t values = 0;
    };

    explicit BridgeFeed(std::size_t capacity = 1024);
    ~BridgeFeed();

    // Which bridge the feed calls; 0 for none (what arrives is dropped).
    void setToken(BridgeTokens::Token token) { m_token.store(token, std::memory_order_release); }

    // Audio thread. False when refused. order: the value's arrival (ArrivalOrder).
    bool pushValue(std::uint32_t paramId, double normalized, std::uint64_t order);
    bool pushNote(std::uint8_t status, std::uint8_t pitch, std::uint8_t velocity);

    Drops drops() const;
    // Items handed on (or dropped for want of a bridge) by the feed's thread.
    std::uint64_t handled() const { return m_handled.load(std::memory_order_acquire); }
    // Waits, at most that long, until every item pushed before the call is
    // handed on (a save then finds the values of every block run so far);
    // false when the time ran out. Not on the audio thread.
    bool waitHandled(std::chrono::milliseconds most);

private:
    struct Item {
        enum Kind : std::uint8_t { kValue, kNote } kind;
        std::uint8_t bytes[3];
        std::uint32_t paramId;
        double value;
        std::uint64_t order;
    };
    bool push(const Item& item, bool mayUseReserve);
    void run(std::stop_token stop);

    BoundedQueue<Item> m_queue;
    std::size_t const m_reserve;
    std::atomic<BridgeTokens::Token> m_token{0};
    std::atomic<std::uint32_t> m_wake{0};
    std::atomic<std::uint64_t> m_pushed{0};
    std::atomic<std::uint64_t> m_handled{0};
    std::mutex m_handedLock; // with m_handedOn, for waitHandled only
    std::condition_variable m_handedOn;
    std::atomic<std::uint64_t> m_droppedNoteOns{0};
    std::atomic<std::uint64_t> m_droppedNoteOffs{0};
    std::atomic<std::uint64_t> m_droppedValues{0};
    std::jthread m_thread; // last: it stops and joins before the queue goes
};

} // namespace VstPlugin_vst_kelta_keltb
