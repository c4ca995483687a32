#pragma once

#include "orv_appcs_export.h"

#include <array>
#include <cstdint>

namespace ContSrv_vst_kelta_keltb {

// The sixteen parameters of an older record's effect block, each stored as
// a high byte and a low byte: value = (high << 7) | low.
class ORV_APPCS_EXPORT EffectParameterArea {
public:
    static constexpr uint16_t Sum = 16;
    explicit EffectParameterArea(unsigned char* bytes) : m_bytes(bytes) {}

    // Index 0 to 15; 0 beyond, or without bytes.
    int16_t get(uint16_t index) const;
    // Nothing beyond index 15, or without bytes.
    void set(uint16_t index, int16_t value);

private:
    unsigned char* m_bytes;
};

// Rewrites an older effect block (type MSB, type LSB, sixteen parameters)
// in place into this instrument's type and parameters: one table of type
// pairs for every kind of effect node, and per row how the parameters
// follow (unchanged, the new type's template, or a rearrangement with the
// EQ and level scales converted). A conversion keeps its state in the call.
class ORV_APPCS_EXPORT EffectConverter {
public:
    using TemplateValues = std::array<int16_t, EffectParameterArea::Sum>;

    enum Kind : uint16_t {
        Kind_Keep = 0,
        Kind_Template = 1,
        Kind_Chorus = 2,
        Kind_PitchToChorus = 3,
        Kind_Band3Eq = 4,
        Kind_Band2Eq = 5,
        Kind_CompDist1 = 6,
        Kind_CompDist2 = 7,
        Kind_CompDistDelay1 = 8,
        Kind_CompDistDelay2 = 9,
    };

    struct ConvertionInfomation {
        uint8_t msb = 0;
        uint8_t lsb = 0;
        uint16_t kind = Kind_Keep;
    };

    // ContRes_DoNothing (nothing changed) for a null pointer or a type pair
    // without a row. `Node` is an effect node whose spec16 gives the new
    // type's template 0 (parameter k at index k + 4).
    template <typename Node>
    static uint32_t convert(uint8_t* msb, uint8_t* lsb, unsigned char* parameters, Node* node)
    {
        ConvertionInfomation information;
        if (!msb || !lsb || !parameters || !node || !getConvertionInfomation(information, *msb, *lsb))
            return doNothing();
        convertType(*msb, *lsb, information);
        TemplateValues templates{};
        for (uint16_t k = 0; k < EffectParameterArea::Sum; ++k)
            templates[k] = static_cast<int16_t>(node->spec16.initial(k + 5, *msb, *lsb, 0));
        return convertParameters(parameters, templates, information.kind);
    }

    static bool getConvertionInfomation(ConvertionInfomation& information, uint8_t msb, uint8_t lsb);
    static void convertType(uint8_t& msb, uint8_t& lsb, const ConvertionInfomation& information);
    static uint32_t convertParameters(unsigned char* parameters, const TemplateValues& templates, uint16_t kind);

    // Older EQ frequency index (0 to 60) to this instrument's; 0 for others.
    static int16_t convertEqFreq(int16_t older);
    // Older EQ gain, 64 the middle, to this instrument's, 180 the middle.
    static int16_t convertEqGain(int16_t older);
    // Older EQ Q (tenths) to this instrument's Q index.
    static int16_t convertEqQ(int16_t older);
    // 0 to 127 scaled to 0 to 100, rounded.
    static int16_t convertPercent(int16_t older);

private:
    static uint32_t doNothing();
};

} // namespace ContSrv_vst_kelta_keltb
