#pragma once

#include "orv_cma_export.h"

#include "model/cma/receive/ReceiveContext.h"
#include "model/cma/receive/SysExNodes.h"
#include "model/cma/trees/ModelParams.h"
#include "servers/modelsrv/ModelLeafString.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace CMA_vst_kelta_keltb {

// The leaf a received message writes or a request replays, found from the
// message (a repeating block's instance is its mid byte); null when the
// message names no instance of the model. `reply` is true for a request.
template <typename T>
using ParamsLocator = ModelParams<T>* (*)(ReceiveContext& context, const ReceivedParameter& message,
                                          bool reply);

// Answers a request for element `index`: the leaf's first subscribed updater
// (its transmission updater) is handed the stored value, so it goes out
// under the message source of the request; the model is not written. A leaf
// without updaters answers nothing.
template <typename T> void answerRequest(ModelParams<T>& leaf, uint16_t index)
{
    leaf.currentIndex = index;
    ModelSrv_vst_kelta_keltb::ModelUpdater<T>* first = leaf.firstUpdater();
    if (first == nullptr)
        return;
    T value{};
    leaf.get(value, index, false);
    first->update(&leaf, value, index);
}

// Writes parameters that one received byte carries, each forced: all but
// the last as the receive side's own dependent writes (message source 39),
// the last under the message's source.
ORV_CMA_EXPORT void writeUnpacked(ReceiveContext& context, ModelParams<unsigned char>& leaf,
                                  std::initializer_list<std::pair<uint16_t, unsigned char>> values);

// The parameter handlers of one leaf array of a served model. A change
// writes the element forced, so the editors hear of it even when the value
// stays; the message source the dispatcher pushed keeps it from being sent
// back. A request replays the element.
template <typename T> class LeafHandler : public SysExLowBase {
public:
    LeafHandler(uint16_t parameterIndex, uint8_t dataSize, ParamsLocator<T> locate)
        : SysExLowBase(parameterIndex, dataSize), m_locate(locate)
    {
    }

    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;

protected:
    virtual void write(ReceiveContext& context, ModelParams<T>& leaf, const ReceivedParameter& message) = 0;
    virtual void answer(ReceiveContext&, ModelParams<T>& leaf) { answerRequest(leaf, parameterIndex); }

private:
    ModelParams<T>* located(ReceiveContext& context, const ReceivedParameter& message, bool reply);

    ParamsLocator<T> m_locate;
};

extern template class ORV_CMA_EXPORT LeafHandler<unsigned char>;
extern template class ORV_CMA_EXPORT LeafHandler<unsigned short>;

// An 8-bit parameter: one data byte, or two as a 14-bit value limited to 255.
class ORV_CMA_EXPORT Param8Handler : public LeafHandler<unsigned char> {
public:
    using LeafHandler<unsigned char>::LeafHandler;

protected:
    void write(ReceiveContext& context, ModelParams<unsigned char>& leaf,
               const ReceivedParameter& message) override;
    unsigned char byteValue(const ReceivedParameter& message) const;
};

// A 16-bit parameter: one data byte, two as a 14-bit value, or four nibbles
// most significant first.
class ORV_CMA_EXPORT Param16Handler : public LeafHandler<unsigned short> {
public:
    using LeafHandler<unsigned short>::LeafHandler;

protected:
    void write(ReceiveContext& context, ModelParams<unsigned short>& leaf,
               const ReceivedParameter& message) override;
    unsigned short wordValue(const ReceivedParameter& message) const;
};

// An effect unit's 16-bit parameters: the type's two bytes are its category
// (element 0) and type (element 1), each written apart; the preset one
// byte; the effect parameters 14-bit. A replay leaves the effect's
// parameters where they are when it announces the type.
class ORV_CMA_EXPORT EffectParam16Handler : public Param16Handler {
public:
    using Param16Handler::Param16Handler;

protected:
    void write(ReceiveContext& context, ModelParams<unsigned short>& leaf,
               const ReceivedParameter& message) override;
    void answer(ReceiveContext& context, ModelParams<unsigned short>& leaf) override;
};

// The two knob function selects that share one byte: `first` from the low
// nibble, `second` from the high one, in that order.
class ORV_CMA_EXPORT KnobSelectParam8Handler : public Param8Handler {
public:
    KnobSelectParam8Handler(uint16_t parameterIndex, uint8_t dataSize, ParamsLocator<unsigned char> locate,
                            uint16_t knobByte, uint16_t first, uint16_t second)
        : Param8Handler(parameterIndex, dataSize, locate), m_knobByte(knobByte), m_first(first),
          m_second(second)
    {
    }

protected:
    void write(ReceiveContext& context, ModelParams<unsigned char>& leaf,
               const ReceivedParameter& message) override;

private:
    uint16_t m_knobByte;
    uint16_t m_first;
    uint16_t m_second;
};

// Multi and performance common; voice common (its controller-set
// destinations travel as the second of two bytes); master common.
class ORV_CMA_EXPORT RecevedMultiCommonParam8 : public KnobSelectParam8Handler {
public:
    RecevedMultiCommonParam8(uint16_t parameterIndex, uint8_t dataSize, ParamsLocator<unsigned char> locate);
};

class ORV_CMA_EXPORT RecevedVoiceCommonParam8 : public KnobSelectParam8Handler {
public:
    RecevedVoiceCommonParam8(uint16_t parameterIndex, uint8_t dataSize, ParamsLocator<unsigned char> locate);

protected:
    void write(ReceiveContext& context, ModelParams<unsigned char>& leaf,
               const ReceivedParameter& message) override;
};

class ORV_CMA_EXPORT RecevedMasterCommonParam8 : public KnobSelectParam8Handler {
public:
    RecevedMasterCommonParam8(uint16_t parameterIndex, uint8_t dataSize, ParamsLocator<unsigned char> locate);
};

// A part's parameters: detune as two nibbles, the receive switches one byte
// per group (in the performance state bank select, program change and pan
// are always received), the insertion switches of every part and of the A/D
// input in four bytes.
class ORV_CMA_EXPORT RecevedMultiPartParam8 : public Param8Handler {
public:
    using Param8Handler::Param8Handler;

protected:
    void write(ReceiveContext& context, ModelParams<unsigned char>& leaf,
               const ReceivedParameter& message) override;

private:
    void writeInsertionSwitches(ReceiveContext& context, const ReceivedParameter& message);
};

// An element's controller-set and LFO-set switches, packed in the second
// data byte.
class ORV_CMA_EXPORT RecevedVoiceElementParam8 : public Param8Handler {
public:
    using Param8Handler::Param8Handler;

protected:
    void write(ReceiveContext& context, ModelParams<unsigned char>& leaf,
               const ReceivedParameter& message) override;
};

// An element's wave number: a user wave number stops at 2048.
class ORV_CMA_EXPORT RecevedVoiceElementParam16 : public Param16Handler {
public:
    using Param16Handler::Param16Handler;

protected:
    void write(ReceiveContext& context, ModelParams<unsigned short>& leaf,
               const ReceivedParameter& message) override;
};

// A zone's transmit channel and switches, packed by group.
class ORV_CMA_EXPORT RecevedMasterZoneParam8 : public Param8Handler {
public:
    using Param8Handler::Param8Handler;

protected:
    void write(ReceiveContext& context, ModelParams<unsigned char>& leaf,
               const ReceivedParameter& message) override;
};

// System parameters; a performance creator's voice program stays within
// the programs of the bank it names.
class ORV_CMA_EXPORT RecevedSystemParam8 : public Param8Handler {
public:
    using Param8Handler::Param8Handler;

protected:
    void write(ReceiveContext& context, ModelParams<unsigned char>& leaf,
               const ReceivedParameter& message) override;
};

// A part's bank select and program: the bank bytes wait in the part's
// system-exclusive bank-select tool for the program, which then selects a
// known bank and a program within it.
class ORV_CMA_EXPORT RecevedMultiPartVoice : public LeafHandler<unsigned char> {
public:
    using LeafHandler<unsigned char>::LeafHandler;

protected:
    void write(ReceiveContext& context, ModelParams<unsigned char>& leaf,
               const ReceivedParameter& message) override;
};

// Handlers of blocks that only the voice state receives.
template <typename Base> class ForVoiceMode : public Base {
public:
    using Base::Base;

    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;
};

// A name received one character at a time: L is the character's position.
// A zero cuts the name there; `colonAsSpace` stores a colon as a space. A
// request answers the stored character (zero past the end), to the remote
// port for the remote block's names.
template <uint32_t N>
using StringLocator = ModelSrv_vst_kelta_keltb::ModelLeafString<N>* (*)(ReceiveContext& context,
                                                                        const ReceivedParameter& message,
                                                                        bool reply);

struct NameOptions {
    bool colonAsSpace = true;
    bool toRemotePort = false;
};

template <uint32_t N> class NameHandler : public SysExLowBase {
public:
    NameHandler(uint16_t parameterIndex, uint8_t dataSize, StringLocator<N> locate, NameOptions options)
        : SysExLowBase(parameterIndex, dataSize), m_locate(locate), m_options(options)
    {
    }

    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;

private:
    StringLocator<N> m_locate;
    NameOptions m_options;
};

// A remote controller's nine-character identifier, received at once; a
// request writes the stored one again so that its updater sends it.
class ORV_CMA_EXPORT RecevedRemoteControllerParameterId : public SysExLowBase {
public:
    RecevedRemoteControllerParameterId(uint16_t parameterIndex, uint8_t dataSize, StringLocator<10> locate)
        : SysExLowBase(parameterIndex, dataSize), m_locate(locate)
    {
    }

    uint32_t parameterChange(ReceiveContext& context, const ReceivedParameter& message) override;
    uint32_t request(ReceiveContext& context, const ReceivedParameter& message) override;

private:
    StringLocator<10> m_locate;
};

} // namespace CMA_vst_kelta_keltb
