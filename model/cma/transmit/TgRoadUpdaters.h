#pragma once

#include "model/cma/transmit/TransmitUpdaters.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// As UpdaterToSendMeassage, but while a tone-generator bulk runs (a bit of
// the bulk mask) a change only adds its record to the TG-interface buffer,
// for the bulk to send; no message, no edit flag.
template <typename T, uint16_t N> class UpdaterToSendBulkMeassage : public UpdaterToSendMeassage<T, N> {
public:
    using ModelPart = ModelSrv_vst_kelta_keltb::ModelPart;
    using UpdaterToSendMeassage<T, N>::UpdaterToSendMeassage;

protected:
    void execUpdate(ModelPart* part, T const& value, uint16_t index) override
    {
        if (!this->isBulk()) {
            this->sendMessageToNormal(part, value, index);
            return;
        }
        if (this->tgFlagOn() && this->hasTgCode(index) && this->drawsBulkRecords())
            this->drawUpTgIParameterCode(part, value, index);
    }
};

// The tone-generator road alone, with the table of the block: no parameter
// change, no edit flag. While a bulk of the bulk mask runs the record is
// only collected.
template <typename T, uint16_t N> class UpdaterToSendTGInterface : public ModelUpdaterCma<T> {
public:
    using ModelPart = ModelSrv_vst_kelta_keltb::ModelPart;

    UpdaterToSendTGInterface(TransmitHub& hub, const TgiTable<N>& tgiTable, TGInterfaceBuffer& tgiBuffer,
                             uint32_t bulkMask)
        : ModelUpdaterCma<T>(hub, bulkMask, 0), m_tgiTable(tgiTable), m_tgiBuffer(tgiBuffer)
    {
    }

protected:
    void execUpdate(ModelPart* part, T const& value, uint16_t index) override
    {
        if (index >= N || m_tgiTable.codes[index] == nullptr)
            return;
        if (this->isBulk()) {
            if (this->tgFlagOn() && this->drawsBulkRecords())
                drawUpTgIParameterCode(part, value, index);
            return;
        }
        if (this->tgRoadOpen() && drawUpTgIParameterCode(part, value, index))
            sendTgRecords(this->m_hub, m_tgiBuffer, m_tgiTable.command | tgCommandOption(part));
    }

    // Appends the record of the change; false when there is none.
    virtual bool drawUpTgIParameterCode(ModelPart* part, T value, uint16_t index) = 0;
    virtual uint16_t tgCommandOption(ModelPart*) { return 0; }

    const TgiTable<N>& m_tgiTable;
    TGInterfaceBuffer& m_tgiBuffer;
};

// The tone-generator road of an effect unit's 21 (or a long insertion's 37)
// parameters: category, type and the two indices before the template give
// no record; the template (index 4) records the unit's type, category in
// the high byte, with bit 15 set, and marks a preset change (unless
// marksPresetChange() says otherwise); the effect
// parameters (5 and up) record with the preset-change mark as their flag.
// When the leaf is initialised a pending preset change sends the template
// again and is cleared.
template <typename Base> class EffectTgRoad : public Base {
public:
    using ModelPart = ModelSrv_vst_kelta_keltb::ModelPart;
    using Base::Base;

    static constexpr uint16_t templateIndex = 4;
    static constexpr uint16_t firstEffectParameter = 5;

    void initialize(ModelPart* part) override
    {
        if (!m_presetChange)
            return;
        if (this->tgFlagOn())
            this->sendTgInterface(part, 0, templateIndex);
        m_presetChange = false;
    }

protected:
    bool drawUpTgIParameterCode(ModelPart* part, unsigned short value, uint16_t index) override
    {
        if (index < templateIndex)
            return false;
        TgCode code{};
        if (!tgiParamCode(part, index, code))
            return false;
        if (index == templateIndex) {
            this->m_tgiBuffer.addParameInterface(code, static_cast<uint16_t>(0x8000u | tgiFxTypeData(part)));
            if (marksPresetChange())
                m_presetChange = true;
            return true;
        }
        this->m_tgiBuffer.addEffectParameInterface(code, value, m_presetChange);
        return true;
    }

    // The unit's type: category in the high byte, type in the low one.
    virtual uint16_t tgiFxTypeData(ModelPart* part)
    {
        auto& leaf = *static_cast<ModelParams<unsigned short>*>(part);
        return static_cast<uint16_t>((leaf.value(0) << 8) + leaf.value(1));
    }

    // The code of the record of index; false when it has none (no unit).
    virtual bool tgiParamCode(ModelPart*, uint16_t index, TgCode& code)
    {
        code = *this->m_tgiTable.codes[index];
        return true;
    }

    virtual bool marksPresetChange() { return true; }

    bool isPresetChange() const { return m_presetChange; }

private:
    bool m_presetChange = false;
};

template <uint16_t N> using EffectUpdaterToSendMeassage = EffectTgRoad<UpdaterToSendMeassage<unsigned short, N>>;
template <uint16_t N>
using EffectUpdaterToSendBulkMeassage = EffectTgRoad<UpdaterToSendBulkMeassage<unsigned short, N>>;

} // namespace CMA_vst_kelta_keltb
