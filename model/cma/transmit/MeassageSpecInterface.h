#pragma once

#include "model/cma/transmit/SysExAddressTable.h"
#include "model/cma/transmit/SysExMessageBuffer.h"
#include "model/cma/transmit/TransmitHub.h"

#include <cstdint>

namespace ModelSrv_vst_kelta_keltb {
class ModelPart;
}

namespace CMA_vst_kelta_keltb {

// Writes value as `count` 7-bit data groups. A value wider than its groups
// is refused (reported, nothing written) rather than cut: false.
ORV_CMA_EXPORT bool writeSysExData(SysExMessageBuffer& message, uint32_t value, uint8_t count);
// Whether value fits `count` 7-bit data groups; a value that does not is
// reported, as writeSysExData() reports it.
ORV_CMA_EXPORT bool sysExDataFits(uint32_t value, uint8_t count);

// Everything the send road asks about one leaf's parameters: whether and
// where a parameter goes in a general state, and its data bytes. An updater
// calls init() with the changed leaf first, so that an interface can take a
// part, zone or element number (midNumber) or a voice type from it.
template <typename T> class MeassageSpecInterface {
public:
    using ModelPart = ModelSrv_vst_kelta_keltb::ModelPart;

    virtual ~MeassageSpecInterface() = default;

    virtual uint16_t parameterSum() = 0;
    virtual void init(ModelPart*, uint32_t) {}
    virtual bool isCommandToModeExists(uint32_t state) = 0;
    // The parameter's entry when it is sent in this state, else null.
    virtual const SysExAddress* sentAddress(uint32_t state, uint16_t index)
    {
        return isCommandToModeExists(state) ? address(state, index) : nullptr;
    }
    bool isCommandToParameterExists(uint32_t state, uint16_t index) { return sentAddress(state, index) != nullptr; }
    // The parameter's entry, or null when it is not sent in this state.
    virtual const SysExAddress* address(uint32_t state, uint16_t index) = 0;
    // What goes on the entry's mid byte: the number of the part, zone or
    // element that the interface's init() took, or nothing.
    virtual uint8_t midNumber(uint16_t) { return 0; }
    // The value as it goes out (packing sibling parameters, splitting nibbles).
    virtual uint32_t convertValue(ModelPart*, uint32_t, uint16_t, T value) { return value; }
};

inline const SysExAddress* sentEntry(const SysExAddress& entry)
{
    return entry.sent ? &entry : nullptr;
}

// One table, sent in every state.
template <typename T, uint16_t N, const SysExAddressTable<N>& Table>
class MIDIMeassageSpecInterface : public MeassageSpecInterface<T> {
public:
    uint16_t parameterSum() override { return N; }
    bool isCommandToModeExists(uint32_t) override { return true; }
    const SysExAddress* sentAddress(uint32_t state, uint16_t index) override
    {
        return index < N ? MeassageSpecInterface<T>::sentAddress(state, index) : nullptr;
    }
    const SysExAddress* address(uint32_t, uint16_t index) override { return sentEntry(Table[index]); }
};

// A performance and a multi table, sent in those two states only.
template <typename T, uint16_t N, const SysExAddressTable<N>& Perf, const SysExAddressTable<N>& Multi>
class CommonParamsSysExSpecIFaceTableForMultiMode : public MeassageSpecInterface<T> {
public:
    uint16_t parameterSum() override { return N; }
    bool isCommandToModeExists(uint32_t state) override
    {
        return state == StateTyp_GeneralPerformance || state == StateTyp_GeneralMulti;
    }
    const SysExAddress* address(uint32_t state, uint16_t index) override
    {
        if (state == StateTyp_GeneralPerformance)
            return sentEntry(Perf[index]);
        if (state == StateTyp_GeneralMulti)
            return sentEntry(Multi[index]);
        return nullptr;
    }
};

} // namespace CMA_vst_kelta_keltb
