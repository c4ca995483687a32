#pragma once

#include "framework/transport/MidiDriver.h"

#include <QMutex>

#include <atomic>
#include <functional>
#include <map>
#include <thread>

namespace Transport_vst_kelta_keltb {

// The hot-plug listeners of one MIDI service. notify() calls them outside
// the list's lock, so a listener may connect or disconnect ports; remove()
// waits for a notice in progress, so a removed listener is never called
// again and its owner may go.
class EndpointListeners {
public:
    int add(EndpointsListener changed)
    {
        QMutexLocker lock(&m_mutex);
        m_listeners.emplace(++m_lastId, std::move(changed));
        return m_lastId;
    }

    void remove(int id)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_listeners.erase(id);
        }
        if (m_notifying != std::this_thread::get_id())
            QMutexLocker calling(&m_calling);
    }

    // Answers whether a listener wants to be told again.
    bool notify() const
    {
        QMutexLocker calling(&m_calling);
        m_notifying = std::this_thread::get_id();
        std::map<int, EndpointsListener> listeners;
        {
            QMutexLocker lock(&m_mutex);
            listeners = m_listeners;
        }
        bool again = false;
        for (const auto& [id, changed] : listeners)
            if (stillListening(id))
                again = changed() || again;
        m_notifying = std::thread::id();
        return again;
    }

private:
    bool stillListening(int id) const
    {
        QMutexLocker lock(&m_mutex);
        return m_listeners.count(id) != 0;
    }

    mutable QMutex m_mutex;
    mutable QMutex m_calling; // held while listeners are called
    mutable std::atomic<std::thread::id> m_notifying{};
    std::map<int, EndpointsListener> m_listeners;
    int m_lastId = 0;
};

} // namespace Transport_vst_kelta_keltb
