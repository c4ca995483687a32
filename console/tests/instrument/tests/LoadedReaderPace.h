#pragma once

#include "console/midi/SysExMessages.h"

#include <QByteArray>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>

namespace InstrumentSimTest {

// The pace of a shell proxy's reader on a loaded machine, on demand: once
// a delivery that holds an acknowledge was handed to the memory API, the
// transport's thread waits until the editor sent its next message (or a
// short while passed, when it sends none), as the editor's receive thread
// runs first on cores the transport's thread waits for. So whatever the
// editor does on an acknowledge is done before the next delivery is
// handed over, every time.
class LoadedReaderPace {
public:
    static constexpr std::chrono::milliseconds kLongestHold{50};

    void holdAfterAcknowledges(bool hold)
    {
        std::lock_guard lock(m_mutex);
        m_hold = hold;
    }
    // The editor sends a message.
    void editorSends()
    {
        std::lock_guard lock(m_mutex);
        ++m_sent;
        m_changed.notify_all();
    }
    // Hands the delivery over (`handOver`), then holds as told.
    template <typename HandOver> void deliver(std::span<const QByteArray> messages, HandOver handOver)
    {
        std::uint64_t sentBefore = 0;
        {
            std::lock_guard lock(m_mutex);
            sentBefore = m_sent;
        }
        handOver();
        const bool acknowledge = std::any_of(messages.begin(), messages.end(), [](const QByteArray& message) {
            return J7REditorMidi_vst_kelta_keltb::CAcknowledge::isAcknowledge(
                int(message.size()), reinterpret_cast<const unsigned char*>(message.constData()));
        });
        std::unique_lock lock(m_mutex);
        if (m_hold && acknowledge)
            m_changed.wait_for(lock, kLongestHold, [&] { return m_sent > sentBefore; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_hold = false;
    std::uint64_t m_sent = 0;
};

} // namespace InstrumentSimTest
