/*
 * Builds tone-generator records for the metronome voice from its common and element leaves. The
 * constructor makes one updater per kind of block and registers it, so a single instance serves
 * the same block in every element and takes the element number from the leaf it is handed. The two
 * 8-bit updaters act only during a bulk, while the wave-number updater leaves that choice to its
 * base class. Some element records also mix in a common value, read from the model at that moment.
 */
#include "model/cma/transmit/MetronomeParameterUpdater.h"

#include "model/cma/transmit/NumberedSpecInterfaces.h"
#include "model/cma/transmit/VoiceSysExTables.h"
#include "model/cma/transmit/VoiceTgRecords.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include <algorithm>

namespace CMA_vst_kelta_keltb {

namespace {

using ModelSrv_vst_kelta_keltb::ModelPart;
namespace VC = VoiceCommonParam8;
namespace VE = VoiceElementParam8;

// The cast is unchecked, so the leaf must belong to a tree whose root is a VoiceParameterModel, as
// the leaves registered by the constructor below do.
VoiceParameterModel& metronomeOf(ModelPart* leaf)
{
    return *static_cast<VoiceParameterModel*>(leaf->getRoot());
}

// Element parameters that the voice's common parameter moves: the element
// value plus the common value less 64.
struct RelativeElementParameter {
    uint16_t element;
    uint16_t common;
};
// One common value can move two element parameters: the common decay time shifts both decay 1 and
// decay 2. Each element parameter appears once, so the scan in drawUpTgIParameterCode() applies at
// most one offset.
constexpr RelativeElementParameter relativeElementParameters[] = {
    {VE::AEGAttackTime, VC::AEGAttackTime},     {VE::AEGDecay1Time, VC::AEGDecayTime},
    {VE::AEGDecay2Time, VC::AEGDecayTime},      {VE::AEGReleaseTime, VC::AEGReleaseTime},
    {VE::AEGDecay2Level, VC::AEGSustainLevel},  {VE::FilterCutoffFrequency, VC::CutoffFrequency},
    {VE::FilterResonanceWidthBand, VC::Resonance}, {VE::FEGAttackTime, VC::FEGAttackTime},
    {VE::FEGDecay1Time, VC::FEGDecayTime},      {VE::FEGDecay2Time, VC::FEGDecayTime},
    {VE::FEGReleaseTime, VC::FEGReleaseTime},   {VE::FEGDepth, VC::FEGDepth},
};

// value + common - 64: 0 below, 127 above (255 for the cutoff frequency).
unsigned char relativeToCommon(uint16_t element, unsigned char value, unsigned char common)
{
    // The sum is formed as int because two bytes can exceed 255. For example 30 + 20 gives 0, 100
    // + 80 gives 116 and 120 + 100 gives 127, while a cutoff of 250 with 100 is held at 255.
    const int sum = value + common;
    if (sum < 64)
        return 0;
    const int limit = element == VE::FilterCutoffFrequency ? 255 : 127;
    return static_cast<unsigned char>(std::min(sum - 64, limit));
}

// The metronome's part number in the command word; no edit flag.
template <typename T, uint16_t N> class MetronomeUpdater : public UpdaterToSendBulkMeassage<T, N> {
public:
    using UpdaterToSendBulkMeassage<T, N>::UpdaterToSendBulkMeassage;

protected:
    uint16_t tgCommandOption(ModelPart* part) override { return metronomeOf(part).getPartNumber(); }
    void execEditFlag(ModelPart*, uint16_t) override {}
};

// Records only while a bulk is collected; pan and note shift never.
class MetronomeCommonParam8ConvertUpdater : public MetronomeUpdater<unsigned char, VC::Sum> {
public:
    using MetronomeUpdater::MetronomeUpdater;

protected:
    void execUpdate(ModelPart* part, unsigned char const& value, uint16_t index) override
    {
        if (!isBulk() || index == VC::Pan || index == VC::NoteShift)
            return;
        // hasTgCode() is tested first because drawUpTgIParameterCode() dereferences the table
        // entry without a test of its own.
        if (m_tgFlag && hasTgCode(index) && drawsBulkRecords())
            drawUpTgIParameterCode(part, value, index);
    }

    bool drawUpTgIParameterCode(ModelPart*, unsigned char value, uint16_t index) override
    {
        m_tgiBuffer.addParameInterface(*m_tgiTable.codes[index], voiceCommonTgValue(index, value));
        return true;
    }
};

// Records only while a bulk is collected, the switch groups packed and the
// envelope and filter parameters relative to the common ones.
class MetronomeElementParam8ConvertUpdater : public MetronomeUpdater<unsigned char, VE::Sum> {
public:
    using MetronomeUpdater::MetronomeUpdater;

protected:
    void execUpdate(ModelPart* part, unsigned char const& value, uint16_t index) override
    {
        if (isBulk() && m_tgFlag && hasTgCode(index) && drawsBulkRecords())
            drawUpTgIParameterCode(part, value, index);
    }

    bool drawUpTgIParameterCode(ModelPart* part, unsigned char value, uint16_t index) override
    {
        std::optional<unsigned char> recorded = elementBulkTgValue(param8BlockOf(part), index, value);
        if (!recorded)
            return false;
        // The offset starts from the raw value and replaces what elementBulkTgValue() returned,
        // whose empty answer has already suppressed the record above. A cutoff of 200 with a
        // common value of 70 is recorded as 206.
        for (const RelativeElementParameter& relative : relativeElementParameters)
            if (relative.element == index)
                recorded = relativeToCommon(index, value, metronomeOf(part).common.param8.value(relative.common));
        addElementTgRecord(m_tgiBuffer, *m_tgiTable.codes[index], holderNumber(part), *recorded);
        return true;
    }
};

// The wave number: collected during a bulk, sent on the tone-generator road
// otherwise.
class MetronomeElementParam16ConvertUpdater : public MetronomeUpdater<unsigned short, VoiceElementParam16::Sum> {
public:
    using MetronomeUpdater::MetronomeUpdater;

protected:
    bool drawUpTgIParameterCode(ModelPart* part, unsigned short value, uint16_t index) override
    {
        // The wave number is recorded as it stands, with no common value added.
        addElementTgRecord(m_tgiBuffer, *m_tgiTable.codes[index], holderNumber(part), value);
        return true;
    }
};

} // namespace

MetronomeParameterUpdater::MetronomeParameterUpdater(TransmitHub& hub, TGInterfaceBuffer& tgiBuffer,
                                                     SysExMessageBuffer& message, VoiceParameterModel& metronome)
{
    // execEditFlag() is empty in these updaters, so a default EditFlag is enough.
    const EditFlag none;
    BlockUpdaters& u = m_updaters;
    u.watch(metronome.common.param8, u.make<MetronomeCommonParam8ConvertUpdater>(
                                         hub, m_commonSpec, tgiVoiceCommonParam8Table, tgiBuffer, message, none));
    auto& element = u.make<MetronomeElementParam8ConvertUpdater>(hub, m_elementSpec, tgiVoiceElementParam8Table,
                                                                 tgiBuffer, message, none);
    auto& element16 = u.make<MetronomeElementParam16ConvertUpdater>(hub, m_element16Spec, tgiVoiceElementParam16Table,
                                                                    tgiBuffer, message, none);
    for (uint16_t e = 0; e < metronome.getElementSum(); ++e) {
        u.watch(metronome.elements[e].param8, element);
        u.watch(metronome.elements[e].param16, element16);
    }
}

} // namespace CMA_vst_kelta_keltb
