#include "model/cma/trees/SystemParamSpecs.h"

#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/specs/SystemValueTables.h"
#include "servers/modelsrv/ModelParameters.h"

namespace CMA_vst_kelta_keltb {

namespace {

constexpr ValueTable basicReceiveChannels = makeValueTable(systemBasicReceiveChannelValueTable);
constexpr ValueTable keyboardTransmitChannels = makeValueTable(systemKeyboardTransmitChannelValueTable);
constexpr ValueTable adOutputSelects = makeValueTable(systemADPartOutputSelectValueTable);
constexpr ValueTable fenlinkOutputSelects = makeValueTable(systemFenlinkPartOutputSelectValueTable);
constexpr ValueTable clickOutputSelects = makeValueTable(systemSeqClickOutputSelectValueTable);

// The performance-creator program parameters, each right behind its bank
// (the system's correct updater relies on that too).
bool isCreatorProgram(uint16_t p)
{
    return p == SystemParam8::PerformanceCreatorLayerVoiceProgram ||
           p == SystemParam8::PerformanceCreatorSplitVoiceProgram ||
           p == SystemParam8::PerformanceCreatorDrumVoiceProgram;
}

} // namespace

bool SystemParam8SpecInterface::correct(Block& block, uint16_t p, unsigned char& value)
{
    if (isCreatorProgram(p)) {
        unsigned char bank = 0;
        block.get(bank, static_cast<uint16_t>(p - 1), false);
        if (bank < voiceBankExtendedSearchSum && value >= voiceProgramNumberSum[bank])
            value = static_cast<unsigned char>(voiceProgramNumberSum[bank] - 1);
    }
    return ValueTableSpec::correct(block, p, value);
}

const ValueTable* SystemParam8SpecInterface::valueTable(uint16_t p)
{
    if (p == SystemParam8::BasicReceiveChannel)
        return &basicReceiveChannels;
    if (p == SystemParam8::KeyboardTransmitChannel)
        return &keyboardTransmitChannels;
    return nullptr;
}

const ValueTable* SystemAudioInputPartParam8SpecInterface::valueTable(uint16_t p)
{
    return p == AudioInputPartParam8::USBAudioOutputSelect
               ? audioInputTable(m_block, adOutputSelects, fenlinkOutputSelects)
               : nullptr;
}

const ValueTable* SystemSeqParam8SpecInterface::valueTable(uint16_t p)
{
    return p == SystemSeqParam8::ClickOutputSelect ? &clickOutputSelects : nullptr;
}

} // namespace CMA_vst_kelta_keltb
