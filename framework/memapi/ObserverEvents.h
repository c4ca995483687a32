#pragma once

#include "framework/memapi/IMemAPI.h"
#include "memapi_export.h"

#include <QObject>
#include <QPointer>

namespace MemAPI_vst_kelta_keltb {

// Made for one posted observer event: the proxy's QObject side, guarded so
// that a proxy destroyed before delivery is skipped, and the proxy's
// memory API at posting time.
class MEMAPI_EXPORT W_Guard_vst_kelta_keltb : public QObject {
    Q_OBJECT
public:
    W_Guard_vst_kelta_keltb(QObject* target, IMemAPI* memapi) : m_target(target), m_memapi(memapi) {}

    QPointer<QObject> m_target;
    IMemAPI* m_memapi;
};
using W_Guard = W_Guard_vst_kelta_keltb;

// Posts a deferred process(null, 0, 0) of the proxy to the GUI thread,
// unless the memory API is closing down or the proxy already has one
// undelivered: the delivery reads the current value, so one event absorbs
// every change before it. Any thread; answers 0.
MEMAPI_EXPORT int MAPI_postObserverEvent(IMemAPI* memapi, TMemProxyBasic* proxy);

// The posted event's callback on the GUI thread: calls the guarded proxy
// when it still exists, then deletes the guard.
MEMAPI_EXPORT void process_bridge(QObject* guard);

} // namespace MemAPI_vst_kelta_keltb
