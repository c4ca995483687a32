#pragma once

#include "framework/memapi/IMemAPI.h"
#include "memapi_export.h"

#include <QtGlobal>

#include <atomic>

namespace MemAPI_vst_kelta_keltb {

// Operation codes of a proxy's process(data, operation, extra).
enum ProxyOperation {
    kProcessModelChanged = 0, // show the model's value, do not write it back; data null
    kProcessReset = 1,        // reset to the default value; data null
    kProcessPaste = 2,        // data: QDataStream* to read one parameter-info record from
    kProcessCopy = 3,         // data: QDataStream* to write one record to
    kProcessAltReset = 4,     // reset to the alternative default value; data null
};

// The base of every memory-API proxy. Not a QObject itself: every concrete
// proxy also derives from QObject (or a widget class) and declares
// process(const quint8*,int,quint32) as a Qt slot, which the observer
// registry connects to the id's trigger signal.
class MEMAPI_EXPORT TMemProxyBasic_vst_kelta_keltb {
public:
    virtual ~TMemProxyBasic_vst_kelta_keltb() = default;
    virtual void process(const quint8* data, int operation, quint32 extra) = 0;
    virtual bool autoUndoDisabled() const { return false; }

    IMemAPI* m_memapi = nullptr;         // set by the server assignment; null while unbound
    std::atomic<int> m_pendingEvents{0}; // posted observer events not yet delivered
    bool m_bound = false;                // a server assignment matched the address
    bool m_filterInstalled = false;      // the memory API's Qt object filters the widget's events
};

} // namespace MemAPI_vst_kelta_keltb
