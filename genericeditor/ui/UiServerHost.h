#pragma once

#include <vector>

namespace MemAPI_vst_kelta_keltb {
class IMemAPI;
class IUnknown;
} // namespace MemAPI_vst_kelta_keltb

namespace GenericEditor_vst_kelta_keltb {

struct TAddOnDescriptor;

// What the window manager needs of its document. Every call comes on the
// GUI thread.
class UiServerHost {
public:
    // The memory API; null before the document is connected.
    virtual MemAPI_vst_kelta_keltb::IMemAPI* memoryApi() const = 0;
    // The loaded add-ons in load order; the list stays the same until the
    // document's teardown.
    virtual std::vector<TAddOnDescriptor*> addOns() const = 0;
    // The document's busy mark: set while a host call or a reopening runs.
    virtual void setBusy(bool busy) = 0;
    // Set until saved windows are first reopened.
    virtual bool firstShow() const = 0;
    virtual void clearFirstShow() = 0;
    // Has every MIDI port proxy read the system's ports again; false without document.
    virtual bool updatePortInformationForAll() = 0;
    // Selects on proxy 0 the ports the preferences name.
    virtual void selectStoredPorts() = 0;
    // GP_uiEvent(code) of every add-on.
    virtual void notifyAddOns(unsigned int code) = 0;
    // The document itself.
    virtual MemAPI_vst_kelta_keltb::IUnknown* document() = 0;

protected:
    ~UiServerHost() = default;
};

} // namespace GenericEditor_vst_kelta_keltb
