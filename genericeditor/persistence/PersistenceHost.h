#pragma once

namespace MemAPI_vst_kelta_keltb {
class IMemAPI;
class IUnknown;
} // namespace MemAPI_vst_kelta_keltb

namespace GenericEditor_vst_kelta_keltb {

// What the persistence needs of its document.
class PersistenceHost {
public:
    // Null before the document is connected.
    virtual MemAPI_vst_kelta_keltb::IMemAPI* memoryApi() const = 0;
    virtual bool hasWindowManager() const = 0;
    virtual bool documentDirty() const = 0;
    virtual void setDocumentDirty(bool dirty) = 0;
    // The document, whose reference a posted load holds.
    virtual MemAPI_vst_kelta_keltb::IUnknown* document() = 0;

protected:
    ~PersistenceHost() = default;
};

} // namespace GenericEditor_vst_kelta_keltb
