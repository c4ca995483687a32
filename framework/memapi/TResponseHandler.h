#pragma once

#include "framework/memapi/IMemAPI.h"
#include "framework/memapi/MemAPIResults.h"
#include "memapi_export.h"

#include <QObject>

#include <condition_variable>
#include <mutex>

namespace MemAPI_vst_kelta_keltb {

// Waits for the instrument's answer to one message. Made on the thread that
// will wait, which holds the handler's mutex from construction on (except
// while it waits); it registers with the memory API as the receiver of
// parameter-change replies until wait() ends. Used for one wait().
class MEMAPI_EXPORT TResponseHandler : public QObject {
    Q_OBJECT
public:
    explicit TResponseHandler(IMemAPI& memapi);
    ~TResponseHandler() override;

    // From the thread that receives the reply: stores the code and wakes the waiter.
    void msgReceived(int code);

    // Sends the message (when length > 0) and waits at most timeoutMs (-1:
    // without limit). Answers the delivered code when it is not 0, else 0
    // when woken, MemAPI_TimeOut when the time ran out or nothing arrived,
    // or the send's own failure code.
    virtual int wait(const void* message, int length, int timeoutMs);
    // Hooks for handlers that recognise their reply.
    virtual bool match(const unsigned char* message, int length);
    virtual bool match(short element, short param, short channel);

private:
    IMemAPI* m_memapi;
    int m_result = MemAPI_TimeOut;
    std::condition_variable m_wakeCondition;
    std::mutex m_mutex;
    bool m_locked = true;
};

} // namespace MemAPI_vst_kelta_keltb
