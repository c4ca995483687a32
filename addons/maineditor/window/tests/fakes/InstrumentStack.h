#pragma once

// The real memory API stack of the instrument for the main editor's tests,
// with a host connection of a chosen kind.

#include "console/host/VstIVstConnect.h"
#include "console/host/tests/RecordingVstConnect.h"
#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/ComInterfaces.h"

#include <memory>

namespace MainEditorTest {

struct ReleaseInstrument {
    void operator()(J7RIMemAPI_vst_kelta_keltb* memapi) const
    {
        if (memapi != nullptr)
            memapi->Release();
    }
};

// A memory API whose host is of the given kind (0 integration, 1
// standalone, 2 other); released when the stack goes.
class InstrumentStack {
public:
    explicit InstrumentStack(int hostType = VstIVstConnect_vst_kelta_keltb::kOtherHost)
        : memapi(new J7RIMemAPI_vst_kelta_keltb(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false))
    {
        host.hostType = hostType;
        memapi->MAPI_setVSTConnectInterface(&host);
    }
    ~InstrumentStack() { memapi->MAPI_setVSTConnectInterface(nullptr); }

    int value(short element, short param, short channel = 0) const
    {
        return memapi->MAPI_getIndParam(element, param, channel, false);
    }
    void set(short element, short param, short channel, int value)
    {
        memapi->MAPI_setIndParam(element, param, channel, value, memapi->MAPI_dirtyAllFlags(),
                                 MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }

    RecordingVstConnect host;
    std::unique_ptr<J7RIMemAPI_vst_kelta_keltb, ReleaseInstrument> memapi;
};

} // namespace MainEditorTest
