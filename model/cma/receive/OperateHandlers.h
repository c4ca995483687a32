#pragma once

#include "orv_cma_export.h"

#include "model/cma/receive/SysExNodes.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The instrument's panel operations, mode changes and editor messages, each
// at an address of its own. They write the editor's additional model, start
// store jobs, set favourite flags, ask for mode changes or answer with
// editor messages. A message shorter than the data a handler reads is
// refused (JOB::Result_ArgumentError), and part numbers are checked before
// they are used.

// 0A: the master number (M 00 L 00), the mode (L 01) and the compare mode
// (asked with a request for L 02); every other address does nothing.
class ORV_CMA_EXPORT ReceiveModeChange : public MIDIBase {
public:
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;

private:
    void changeMode(ReceiveContext& context, uint8_t mode);
};

// 0D 00 00: the part that received voice blocks address; answered with the
// part in force.
class ORV_CMA_EXPORT ReceivePartSetControl : public MIDIBase {
public:
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;
};

// 64 00 00 to 64 04 00, the multi state's operations.
class ORV_CMA_EXPORT ReceiveMultiOperateMute : public MIDIBase {
public:
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;
};

class ORV_CMA_EXPORT ReceiveMultiOperateSolo : public MIDIBase {
public:
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;
};

class ORV_CMA_EXPORT ReceiveMultiOperateSetup : public MIDIBase {
public:
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;
};

class ORV_CMA_EXPORT ReceiveMultiOperateSelectedPart : public MIDIBase {
public:
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;
};

class ORV_CMA_EXPORT ReceiveMultiOperateMultiChange : public MIDIBase {
public:
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;
};

// 65 00 00 to 02: the voice's bank MSB and LSB wait for the program number.
class ORV_CMA_EXPORT ReceiveVoiceOperateVoiceChange : public MIDIBase {
public:
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;
};

// 70 00 00: store the voice (voice state) or a part's voice as a mixing
// voice (multi state) to a user bank.
class ORV_CMA_EXPORT ReceiveGeneralOperateStoreInformationMessage : public MIDIBase {
public:
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;
};

// 70 00 03 and 70 00 04: taken in the multi state, with no effect.
class ORV_CMA_EXPORT ReceiveGeneralOperateCopyMixVoice : public MIDIBase {
public:
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;
};

class ORV_CMA_EXPORT ReceiveGeneralOperateChangeMix : public ReceiveGeneralOperateCopyMixVoice {};

// 70 00 07: store the system settings.
class ORV_CMA_EXPORT ReceiveGeneralOperateStoreSystem : public MIDIBase {
public:
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;
};

// 70 00 09: store the multi under a number (multi state).
class ORV_CMA_EXPORT ReceiveGeneralOperateStoreMultiNumber : public MIDIBase {
public:
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;
};

// 70 00 0B: the arpeggio tempo (multi state).
class ORV_CMA_EXPORT ReceiveGeneralOperateSequencerTempo : public MIDIBase {
public:
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;
};

// 70 02 00: the quick setup number.
class ORV_CMA_EXPORT ReceiveGeneralOperateQuickSetupNumber : public MIDIBase {
public:
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;
};

// 70 03 00: the effect bypass switches.
class ORV_CMA_EXPORT ReceiveGeneralOperateFxBypassSw : public MIDIBase {
public:
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;
};

// 70 05 00: a part's two assignable function switches.
class ORV_CMA_EXPORT ReceiveGeneralOperateAsgnFuncSw : public MIDIBase {
public:
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;
};

// 70 07 00: the external tempo flag, answered only.
class ORV_CMA_EXPORT ReceiveFavoriteOperateTempoIntExt : public MIDIBase {
public:
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;
};

// 71 M L flag: the favourite flag of program L of one voice bank (one
// handler per bank, at the bank's M).
class ORV_CMA_EXPORT ReceiveFvrtOperate : public MIDIBase {
public:
    ReceiveFvrtOperate(uint8_t bankMsb, uint8_t bankLsb, uint16_t programSum)
        : m_bankMsb(bankMsb), m_bankLsb(bankLsb), m_programSum(programSum)
    {
    }

    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;

private:
    uint8_t m_bankMsb;
    uint8_t m_bankLsb;
    uint16_t m_programSum;
};

// 01 20 00 (index 0): the control template number; 01 21 00 (index 1):
// store the remote template.
class ORV_CMA_EXPORT ReceiveRemoteTemplateNumber : public SysExLowBase {
public:
    using SysExLowBase::SysExLowBase;

    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;
};

} // namespace CMA_vst_kelta_keltb
