#pragma once

namespace MemAPI_vst_kelta_keltb {
class IMemAPI;
class IUnknown;
} // namespace MemAPI_vst_kelta_keltb

namespace GenericEditor_vst_kelta_keltb {

class ShellMidiPort;

// What the auxiliary components need of their document.
class AuxiliaryHost {
public:
    // Null before the document is connected.
    virtual MemAPI_vst_kelta_keltb::IMemAPI* memoryApi() const = 0;
    // The proxy of a port index; null out of range.
    virtual ShellMidiPort* inputOutput(int index) = 0;
    // The document, whose reference a posted port refresh holds.
    virtual MemAPI_vst_kelta_keltb::IUnknown* document() = 0;

protected:
    ~AuxiliaryHost() = default;
};

} // namespace GenericEditor_vst_kelta_keltb
