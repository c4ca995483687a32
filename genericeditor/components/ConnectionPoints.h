#pragma once

#include "framework/memapi/ComInterfaces.h"

#include "genericeditor_export.h"

namespace GenericEditor_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::CFUUIDBytes;
using MemAPI_vst_kelta_keltb::IUnknown;

// One outgoing interface of a host object: sinks advised on it hear its
// notices until unadvised by the cookie they were given.
class IConnectionPoint : public IUnknown {
public:
    // A negative result is a failure; *cookie names the connection.
    virtual int Advise(IUnknown* sink, unsigned int* cookie) = 0;
    virtual int Unadvise(unsigned int cookie) = 0;

protected:
    ~IConnectionPoint() = default;
};

// A host object's outgoing interfaces, asked for by their ids
// (ShellId::ConnectionPointContainer).
class IConnectionPointContainer : public IUnknown {
public:
    // A negative result or a null *point: no such connection point. The
    // point comes with a reference for the caller.
    virtual int FindConnectionPoint(CFUUIDBytes iid, IConnectionPoint** point) = 0;

protected:
    ~IConnectionPointContainer() = default;
};

// Advises sink on source's connection point iid; true on success, with the
// connection's cookie. keep false: the point's own reference on the sink is
// given back, so the sink's count is what it was before the call. A source
// without that point changes no reference. Runs on the caller's thread.
GENERICEDITOR_EXPORT bool ConnectionAdvise(IUnknown* source, CFUUIDBytes iid, IUnknown* sink, bool keep,
                                           unsigned int* cookie);
// Ends the connection of cookie on source's point iid; keep as for
// ConnectionAdvise, which it undoes.
GENERICEDITOR_EXPORT bool ConnectionUnadvise(IUnknown* source, CFUUIDBytes iid, IUnknown* sink, bool keep,
                                             unsigned int cookie);

} // namespace GenericEditor_vst_kelta_keltb
