/*
 * Collects wave edits as tone-generator records in one shared buffer. Four tables hold the
 * parameter codes, and the constructor hangs one updater on each parameter block of the first
 * element and first keybank. On a change the updater climbs from the leaf to the root model, puts
 * the current part into the command word, overwrites the leading code bytes with the current
 * selection and adds the record. The selection is read at the moment of the change, so it has to
 * be set before the parameter is.
 */
#include "model/cma/transmit/WaveParameterUpdater.h"

#include "model/cma/transmit/TgCodes.h"
#include "model/cma/trees/WaveParameterModel.h"

namespace CMA_vst_kelta_keltb {

const TgiTable<WaveCommonParam16::Sum> tgiWaveCommonParam16Table =
    tgiTableOfRun<WaveCommonParam16::Sum>(TgCommand_Wave, TG::WC_PARAMETERS);
const TgiTable<WaveKeybankParam8::Sum> tgiWaveKeybankParam8Table =
    tgiTableOfRun<WaveKeybankParam8::Sum>(TgCommand_Wave, TG::WK_PARAMETERS8);
const TgiTable<WaveKeybankParam16::Sum> tgiWaveKeybankParam16Table =
    tgiTableOfRun<WaveKeybankParam16::Sum>(TgCommand_Wave, TG::WK_PARAMETERS16);
const TgiTable<WaveKeybankParam32::Sum> tgiWaveKeybankParam32Table = tgiTableOfRun<WaveKeybankParam32::Sum>(
    TgCommand_Wave, TG::WK_PARAMETERS32,
    {WaveKeybankParam32::WMDIDStartAddressMonoStereoL, WaveKeybankParam32::WMDIDStartAddressStereoR});

namespace {

using ModelSrv_vst_kelta_keltb::ModelPart;

WaveParameterModel& waveOf(ModelPart* leaf)
{
    // The cast is unchecked: it holds just for leaves whose root is a WaveParameterModel, so these
    // updaters must not be hung on another tree.
    return *static_cast<WaveParameterModel*>(leaf->getRoot());
}

// The command word carries the current part.
template <typename T, uint16_t N> class WaveUpdater : public UpdaterToSendTGInterface<T, N> {
public:
    WaveUpdater(TransmitHub& hub, const TgiTable<N>& table, TGInterfaceBuffer& buffer)
        : UpdaterToSendTGInterface<T, N>(hub, table, buffer, BulkMask_TgWaveBulk)
    {
    }

protected:
    uint16_t tgCommandOption(ModelPart* part) override { return waveOf(part).getCurrentPart(); }
};

// Code bytes: current element, then the table code's last three bytes.
class WaveCommonParam16ConvertUpdater : public WaveUpdater<unsigned short, WaveCommonParam16::Sum> {
public:
    using WaveUpdater::WaveUpdater;

protected:
    bool drawUpTgIParameterCode(ModelPart* part, unsigned short value, uint16_t index) override
    {
        // This is a copy, so putting the element into byte 0 leaves the shared table as it was.
        // The index must have a code in the table.
        TgCode code = *m_tgiTable.codes[index];
        code[0] = waveOf(part).getCurrentElement();
        m_tgiBuffer.addParameInterface(code, static_cast<uint16_t>(value));
        return true;
    }
};

// Code bytes: current element, current keybank (two bytes), then the table
// code's last byte. The keybank read is kept.
template <typename T, uint16_t N> class WaveKeybankConvertUpdater : public WaveUpdater<T, N> {
public:
    using WaveUpdater<T, N>::WaveUpdater;

protected:
    bool drawUpTgIParameterCode(ModelPart* part, T value, uint16_t index) override
    {
        WaveParameterModel& wave = waveOf(part);
        m_keybank = wave.getCurrentKeybank();
        // The keybank number goes high byte first: keybank 300 (0x012C) gives the bytes 0x01 and
        // 0x2C. Of the table code just the last byte, which tells the parameters apart, is used.
        const TgCode code{wave.getCurrentElement(), static_cast<unsigned char>(m_keybank >> 8),
                          static_cast<unsigned char>(m_keybank & 0xFF), (*this->m_tgiTable.codes[index])[3]};
        this->m_tgiBuffer.addParameInterface(code, value);
        return true;
    }

private:
    uint16_t m_keybank = 0;
};

} // namespace

WaveParameterUpdater::WaveParameterUpdater(TransmitHub& hub, TGInterfaceBuffer& tgiBuffer, WaveParameterModel& wave)
{
    // Part 0 and element 0 are taken by reference below, so a model without them gets no updaters
    // at all.
    if (wave.getPartSum() == 0 || wave.getElementSum() == 0)
        return;
    auto& element = wave.part(0).element(0);
    BlockUpdaters& u = m_updaters;
    u.watch(element.common.param16,
            u.make<WaveCommonParam16ConvertUpdater>(hub, tgiWaveCommonParam16Table, tgiBuffer));
    // A model with elements but no keybanks keeps the common updater hung above and gets just that
    // one.
    if (wave.getKeybankSum() == 0)
        return;
    auto& keybank = element.keybank(0);
    u.watch(keybank.param8, u.make<WaveKeybankConvertUpdater<unsigned char, WaveKeybankParam8::Sum>>(
                                hub, tgiWaveKeybankParam8Table, tgiBuffer));
    u.watch(keybank.param16, u.make<WaveKeybankConvertUpdater<unsigned short, WaveKeybankParam16::Sum>>(
                                 hub, tgiWaveKeybankParam16Table, tgiBuffer));
    u.watch(keybank.param32, u.make<WaveKeybankConvertUpdater<unsigned int, WaveKeybankParam32::Sum>>(
                                 hub, tgiWaveKeybankParam32Table, tgiBuffer));
}

} // namespace CMA_vst_kelta_keltb
