/*
 * Keeps a two-way link between broadcasters and listeners and passes value changes and messages
 * across it. Either side may start or end a link: it changes its own list first and then calls the
 * other side, whose call back finds the work done and returns false. Telling walks a copy of the
 * list and checks an entry again before using it.
 */
#include "addons/effects/wlib/gui/Broadcaster.h"

#include <algorithm>

namespace WLib_vst_kelta_keltb {

namespace {

template <typename T> bool contains(const std::vector<T*>& list, const T* item)
{
    return item != nullptr && std::find(list.begin(), list.end(), item) != list.end();
}

template <typename T> bool erase(std::vector<T*>& list, T* item)
{
    auto const found = std::find(list.begin(), list.end(), item);
    if (item == nullptr || found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace

WBroadcaster::~WBroadcaster()
{
    // RemoveListener erases the entry at the back, so the list shrinks on each pass, and it also
    // takes this object out of that listener's own list.
    while (!m_listeners.empty())
        RemoveListener(m_listeners.back());
}

bool WBroadcaster::AddListener(WListener* listener)
{
    if (listener == nullptr || HasListener(listener))
        return false;
    m_listeners.push_back(listener);
    // The entry must be in the list before this call: AddBroadcaster calls AddListener back, and
    // HasListener has to stop it there, or the two would call each other without end.
    listener->AddBroadcaster(this);
    return true;
}

bool WBroadcaster::RemoveListener(WListener* listener)
{
    if (!erase(m_listeners, listener))
        return false;
    listener->RemoveBroadcaster(this);
    return true;
}

bool WBroadcaster::HasListener(const WListener* listener) const { return contains(m_listeners, listener); }

template <typename Tell> void WBroadcaster::tellListeners(Tell tell)
{
    if (!m_broadcasting)
        return;
    // A listener may leave the list while it is told: walk a copy.
    std::vector<WListener*> const listeners = m_listeners;
    for (WListener* listener : listeners) {
        // A listener removed or destroyed by an earlier one fails HasListener, which compares
        // pointers without following them. One added during the walk is not in the copy and misses
        // this broadcast.
        if (HasListener(listener) && listener->IsListening())
            tell(listener);
    }
}

void WBroadcaster::BroadcastValueChanged(long id, float value)
{
    tellListeners([&](WListener* listener) { listener->ListenToValueChanged(id, value); });
}

void WBroadcaster::BroadcastMessage(long message, void* data)
{
    tellListeners([&](WListener* listener) { listener->ListenToMessage(message, data); });
}

WListener::~WListener()
{
    while (!m_broadcasters.empty())
        RemoveBroadcaster(m_broadcasters.back());
}

bool WListener::AddBroadcaster(WBroadcaster* broadcaster)
{
    if (broadcaster == nullptr || HasBroadcaster(broadcaster))
        return false;
    m_broadcasters.push_back(broadcaster);
    broadcaster->AddListener(this);
    return true;
}

bool WListener::RemoveBroadcaster(WBroadcaster* broadcaster)
{
    if (!erase(m_broadcasters, broadcaster))
        return false;
    broadcaster->RemoveListener(this);
    return true;
}

bool WListener::HasBroadcaster(const WBroadcaster* broadcaster) const { return contains(m_broadcasters, broadcaster); }

} // namespace WLib_vst_kelta_keltb
