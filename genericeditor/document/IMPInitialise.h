#pragma once

#include "framework/memapi/ComInterfaces.h"

namespace GenericEditor_vst_kelta_keltb {

// A generic host's asynchronous output, kept by the document while connected.
class IMPAsyncOutput : public MemAPI_vst_kelta_keltb::IUnknown {
protected:
    ~IMPAsyncOutput() = default;
};

enum _MPINITIALISE_MODE : int {};

// The document's interface (id ShellId::Document).
class IMPInitialise : public MemAPI_vst_kelta_keltb::IUnknown {
public:
    // Connects to a generic host: 0, 0x80000003 without host or
    // capabilities, 0x8000FFFF without factory, or the factory's refusal.
    virtual int MPConnect(MemAPI_vst_kelta_keltb::IUnknown* host, IMPAsyncOutput* output,
                          _MPINITIALISE_MODE mode, unsigned int flags, unsigned long* capabilities) = 0;
    virtual int MPDisconnect() = 0;
    virtual int createMemAPI() = 0;
    // The host bridge's connection: 0, or 0x80000008 without memory API.
    virtual int VST_MPConnect() = 0;

protected:
    ~IMPInitialise() = default;
};

} // namespace GenericEditor_vst_kelta_keltb
