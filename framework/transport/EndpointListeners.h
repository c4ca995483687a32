#pragma once

#include <QMutex>

#include <functional>
#include <map>

namespace Transport_vst_kelta_keltb {

// The hot-plug listeners of one MIDI service. notify() calls them outside the
// lock, so a listener may connect or disconnect ports.
class EndpointListeners {
public:
    int add(std::function<void()> changed)
    {
        QMutexLocker lock(&m_mutex);
        m_listeners.emplace(++m_lastId, std::move(changed));
        return m_lastId;
    }

    void remove(int id)
    {
        QMutexLocker lock(&m_mutex);
        m_listeners.erase(id);
    }

    bool empty() const
    {
        QMutexLocker lock(&m_mutex);
        return m_listeners.empty();
    }

    void notify() const
    {
        std::map<int, std::function<void()>> listeners;
        {
            QMutexLocker lock(&m_mutex);
            listeners = m_listeners;
        }
        for (const auto& [id, changed] : listeners)
            changed();
    }

private:
    mutable QMutex m_mutex;
    std::map<int, std::function<void()>> m_listeners;
    int m_lastId = 0;
};

} // namespace Transport_vst_kelta_keltb
