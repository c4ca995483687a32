#pragma once

#include "framework/memapi/MemAPIResults.h"

namespace MemAPI_vst_kelta_keltb {
class IMemAPI;
}

namespace GenericEditor_vst_kelta_keltb {

// What the preferences need of their editor document.
class PreferencesDocument {
public:
    virtual ~PreferencesDocument() = default;
    // The document's memory API; null before it connects and after it disconnected.
    virtual MemAPI_vst_kelta_keltb::IMemAPI* memoryAPI() const = 0;
    // The generic host's client-information interface in *out, with a
    // reference for the caller: the host's answer; 0x80000008 and null
    // without a host, which is the case unless a generic host connected.
    virtual int hostClientInfo(void** out) const
    {
        *out = nullptr;
        return MemAPI_vst_kelta_keltb::MemAPI_Failure;
    }
};

} // namespace GenericEditor_vst_kelta_keltb
