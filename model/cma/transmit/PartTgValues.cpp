/*
 * Works out what a part parameter records for the tone generator, which can differ from the stored
 * part value. partTgValue() is the entry: it first settles the parameters with a treatment of
 * their own, then looks for a row in commonRules, and passes every other value through unchanged.
 * For a row, commonValue() picks the operand from the general state and applied() combines it with
 * the part value. The models are only read here.
 */
#include "model/cma/transmit/PartTgValues.h"

#include "model/cma/transmit/TransmitHub.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"

#include <algorithm>

namespace CMA_vst_kelta_keltb {

namespace {

namespace P = MultiPartParam8;
namespace C = MultiCommonParam8;

enum class Rule { Plain, Scaled, Offset, And, SignedOffset, Centered };

// A part parameter that the common block moves, the common parameter that
// moves it, how, and the common value that moves nothing.
struct CommonRule {
    uint16_t part;
    uint16_t common;
    Rule rule;
};

constexpr CommonRule commonRules[] = {
    {P::Volume, C::Volume, Rule::Scaled},
    {P::ReverbSend, C::ReverbSend, Rule::Scaled},
    {P::ChorusSend, C::ChorusSend, Rule::Scaled},
    {P::Pan, C::Pan, Rule::Offset},
    {P::PortamentoTime, C::PortamentoTime, Rule::Offset},
    {P::FilterCutoffFrequency, C::CutoffFrequency, Rule::Offset},
    {P::FilterResonanceWidth, C::Resonance, Rule::Offset},
    {P::PortamentoSwitch, C::PortamentoSwitch, Rule::And},
    {P::AEGAttackTime, C::AEGAttackTime, Rule::SignedOffset},
    {P::AEGDecayTime, C::AEGDecayTime, Rule::SignedOffset},
    {P::AEGSustainLevel, C::AEGSustainLevel, Rule::SignedOffset},
    {P::AEGReleaseTime, C::AEGReleaseTime, Rule::SignedOffset},
    {P::FEGAttackTime, C::FEGAttackTime, Rule::SignedOffset},
    {P::FEGDecayTime, C::FEGDecayTime, Rule::SignedOffset},
    {P::FEGReleaseTime, C::FEGReleaseTime, Rule::SignedOffset},
    {P::FEGDepth, C::FEGDepth, Rule::SignedOffset},
};

// The common value in the performance state; elsewhere the one that moves nothing.
int commonValue(const PartTgContext& context, const CommonRule& rule)
{
    // Only the performance state reads the live common setting. Elsewhere a neutral operand goes
    // through the same arithmetic, so applied() needs no knowledge of the state.
    if (context.state == StateTyp_GeneralPerformance)
        return context.multi.common.param8.value(rule.common);
    switch (rule.rule) {
    case Rule::Scaled:
        // The maximum cancels the division in applied(): with a maximum of 127, 100 * 127 / 127 is
        // 100 again.
        return multiPartParam8Spec[rule.part].maximum;
    case Rule::And:
        return 1;
    default:
        // Cancels the 64 that Offset subtracts. For SignedOffset it leaves value - 64, so a part
        // value of 80 still records as 16, not 80.
        return 64;
    }
}

unsigned char applied(const CommonRule& rule, int value, int common)
{
    switch (rule.rule) {
    case Rule::Scaled:
        // Integer division rounds down: 100 scaled by 64 with a maximum of 127 gives 50. The lower
        // bound of 1 keeps a zero maximum from dividing by zero.
        return static_cast<unsigned char>(value * common / std::max<int>(1, multiPartParam8Spec[rule.part].maximum));
    case Rule::Offset:
        return static_cast<unsigned char>(std::clamp(value + common - 64, 0, 127));
    case Rule::And:
        return static_cast<unsigned char>(value & common);
    case Rule::SignedOffset:
        // Both operands are centred on 64, hence the 128. Part 64 with common 60 gives -4, stored
        // as byte 0xFC; 30 with 20 gives -78, clamped to -64.
        return static_cast<unsigned char>(static_cast<int8_t>(std::clamp(value + common - 128, -64, 63)));
    default:
        return static_cast<unsigned char>(value);
    }
}

// Outside the voice state the editor's solo (only the current part sounds)
// and mute switch the part off on the tone generator.
PartTgValue partSwitch(const PartTgContext& context, uint16_t part, unsigned char value)
{
    if (context.state == StateTyp_GeneralVoice)
        return {value};
    auto& common = context.additional.common.param8;
    bool silenced = value == 0;
    // While solo is on, the mute switches are not consulted: the selected part sounds even if
    // muted. A part index beyond the additional parts has no mute switch to read.
    if (common.value(ADD::CommonParam8::PartSoloSwitch) == 1)
        silenced = silenced || common.value(ADD::CommonParam8::CurrentSelectPart) != part;
    else if (part < context.additional.parts.size())
        silenced = silenced || context.additional.parts[part].param8.value(ADD::PartParam8::PartMuteSwitch) == 1;
    return silenced ? PartTgValue{0, true} : PartTgValue{value};
}

} // namespace

std::optional<PartTgValue> partTgValue(const PartTgContext& context, uint16_t part, uint16_t index, unsigned char value)
{
    if (index == P::PartSwitch)
        return partSwitch(context, part, value);
    // No common row moves this parameter, but it is recorded signed as well: 40 becomes -24, byte
    // 0xE8.
    if (index == P::FEGSustainLevel)
        return PartTgValue{static_cast<unsigned char>(static_cast<int8_t>(value - 64))};
    if (index == P::ReceiveVolumeExpression && context.state != StateTyp_GeneralMulti &&
        context.state != StateTyp_GeneralDemo)
        return std::nullopt;
    for (const CommonRule& rule : commonRules)
        if (rule.part == index)
            return PartTgValue{applied(rule, value, commonValue(context, rule))};
    return PartTgValue{value};
}

} // namespace CMA_vst_kelta_keltb
