#pragma once

#include "model/cma/transmit/MeassageSpecInterface.h"
#include "model/cma/transmit/NumberedSpecInterfaces.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

class VoiceParameterModel;

inline constexpr uint8_t VoiceType_Normal = 0;
inline constexpr uint8_t VoiceType_Drum = 1;

// The type of a voice (0 normal, 1 drum); a missing voice answers a type
// that no table serves.
ORV_CMA_EXPORT uint8_t voiceTypeOf(VoiceParameterModel* voice);

// Four tables: performance, multi, and, in the voice state, normal or drum
// voice by the type of the reference voice (the voice of the first part).
template <typename T, uint16_t N, const SysExAddressTable<N>& Perf, const SysExAddressTable<N>& Multi,
          const SysExAddressTable<N>& Normal, const SysExAddressTable<N>& Drum>
class CommonParamsSysExSpecIFaceTableForAllMode : public MeassageSpecInterface<T> {
public:
    using ModelPart = ModelSrv_vst_kelta_keltb::ModelPart;

    void setReferenceVoice(VoiceParameterModel* voice) { m_referenceVoice = voice; }

    uint16_t parameterSum() override { return N; }
    void init(ModelPart*, uint32_t state) override
    {
        m_voiceType = state == StateTyp_GeneralVoice ? voiceTypeOf(m_referenceVoice) : VoiceType_Normal;
    }
    bool isCommandToModeExists(uint32_t state) override
    {
        return state == StateTyp_GeneralPerformance || state == StateTyp_GeneralMulti ||
               (state == StateTyp_GeneralVoice && m_voiceType <= VoiceType_Drum);
    }
    const SysExAddress* address(uint32_t state, uint16_t index) override
    {
        switch (state) {
        case StateTyp_GeneralPerformance:
            return sentEntry(Perf[index]);
        case StateTyp_GeneralMulti:
            return sentEntry(Multi[index]);
        case StateTyp_GeneralVoice:
            if (m_voiceType == VoiceType_Normal)
                return sentEntry(Normal[index]);
            if (m_voiceType == VoiceType_Drum)
                return sentEntry(Drum[index]);
            return nullptr;
        default:
            return nullptr;
        }
    }

private:
    VoiceParameterModel* m_referenceVoice = nullptr;
    uint8_t m_voiceType = VoiceType_Normal;
};

// A part's parameters: in the performance and multi states the mid byte is
// the part's number (the node `Depth` levels above the leaf), except for
// the parameter `Common`, which lives in the common block; in the voice
// state the table's mid byte stays.
template <typename Base, int Depth = 1, int Common = -1> class PartNumberedMid : public Base {
public:
    using ModelPart = ModelSrv_vst_kelta_keltb::ModelPart;

    void init(ModelPart* part, uint32_t state) override
    {
        Base::init(part, state);
        ModelPart* holder = part;
        for (int level = 1; level < Depth && holder != nullptr; ++level)
            holder = holder->getParentNode();
        m_part = holderNumber(holder);
        m_numbered = state == StateTyp_GeneralPerformance || state == StateTyp_GeneralMulti;
    }

    uint8_t midNumber(uint16_t index) override { return m_numbered && index != Common ? m_part : 0; }

    uint8_t partNumber() const { return m_part; }

private:
    uint8_t m_part = 0;
    bool m_numbered = false;
};

} // namespace CMA_vst_kelta_keltb
