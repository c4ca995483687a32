#pragma once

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
};

} // namespace GenericEditor_vst_kelta_keltb
