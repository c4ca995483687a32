#pragma once

#include <vector>

namespace WLib_vst_kelta_keltb {

class WListener;

// Tells its listeners (not owned) of value changes and messages. The lists
// of both sides stay symmetric: each side adds and removes itself on the
// other, and a destroyed side leaves every list it was in.
class WBroadcaster {
public:
    WBroadcaster() = default;
    WBroadcaster(const WBroadcaster&) = delete;
    WBroadcaster& operator=(const WBroadcaster&) = delete;
    virtual ~WBroadcaster();

    virtual bool AddListener(WListener* listener);
    virtual bool RemoveListener(WListener* listener);
    virtual bool HasListener(const WListener* listener) const;
    virtual void SetBroadcasting(bool on) { m_broadcasting = on; }
    virtual bool IsBroadcasting() const { return m_broadcasting; }
    // To every listening listener, in order, while broadcasting is on.
    virtual void BroadcastValueChanged(long id, float value);
    virtual void BroadcastMessage(long message, void* data);

private:
    template <typename Tell> void tellListeners(Tell tell);

    std::vector<WListener*> m_listeners;
    bool m_broadcasting = true;
};

class WListener {
public:
    WListener() = default;
    WListener(const WListener&) = delete;
    WListener& operator=(const WListener&) = delete;
    virtual ~WListener();

    virtual bool AddBroadcaster(WBroadcaster* broadcaster);
    virtual bool RemoveBroadcaster(WBroadcaster* broadcaster);
    virtual bool HasBroadcaster(const WBroadcaster* broadcaster) const;
    virtual void SetListening(bool on) { m_listening = on; }
    virtual bool IsListening() const { return m_listening; }
    virtual void ListenToValueChanged(long, float) {}
    virtual void ListenToMessage(long, void*) {}

private:
    std::vector<WBroadcaster*> m_broadcasters;
    bool m_listening = true;
};

// Keeps a broadcaster's flag (optionally switched) for the life of a block.
class WBroadcastingStateSt {
public:
    explicit WBroadcastingStateSt(WBroadcaster* broadcaster)
        : m_broadcaster(broadcaster), m_saved(broadcaster->IsBroadcasting())
    {
    }
    WBroadcastingStateSt(WBroadcaster* broadcaster, bool on) : WBroadcastingStateSt(broadcaster)
    {
        broadcaster->SetBroadcasting(on);
    }
    WBroadcastingStateSt(const WBroadcastingStateSt&) = delete;
    WBroadcastingStateSt& operator=(const WBroadcastingStateSt&) = delete;
    ~WBroadcastingStateSt() { m_broadcaster->SetBroadcasting(m_saved); }

private:
    WBroadcaster* m_broadcaster;
    bool m_saved;
};

// Keeps a listener's flag (optionally switched) for the life of a block.
class WListeningStateSt {
public:
    explicit WListeningStateSt(WListener* listener) : m_listener(listener), m_saved(listener->IsListening()) {}
    WListeningStateSt(WListener* listener, bool on) : WListeningStateSt(listener) { listener->SetListening(on); }
    WListeningStateSt(const WListeningStateSt&) = delete;
    WListeningStateSt& operator=(const WListeningStateSt&) = delete;
    ~WListeningStateSt() { m_listener->SetListening(m_saved); }

private:
    WListener* m_listener;
    bool m_saved;
};

} // namespace WLib_vst_kelta_keltb
