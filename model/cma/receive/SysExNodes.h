#pragma once

#include "orv_cma_export.h"

#include "model/cma/receive/ReceivedParameter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace CMA_vst_kelta_keltb {

class ReceiveContext;
class VoiceParameterModel;

// A node of the received-message map. A parameter change or request walks
// the map by its address bytes (high, mid, low) to a handler; every
// operation answers a JOB::Result_* code (JobResults.h).
class ORV_CMA_EXPORT MIDIBase {
public:
    MIDIBase() = default;
    MIDIBase(const MIDIBase&) = delete;
    MIDIBase& operator=(const MIDIBase&) = delete;
    virtual ~MIDIBase();

    virtual uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) = 0;
    virtual uint32_t request(ReceiveContext& context, const ReceivedParameter& message) = 0;
    // Whether the message carries exactly the data this node takes; a node
    // that reads its data itself takes any.
    virtual bool checkEndStatus(const ReceivedParameter& message);
};

// The handler of one parameter of a model leaf array: the parameter's index
// in the leaf and the number of data bytes its message carries.
class ORV_CMA_EXPORT SysExLowBase : public MIDIBase {
public:
    SysExLowBase(uint16_t parameterIndex, uint8_t dataSize)
        : parameterIndex(parameterIndex), dataSize(dataSize)
    {
    }

    bool checkEndStatus(const ReceivedParameter& message) override;

    // Two 7-bit bytes from `first` on as one 14-bit value; limited to 255.
    static uint16_t convert16From2byte(const ReceivedParameter& message, uint16_t first = 0);
    static uint8_t convert8From2byte(const ReceivedParameter& message, uint16_t first = 0);
    // Four 7-bit bytes, most significant first.
    static uint32_t convert32From4byte(const ReceivedParameter& message);
    static uint8_t convertSwitch(uint8_t value, uint8_t mask) { return (value & mask) != 0 ? 1 : 0; }
    static uint8_t convertHigh4Bit(uint8_t value) { return static_cast<uint8_t>(value >> 4 & 0x0F); }
    static uint8_t convertSub4Bit(uint8_t value) { return static_cast<uint8_t>(value & 0x0F); }

    const uint16_t parameterIndex;
    const uint8_t dataSize;
};

// An inner node: one child per key of the next address byte. The node owns
// its children; a child may stand under several consecutive keys and is
// deleted once. A lookup never adds a key.
class ORV_CMA_EXPORT SysExMidBase : public MIDIBase {
public:
    ~SysExMidBase() override;

    // Looks the low byte up; the child must take the message's data.
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    // Looks the low byte up; a request carries no data.
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;

    // Adds `node` under `key` unless the key is taken (the node is then not
    // kept: the caller still owns it). Whether it was added.
    bool add(uint8_t key, MIDIBase* node);
    bool isNext(uint8_t key) const { return (m_keys[key >> 6] >> (key & 63) & 1U) != 0; }
    std::size_t nextSize() const { return m_children.size(); }
    // The child under `key`, or null.
    MIDIBase* next(uint8_t key) const { return isNext(key) ? m_children[rank(key)] : nullptr; }

private:
    // The number of keys below `key`: its child's position.
    std::size_t rank(uint8_t key) const
    {
        const std::size_t word = key >> 6;
        return m_keysBefore[word] + bitCount(m_keys[word] & ((uint64_t(1) << (key & 63)) - 1));
    }
    // The bits set in `bits`, counted in registers: this build's
    // std::popcount is a library call.
    static std::size_t bitCount(uint64_t bits)
    {
        bits -= bits >> 1 & 0x5555555555555555u;
        bits = (bits & 0x3333333333333333u) + (bits >> 2 & 0x3333333333333333u);
        bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
        return static_cast<std::size_t>(bits * 0x0101010101010101u >> 56);
    }

    // One bit per key that has a child, the number of keys in the words
    // before each word, and the children in key order: a lookup reads a
    // word of bits, its count and one pointer, with no search.
    std::array<uint64_t, 4> m_keys{};
    std::array<uint16_t, 4> m_keysBefore{};
    std::vector<MIDIBase*> m_children;
};

// The node of one address-high byte: its gate, then a lookup by the mid byte.
class ORV_CMA_EXPORT SysExHighBase : public SysExMidBase {
public:
    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;

    // JOB::Result_Success when messages of this block are taken now.
    virtual uint32_t checkState(ReceiveContext& context) = 0;

private:
    MIDIBase* gatedChild(ReceiveContext& context, const ReceivedParameter& message, uint32_t& refusal);
};

// The gates of the address-high nodes.
class ORV_CMA_EXPORT SysExHigh : public SysExHighBase {
public:
    uint32_t checkState(ReceiveContext& context) override;
};

class ORV_CMA_EXPORT SysExHighRemote : public SysExHighBase {
public:
    uint32_t checkState(ReceiveContext& context) override;
};

class ORV_CMA_EXPORT SysExHighMaster : public SysExHighBase {
public:
    uint32_t checkState(ReceiveContext& context) override;
};

class ORV_CMA_EXPORT SysExHighPerformance : public SysExHighBase {
public:
    uint32_t checkState(ReceiveContext& context) override;
};

class ORV_CMA_EXPORT SysExHighMulti : public SysExHighBase {
public:
    uint32_t checkState(ReceiveContext& context) override;
};

class ORV_CMA_EXPORT SysExHighVoice : public SysExHighBase {
public:
    uint32_t checkState(ReceiveContext& context) override;
};

// Voice blocks: the voice or the multi state, and the target voice (part 0
// in the voice state, else the part-set control's part) of the block's type.
class ORV_CMA_EXPORT SysExHighNormalVoice : public SysExHighBase {
public:
    uint32_t checkState(ReceiveContext& context) override;
};

class ORV_CMA_EXPORT SysExHighDrumVoice : public SysExHighBase {
public:
    uint32_t checkState(ReceiveContext& context) override;
};

// The part whose voice the voice blocks address: 0 in the voice state, else
// the part-set control.
ORV_CMA_EXPORT uint8_t targetVoicePart(ReceiveContext& context);

// The voice of `part`, or null when the multi has no such part: a part
// number from a message never makes the voice map build a new voice.
ORV_CMA_EXPORT VoiceParameterModel* partVoice(ReceiveContext& context, unsigned part);

} // namespace CMA_vst_kelta_keltb
