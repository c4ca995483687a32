/*
 * Routes a received parameter change or request down a tree keyed by address bytes. A high node
 * checks the current state and looks up the mid byte; the mid node looks up the low byte, checks
 * the data length and calls the low node. A failed check ends the descent with a result code. The
 * concrete high nodes differ in their checkState.
 */
#include "model/cma/receive/SysExNodes.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/core/JobResults.h"
#include "model/cma/receive/ReceiveContext.h"
#include "model/cma/transmit/ModeSpecInterfaces.h"
#include "model/cma/transmit/TransmitHub.h"
#include "model/cma/trees/MultiParameterModel.h"

namespace CMA_vst_kelta_keltb {

MIDIBase::~MIDIBase() = default;

// Accepts any length unless a node overrides it.
bool MIDIBase::checkEndStatus(const ReceivedParameter&)
{
    return true;
}

bool SysExLowBase::checkEndStatus(const ReceivedParameter& message)
{
    // The match is exact, so surplus bytes are refused just as missing ones are.
    return message.dataCount == dataSize;
}

uint16_t SysExLowBase::convert16From2byte(const ReceivedParameter& message, uint16_t first)
{
    // Two 7-bit halves, high one first: bytes 1 and 5 give 133. A byte past the end counts as 0.
    return static_cast<uint16_t>(message.d(first) * 128u + message.d(first + 1));
}

uint8_t SysExLowBase::convert8From2byte(const ReceivedParameter& message, uint16_t first)
{
    const uint16_t value = convert16From2byte(message, first);
    // Saturates instead of wrapping: bytes 2 and 0 make 256, which a plain cast would turn into 0.
    return static_cast<uint8_t>(value > 255 ? 255 : value);
}

uint32_t SysExLowBase::convert32From4byte(const ReceivedParameter& message)
{
    uint32_t value = 0;
    // Joins 7-bit groups from data byte 0, most significant first: 0, 0, 1, 0 gives 128. The OR
    // relies on each byte being below 128.
    for (uint16_t i = 0; i < 4; ++i)
        value = value << 7 | message.d(i);
    return value;
}

SysExMidBase::~SysExMidBase()
{
    const MIDIBase* deleted = nullptr;
    for (MIDIBase* child : m_children) {
        // One node may sit under several keys and must be deleted once. Only the previous entry is
        // compared, so its entries have to be adjacent in m_children.
        if (child != deleted)
            delete child;
        deleted = child;
    }
}

bool SysExMidBase::add(uint8_t key, MIDIBase* node)
{
    // On false the node is not stored, so it stays with the caller; once added, the destructor
    // deletes it.
    if (node == nullptr || isNext(key))
        return false;
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(rank(key)), node);
    // Key 70 sets bit 6 of word 1. The words after it then count one more key before them.
    m_keys[key >> 6] |= uint64_t(1) << (key & 63);
    for (std::size_t word = (key >> 6) + 1; word < m_keysBefore.size(); ++word)
        ++m_keysBefore[word];
    return true;
}

uint32_t SysExMidBase::parameterChange(ReceiveContext& context, const ReceivedParameter& message)
{
    MIDIBase* child = next(message.low);
    if (child == nullptr || !child->checkEndStatus(message))
        return JOB::Result_DoNothing;
    return child->parameterChange(context, message);
}

uint32_t SysExMidBase::request(ReceiveContext& context, const ReceivedParameter& message)
{
    MIDIBase* child = next(message.low);
    // A request must carry no data, so the child's checkEndStatus, which describes a parameter
    // change, is not asked.
    if (child == nullptr || message.dataCount != 0)
        return JOB::Result_DoNothing;
    return child->request(context, message);
}

MIDIBase* SysExHighBase::gatedChild(ReceiveContext& context, const ReceivedParameter& message,
                                    uint32_t& refusal)
{
    // The state is judged before the address, so an unknown mid byte in the wrong state also
    // reports CurrentStateError. Any other failure of checkState, such as VoiceTypeError, is
    // reported as that too.
    if (checkState(context) != JOB::Result_Success) {
        refusal = JOB::Result_CurrentStateError;
        return nullptr;
    }
    refusal = JOB::Result_DoNothing;
    return next(message.mid);
}

uint32_t SysExHighBase::parameterChange(ReceiveContext& context, const ReceivedParameter& message)
{
    uint32_t refusal = JOB::Result_DoNothing;
    MIDIBase* child = gatedChild(context, message, refusal);
    return child == nullptr ? refusal : child->parameterChange(context, message);
}

uint32_t SysExHighBase::request(ReceiveContext& context, const ReceivedParameter& message)
{
    uint32_t refusal = JOB::Result_DoNothing;
    MIDIBase* child = gatedChild(context, message, refusal);
    return child == nullptr ? refusal : child->request(context, message);
}

namespace {

uint32_t passWhen(bool open)
{
    return open ? JOB::Result_Success : JOB::Result_CurrentStateError;
}

uint32_t voiceGate(ReceiveContext& context, uint8_t type)
{
    const uint32_t state = context.generalState();
    if (state != StateTyp_GeneralVoice && state != StateTyp_GeneralMulti)
        return JOB::Result_CurrentStateError;
    // In the multi state the type tested is that of the part-set control's part, so changing that
    // part can open or close the gate.
    return voiceTypeOf(partVoice(context, targetVoicePart(context))) == type ? JOB::Result_Success
                                                                             : JOB::Result_VoiceTypeError;
}

} // namespace

uint32_t SysExHigh::checkState(ReceiveContext&)
{
    return JOB::Result_Success;
}

uint32_t SysExHighRemote::checkState(ReceiveContext&)
{
    return JOB::Result_Success;
}

uint32_t SysExHighMaster::checkState(ReceiveContext& context)
{
    return passWhen(context.isStateMaster());
}

uint32_t SysExHighPerformance::checkState(ReceiveContext& context)
{
    return passWhen(context.generalState() == StateTyp_GeneralPerformance);
}

uint32_t SysExHighMulti::checkState(ReceiveContext& context)
{
    return passWhen(context.generalState() == StateTyp_GeneralMulti);
}

uint32_t SysExHighVoice::checkState(ReceiveContext& context)
{
    return passWhen(context.generalState() == StateTyp_GeneralVoice);
}

uint32_t SysExHighNormalVoice::checkState(ReceiveContext& context)
{
    return voiceGate(context, VoiceType_Normal);
}

uint32_t SysExHighDrumVoice::checkState(ReceiveContext& context)
{
    return voiceGate(context, VoiceType_Drum);
}

uint8_t targetVoicePart(ReceiveContext& context)
{
    return context.generalState() == StateTyp_GeneralVoice ? 0 : context.getPartSetControl();
}

VoiceParameterModel* partVoice(ReceiveContext& context, unsigned part)
{
    CoreModel& models = context.coreModel();
    // Compared at full width before the cast: 65536 gives null rather than narrowing to part 0.
    return part < models.multi()->getPartSum() ? models.voice(static_cast<uint16_t>(part)) : nullptr;
}

} // namespace CMA_vst_kelta_keltb
