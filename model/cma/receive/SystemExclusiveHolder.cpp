/*
 * Builds and owns the tree that leads from a message's address to the handler for it. The
 * constructor fills one block per high byte; a block's mid bytes lead to inner nodes, whose low
 * bytes lead to handlers created from the same address tables that the transmit side declares.
 * Handlers for model leaves are given a locator function that finds the leaf from the context and
 * the message, so one handler can serve several parts, zones or elements. After construction,
 * receivedParameterChange and receivedRequest only look up the high byte and pass the message
 * down, returning a JOB result code.
 */
#include "model/cma/receive/SystemExclusiveHolder.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/core/JobResults.h"
#include "model/cma/receive/OperateHandlers.h"
#include "model/cma/receive/ParameterHandlers.h"
#include "model/cma/receive/SysExNodes.h"
#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/transmit/AdditionalSysExTables.h"
#include "model/cma/transmit/ArpeggioSysExTables.h"
#include "model/cma/transmit/MasterSysExTables.h"
#include "model/cma/transmit/MultiSysExTables.h"
#include "model/cma/transmit/RemoteSysExTables.h"
#include "model/cma/transmit/SystemSysExTables.h"
#include "model/cma/transmit/VoiceSysExTables.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/RemoteParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include <memory>
#include <span>
#include <stdexcept>

namespace CMA_vst_kelta_keltb {

namespace {

using Params8 = ModelParams<unsigned char>;
using Params16 = ModelParams<unsigned short>;
template <uint32_t N> using Text = ModelSrv_vst_kelta_keltb::ModelLeafString<N>;
using Table = std::span<const SysExAddress>;

// Element `number` of a node array, or null when the array has no such element.
template <typename Array> auto instance(Array& array, int number) -> decltype(&array[0])
{
    // The number is an int because callers subtract a base from the mid byte: mid 0x3F with base
    // 0x40 gives -1, which yields null here instead of wrapping to a large index. The upper test
    // matters too, since the map may accept more mid bytes than the array has elements.
    return number >= 0 && number < array.size() ? &array[static_cast<uint16_t>(number)] : nullptr;
}

MultiParameterModel& multi(ReceiveContext& c)
{
    // The core model must already hold a multi when a locator runs; the same precondition applies
    // to the system, arpeggio, master and remote trees used below.
    return *c.coreModel().multi();
}

SystemParameterModel& system(ReceiveContext& c)
{
    return *c.coreModel().system();
}

ArpeggioParameterModel& arpeggio(ReceiveContext& c)
{
    return *c.coreModel().arpeggio();
}

// The voice a voice block writes; a request answers from the first part's.
VoiceParameterModel* voice(ReceiveContext& c, bool reply)
{
    // The result is null when the part has no voice, and the voice locators pass that on through
    // pick.
    return partVoice(c, reply ? 0 : targetVoicePart(c));
}

// What `choose` takes from `node`, or null without a node.
template <typename Node, typename Choose> auto pick(Node* node, Choose choose) -> decltype(choose(*node))
{
    // The return type is whatever pointer `choose` returns, so a missing node and a found leaf
    // share one type and calls can be nested.
    return node == nullptr ? nullptr : choose(*node);
}

template <typename Node> auto param8Of(Node* node) -> decltype(&node->param8)
{
    // Accepts the null that instance gives for a missing element, so a locator can combine the two
    // without a test of its own.
    return node == nullptr ? nullptr : &node->param8;
}

template <typename Node> auto param16Of(Node* node) -> decltype(&node->param16)
{
    return node == nullptr ? nullptr : &node->param16;
}

// Locators of the leaves the handlers write, by block.
#define KELTA_LEAF(type, name, body)                                                                         \
    type* name(ReceiveContext& c, const ReceivedParameter& m, bool reply)                                    \
    {                                                                                                        \
        (void)m;                                                                                             \
        (void)reply;                                                                                         \
        return body;                                                                                         \
    }

// All locators share one signature, which lets registerLeaves pass any of them to a handler as a
// plain argument. Each call walks the model again from the context, so a locator keeps no state.
// Where the body uses m.mid, the message selects the instance; the subtracted constant is the
// first mid byte under which that block is registered.
KELTA_LEAF(Params8, multiCommon8, &multi(c).common.param8)
KELTA_LEAF(Params8, multiReverb8, &multi(c).reverb.param8)
KELTA_LEAF(Params16, multiReverb16, &multi(c).reverb.param16)
KELTA_LEAF(Params8, multiChorus8, &multi(c).chorus.param8)
KELTA_LEAF(Params16, multiChorus16, &multi(c).chorus.param16)
KELTA_LEAF(Params16, multiInsertionA16, param16Of(instance(multi(c).adInsertion.blocks, 0)))
KELTA_LEAF(Params16, multiInsertionB16, param16Of(instance(multi(c).adInsertion.blocks, 1)))
KELTA_LEAF(Params8, multiMasterEq8, &multi(c).masterEq.param8)
KELTA_LEAF(Params8, multiMasterEffect8, &multi(c).masterEffect.param8)
KELTA_LEAF(Params16, multiMasterEffect16, &multi(c).masterEffect.param16)
KELTA_LEAF(Params8, multiPartVoice,
           pick(instance(multi(c).parts, m.mid), [](auto& part) { return &part.voice; }))
KELTA_LEAF(Params8, multiPart8, param8Of(instance(multi(c).parts, m.mid)))
KELTA_LEAF(Params8, multiPartEq8,
           pick(instance(multi(c).parts, m.mid), [](auto& part) { return &part.eq.param8; }))
KELTA_LEAF(Params8, firstPartEq8,
           pick(instance(multi(c).parts, 0), [](auto& part) { return &part.eq.param8; }))
KELTA_LEAF(Params8, multiAudioInputPart8, param8Of(instance(multi(c).audioInputParts, m.mid - 0x40)))

KELTA_LEAF(Params8, voiceCommon8, pick(voice(c, reply), [&](auto& v) { return &v.common.param8; }))
KELTA_LEAF(Params8, voiceInsertion8, pick(voice(c, reply), [&](auto& v) { return &v.insertion.param8; }))
KELTA_LEAF(Params16, voiceInsertion16,
           pick(voice(c, reply), [&](auto& v) { return static_cast<Params16*>(&v.insertion.param16); }))
KELTA_LEAF(Params16, voiceInsertionA16,
           pick(voice(c, reply), [&](auto& v) { return param16Of(instance(v.insertion.blocks, 0)); }))
KELTA_LEAF(Params16, voiceInsertionB16,
           pick(voice(c, reply), [&](auto& v) { return param16Of(instance(v.insertion.blocks, 1)); }))
KELTA_LEAF(Params8, voiceAudition8, pick(voice(c, reply), [&](auto& v) { return &v.audition.param8; }))
KELTA_LEAF(Params16, voiceAudition16, pick(voice(c, reply), [&](auto& v) { return &v.audition.param16; }))
KELTA_LEAF(Params8, voiceElement8, pick(voice(c, reply), [&](auto& v) {
               // The mid byte is the element number directly, with no base to subtract. Two things
               // can make the result null: no voice for the part, or an element number beyond
               // those the voice has.
               return static_cast<Params8*>(param8Of(instance(v.elements, m.mid)));
           }))
KELTA_LEAF(Params16, voiceElement16,
           pick(voice(c, reply), [&](auto& v) { return param16Of(instance(v.elements, m.mid)); }))

KELTA_LEAF(Params8, arpeggioCommon8, &arpeggio(c).common.param8)
KELTA_LEAF(Params16, arpeggioCommon16, &arpeggio(c).common.param16)
KELTA_LEAF(Params8, arpeggioPart8, static_cast<Params8*>(param8Of(instance(arpeggio(c).parts, m.mid))))
KELTA_LEAF(Params16, arpeggioPart16, param16Of(instance(arpeggio(c).parts, m.mid)))
KELTA_LEAF(Params8, firstArpeggioPart8, static_cast<Params8*>(param8Of(instance(arpeggio(c).parts, 0))))
KELTA_LEAF(Params16, firstArpeggioPart16, param16Of(instance(arpeggio(c).parts, 0)))

KELTA_LEAF(Params8, system8, &system(c).system.param8)
KELTA_LEAF(Params16, system16, &system(c).system.param16)
KELTA_LEAF(Params8, systemAudioInputPart8, param8Of(instance(system(c).audioInputParts, m.mid - 0x40)))
KELTA_LEAF(Params16, systemInsertionA16, param16Of(instance(system(c).adInsertion.blocks, 0)))
KELTA_LEAF(Params16, systemInsertionB16, param16Of(instance(system(c).adInsertion.blocks, 1)))
KELTA_LEAF(Params8, systemMasterEq8, &system(c).masterEq.param8)
KELTA_LEAF(Params16, systemMasterEffect16, &system(c).masterEffect.param16)
KELTA_LEAF(Params8, systemMasterEffect8, &system(c).masterEffect.param8)
KELTA_LEAF(Params8, systemQuickSetup8,
           static_cast<Params8*>(param8Of(instance(system(c).quickSetups, m.mid - 0x50))))
KELTA_LEAF(Params8, systemSequencer8, &system(c).sequencer.param8)
KELTA_LEAF(Params8, systemRemote8, &system(c).remote.param8)

KELTA_LEAF(Params8, masterCommon8, &c.coreModel().master()->common.param8)
KELTA_LEAF(Params8, masterZone8,
           static_cast<Params8*>(param8Of(instance(c.coreModel().master()->zone, m.mid))))

KELTA_LEAF(Params8, remoteCommon8, &c.coreModel().remote()->common.param8)
KELTA_LEAF(Params8, remoteController8, param8Of(instance(c.coreModel().remote()->controllers, m.mid - 0x10)))

KELTA_LEAF(Text<21>, multiName, &multi(c).common.name)
KELTA_LEAF(Text<21>, voiceName,
           pick(voice(c, reply), [&](auto& v) { return static_cast<Text<21>*>(&v.common.name); }))
KELTA_LEAF(Text<21>, masterName, &c.coreModel().master()->common.name)
KELTA_LEAF(Text<9>, quickSetupName,
           pick(instance(system(c).quickSetups, m.mid - 0x50), [](auto& setup) { return &setup.name; }))
KELTA_LEAF(Text<14>, templateName, &c.coreModel().remote()->common.templateName)
KELTA_LEAF(Text<13>, vstiName, &c.coreModel().remote()->common.vstiName)
KELTA_LEAF(Text<16>, controllerName,
           pick(instance(c.coreModel().remote()->controllers, m.mid - 0x10),
                [](auto& controller) { return static_cast<Text<16>*>(&controller.parameterName); }))
KELTA_LEAF(Text<10>, controllerId,
           pick(instance(c.coreModel().remote()->controllers, m.mid - 0x10),
                [](auto& controller) { return static_cast<Text<10>*>(&controller.parameterId); }))

#undef KELTA_LEAF

// Adds a `Handler` under the low byte of every entry of `table` at
// (high, mid), each with the entry's index and data size. A low byte that
// is already taken keeps its first handler: the parameters that share a
// byte are written by the handler of the first of them.
template <typename Handler, typename... Args>
void registerLeaves(SysExMidBase& node, Table table, uint8_t high, uint8_t mid, Args... args)
{
    // The index is the entry's position in the whole table, counting skipped entries, because it
    // doubles as the parameter's index in the leaf. If the first entry at this address is
    // table[12], its handler gets index 12. Reordering a table therefore redirects its handlers.
    for (uint16_t index = 0; index < table.size(); ++index) {
        const SysExAddress& entry = table[index];
        // One table may span several blocks or mid bytes, so only entries for exactly this address
        // are taken. For a node that stands under a range of mid bytes, `mid` must be the one the
        // table is written with, which in the calls below is the first of the range.
        if (!entry.sent || entry.high != high || entry.mid != mid || node.isNext(entry.low))
            continue;
        // The isNext test above has shown that the key is free, so add accepts the raw pointer and
        // the node becomes its owner. The extra arguments are copied into each handler's
        // constructor call.
        node.add(entry.low, new Handler(index, entry.dataSize, args...));
    }
}

// Hands `child` to `node` under every key of `keys` (the node owns it from
// its first key on). The builders below use each key of a node once.
template <typename Child>
Child& adopt(SysExMidBase& node, std::initializer_list<uint8_t> keys, std::unique_ptr<Child> child)
{
    // The raw pointer is kept because the unique_ptr is emptied after the first key, while later
    // keys and the returned reference still need the object.
    Child* adopted = child.get();
    for (uint8_t key : keys) {
        // On a clash at the first key the unique_ptr still owns the child and deletes it during
        // unwinding; on a clash at a later key the node already owns it. Either way it is deleted
        // once.
        if (!node.add(key, adopted))
            throw std::logic_error("a key of the received-message map is registered twice");
        // Ownership moves only after add has succeeded. From the second key on the pointer is
        // already empty and the call has no effect.
        child.release();
    }
    return *adopted;
}

// A new inner node under every mid byte from `first` to `last`.
SysExMidBase& addInner(SysExHighBase& block, uint8_t first, uint8_t last)
{
    auto inner = std::make_unique<SysExMidBase>();
    // The block gets the bare pointer while the unique_ptr still holds the node, so a refused key
    // does not leak it. Registering a mid byte twice is a mistake in the builders and stops
    // construction of the map.
    if (!block.add(first, inner.get()))
        throw std::logic_error("a key of the received-message map is registered twice");
    SysExMidBase& added = *inner.release();
    // The counter is wider than a byte so that the loop would also end for a `last` of 0xFF. With
    // first 0x50 and last 0x55 it adds 0x51 to 0x55, five more keys for the same node; with first
    // equal to last it does not run.
    for (unsigned mid = first + 1u; mid <= last; ++mid)
        block.add(static_cast<uint8_t>(mid), &added);
    return added;
}

SysExMidBase& addInner(SysExHighBase& block, uint8_t mid)
{
    return addInner(block, mid, mid);
}

// An inner node holding one handler under the given low bytes.
void addOperation(SysExHighBase& block, uint8_t mid, std::initializer_list<uint8_t> lows,
                  std::unique_ptr<MIDIBase> handler)
{
    // This creates the inner node for `mid` itself, so it can be used once per mid byte of a
    // block; a second call with the same one throws. Several operations under one mid byte need a
    // shared node and adopt instead.
    adopt(addInner(block, mid), lows, std::move(handler));
}

constexpr NameOptions colonAsSpace{};
constexpr NameOptions remoteName{.colonAsSpace = true, .toRemotePort = true};

std::unique_ptr<SysExHighBase> newSystem()
{
    auto block = std::make_unique<SysExHigh>();
    // The node is kept in a variable because two tables share it: the 8-bit entries are registered
    // first and therefore win any low byte that both tables use.
    SysExMidBase& common = addInner(*block, 0x00);
    registerLeaves<RecevedSystemParam8>(common, sysExSystemParam8AddrTable, 0x00, 0x00, system8);
    registerLeaves<Param16Handler>(common, sysExSystemParam16AddrTable, 0x00, 0x00, system16);
    registerLeaves<EffectParam16Handler>(addInner(*block, 0x03), sysExADInsAParam16AddrTable, 0x00, 0x03,
                                         systemInsertionA16);
    registerLeaves<EffectParam16Handler>(addInner(*block, 0x04), sysExADInsBParam16AddrTable, 0x00, 0x04,
                                         systemInsertionB16);
    registerLeaves<Param8Handler>(addInner(*block, 0x05), sysExSystemSeqSetupParam8AddrTable, 0x00, 0x05,
                                  systemSequencer8);
    registerLeaves<Param8Handler>(addInner(*block, 0x06), sysExSystemRemoteParam8AddrTable, 0x00, 0x06,
                                  systemRemote8);
    registerLeaves<Param8Handler>(addInner(*block, 0x20), sysExVoiceMasterEqParam8AddrTable, 0x00, 0x20,
                                  systemMasterEq8);
    // The 16-bit effect parameters go in before the 8-bit ones, so a low byte listed in both
    // tables is answered by the effect handler. The same order is used for the other effect blocks
    // that combine both widths.
    SysExMidBase& masterEffect = addInner(*block, 0x21);
    registerLeaves<EffectParam16Handler>(masterEffect, sysExVoiceMasterEffectParam16AddrTable, 0x00, 0x21,
                                         systemMasterEffect16);
    registerLeaves<Param8Handler>(masterEffect, sysExVoiceMasterEffectParam8AddrTable, 0x00, 0x21,
                                  systemMasterEffect8);
    registerLeaves<Param8Handler>(addInner(*block, 0x40), sysExVoiceAudioPartParam8AddrTable, 0x00, 0x40,
                                  systemAudioInputPart8);
    // Six quick setups share one node. The tables are matched at mid 0x50 only, and the locators
    // recover the setup from the message: mid 0x53 gives number 3, the fourth setup.
    SysExMidBase& quickSetups = addInner(*block, 0x50, 0x55);
    registerLeaves<NameHandler<9>>(quickSetups, sysExQuickSetupNameAddrTable, 0x00, 0x50, quickSetupName,
                                   NameOptions{.colonAsSpace = false});
    registerLeaves<Param8Handler>(quickSetups, sysExSystemQuickSetupParam8AddrTable, 0x00, 0x50,
                                  systemQuickSetup8);
    return block;
}

std::unique_ptr<SysExHighBase> newRemoteCommon()
{
    auto block = std::make_unique<SysExHighRemote>();
    SysExMidBase& common = addInner(*block, 0x00);
    // Both name tables are registered ahead of the 8-bit parameters, so the low byte of a name
    // stays with its name handler even if the parameter table lists it as well.
    registerLeaves<NameHandler<14>>(common, sysExRemoteTemplateNameAddrTable, 0x01, 0x00, templateName,
                                    remoteName);
    registerLeaves<NameHandler<13>>(common, sysExRemoteVstiNameAddrTable, 0x01, 0x00, vstiName, remoteName);
    registerLeaves<Param8Handler>(common, sysExRemoteCommonParam8AddrTable, 0x01, 0x00, remoteCommon8);
    // Twelve controllers, mid 0x10 to 0x1B, share these handlers; a message with mid 0x13 reaches
    // controller 3 through the locators' subtraction of 0x10.
    SysExMidBase& controllers = addInner(*block, 0x10, 0x1B);
    registerLeaves<NameHandler<16>>(controllers, sysExControllerParamNameAddrTable, 0x01, 0x10,
                                    controllerName, NameOptions{.colonAsSpace = false, .toRemotePort = true});
    registerLeaves<RecevedRemoteControllerParameterId>(controllers, sysExControllerParamIdAddrTable, 0x01,
                                                       0x10, controllerId);
    registerLeaves<Param8Handler>(controllers, sysExRemoteControllerParam8AddrTable, 0x01, 0x10,
                                  remoteController8);
    // The next two nodes filter the same table by different mid bytes. The handlers take no
    // locator, only the index and data size that registerLeaves supplies.
    registerLeaves<ReceiveRemoteTemplateNumber>(addInner(*block, 0x20), sysExAddRemoteParam8AddrTable, 0x01,
                                                0x20);
    registerLeaves<ReceiveRemoteTemplateNumber>(addInner(*block, 0x21), sysExAddRemoteParam8AddrTable, 0x01,
                                                0x21);
    return block;
}

std::unique_ptr<SysExHighBase> newMasterCommon()
{
    auto block = std::make_unique<SysExHighMaster>();
    SysExMidBase& common = addInner(*block, 0x00);
    registerLeaves<NameHandler<21>>(common, sysExMasterNameAddrTable, 0x33, 0x00, masterName, colonAsSpace);
    registerLeaves<RecevedMasterCommonParam8>(common, sysExMasterCommonParam8AddrTable, 0x33, 0x00,
                                              masterCommon8);
    return block;
}

std::unique_ptr<SysExHighBase> newMasterZone()
{
    // Zones have a high byte of their own but pass through the same gate class as the master's
    // common block. Mid bytes 0x00 to 0x03 are zones 0 to 3, and masterZone8 uses the byte as it
    // stands.
    auto block = std::make_unique<SysExHighMaster>();
    registerLeaves<RecevedMasterZoneParam8>(addInner(*block, 0x00, 0x03), sysExMasterZoneParam8AddrTable,
                                            0x32, 0x00, masterZone8);
    return block;
}

// The tables of the blocks that the performance (30 to 35) and the multi
// (36 to 39) address alike.
struct MultiTables {
    // The uint8_t members hold address bytes: here the high byte of the common block. It must
    // equal the high byte written in the tables of that block, since registerLeaves silently skips
    // entries that do not match.
    uint8_t common;
    Table name;
    Table commonParam8;
    // Read for two blocks: newMultiCommon takes the entries addressed under the common high byte,
    // newMultiPart those under the part high byte. An index counts through the whole table in both
    // cases.
    Table partParam8;
    Table reverb8;
    Table reverb16;
    Table chorus8;
    Table chorus16;
    Table insertionA16;
    Table insertionB16;
    Table masterEq8;
    Table masterEffect8;
    Table masterEffect16;
    Table arpeggioCommon8;
    Table arpeggioCommon16;
    uint8_t part;
    Table partVoice;
    Table partEq8;
    uint8_t arpeggioPart;
    Table arpeggioPart8;
    Table arpeggioPart16;
    uint8_t audioInputPart;
    Table audioInputPart8;
    // The highest mid byte of a part, inclusive: 0x03 means four parts and 0x0F sixteen. It bounds
    // both the part block and the arpeggio part block.
    uint8_t lastPart;
    // Also inclusive, but counted from 0x40, so 0x41 stands for two audio input parts and 0x40 for
    // a single one.
    uint8_t lastAudioInputPart;
};

// The initialisers are positional and most neighbours have the same type, so exchanging two tables
// would still compile. The order here has to follow the members of MultiTables exactly.
const MultiTables performanceTables = {
    0x30,
    sysExPerfNameAddrTable,
    sysExPerfCommonParam8AddrTable,
    sysExPerfPartParam8AddrTable,
    sysExPerfReverbParam8AddrTable,
    sysExPerfReverbParam16AddrTable,
    sysExPerfChorusParam8AddrTable,
    sysExPerfChorusParam16AddrTable,
    sysExPerfInsAParam16AddrTable,
    sysExPerfInsBParam16AddrTable,
    sysExPerfMasterEqParam8AddrTable,
    sysExPerfMasterEffectParam8AddrTable,
    sysExPerfMasterEffectParam16AddrTable,
    sysExPerfArpCommonParam8AddrTable,
    sysExPerfArpCommonParam16AddrTable,
    0x31,
    sysExPerfPartVoiceAddrTable,
    sysExPerfPartEqParam8AddrTable,
    0x34,
    sysExPerfArpPartParam8AddrTable,
    sysExPerfArpPartParam16AddrTable,
    0x35,
    sysExPerfAudioPartParam8AddrTable,
    0x03,
    0x41,
};

// Describes the same model leaves as performanceTables under other addresses: both sets are built
// with the same locators and differ in high bytes, tables, part counts and the gate given to the
// builders.
const MultiTables multiTables = {
    0x36,
    sysExMultiNameAddrTable,
    sysExMultiCommonParam8AddrTable,
    sysExMultiPartParam8AddrTable,
    sysExMultiReverbParam8AddrTable,
    sysExMultiReverbParam16AddrTable,
    sysExMultiChorusParam8AddrTable,
    sysExMultiChorusParam16AddrTable,
    sysExMultiInsAParam16AddrTable,
    sysExMultiInsBParam16AddrTable,
    sysExMultiMasterEqParam8AddrTable,
    sysExMultiMasterEffectParam8AddrTable,
    sysExMultiMasterEffectParam16AddrTable,
    sysExMultiArpCommonParam8AddrTable,
    sysExMultiArpCommonParam16AddrTable,
    0x37,
    sysExMultiPartVoiceAddrTable,
    sysExMultiPartEqParam8AddrTable,
    0x38,
    sysExMultiArpPartParam8AddrTable,
    sysExMultiArpPartParam16AddrTable,
    0x39,
    sysExMultiAudioPartParam8AddrTable,
    0x0F,
    0x40,
};

// `Gate` is the block class to create, and its checkState decides when messages are taken. That is
// the only thing the template varies; the addresses all come from `t`.
template <typename Gate> std::unique_ptr<SysExHighBase> newMultiCommon(const MultiTables& t)
{
    auto block = std::make_unique<Gate>();
    const uint8_t h = t.common;
    SysExMidBase& common = addInner(*block, 0x00);
    registerLeaves<NameHandler<21>>(common, t.name, h, 0x00, multiName, colonAsSpace);
    registerLeaves<RecevedMultiCommonParam8>(common, t.commonParam8, h, 0x00, multiCommon8);
    // These are part parameters addressed inside the common block. The mid byte there is 0x00, so
    // multiPart8 resolves them to part 0.
    registerLeaves<RecevedMultiPartParam8>(common, t.partParam8, h, 0x00, multiPart8);
    SysExMidBase& reverb = addInner(*block, 0x01);
    registerLeaves<EffectParam16Handler>(reverb, t.reverb16, h, 0x01, multiReverb16);
    registerLeaves<Param8Handler>(reverb, t.reverb8, h, 0x01, multiReverb8);
    SysExMidBase& chorus = addInner(*block, 0x02);
    registerLeaves<EffectParam16Handler>(chorus, t.chorus16, h, 0x02, multiChorus16);
    registerLeaves<Param8Handler>(chorus, t.chorus8, h, 0x02, multiChorus8);
    registerLeaves<EffectParam16Handler>(addInner(*block, 0x03), t.insertionA16, h, 0x03, multiInsertionA16);
    registerLeaves<EffectParam16Handler>(addInner(*block, 0x04), t.insertionB16, h, 0x04, multiInsertionB16);
    registerLeaves<Param8Handler>(addInner(*block, 0x10), t.masterEq8, h, 0x10, multiMasterEq8);
    SysExMidBase& masterEffect = addInner(*block, 0x11);
    registerLeaves<EffectParam16Handler>(masterEffect, t.masterEffect16, h, 0x11, multiMasterEffect16);
    registerLeaves<Param8Handler>(masterEffect, t.masterEffect8, h, 0x11, multiMasterEffect8);
    // Both widths of the arpeggio's common parameters share the node at mid 0x30; their locators
    // lead to the arpeggio tree, not to the multi.
    SysExMidBase& arpeggioCommon = addInner(*block, 0x30);
    registerLeaves<Param8Handler>(arpeggioCommon, t.arpeggioCommon8, h, 0x30, arpeggioCommon8);
    registerLeaves<Param16Handler>(arpeggioCommon, t.arpeggioCommon16, h, 0x30, arpeggioCommon16);
    return block;
}

template <typename Gate> std::unique_ptr<SysExHighBase> newMultiPart(const MultiTables& t)
{
    auto block = std::make_unique<Gate>();
    // One set of handlers serves all parts, and the mid byte of each message selects the part. If
    // the multi has fewer parts than there are registered keys, the locator returns null for the
    // surplus ones.
    SysExMidBase& part = addInner(*block, 0x00, t.lastPart);
    registerLeaves<RecevedMultiPartVoice>(part, t.partVoice, t.part, 0x00, multiPartVoice);
    registerLeaves<RecevedMultiPartParam8>(part, t.partParam8, t.part, 0x00, multiPart8);
    registerLeaves<Param8Handler>(part, t.partEq8, t.part, 0x00, multiPartEq8);
    return block;
}

template <typename Gate> std::unique_ptr<SysExHighBase> newMultiPartAdditional(const MultiTables& t)
{
    auto block = std::make_unique<Gate>();
    // Uses the part range of the multi, although the locators index the arpeggio tree's own part
    // array; instance checks the number against that array's size.
    SysExMidBase& part = addInner(*block, 0x00, t.lastPart);
    registerLeaves<Param8Handler>(part, t.arpeggioPart8, t.arpeggioPart, 0x00, arpeggioPart8);
    registerLeaves<Param16Handler>(part, t.arpeggioPart16, t.arpeggioPart, 0x00, arpeggioPart16);
    return block;
}

template <typename Gate> std::unique_ptr<SysExHighBase> newMultiAudioInPart(const MultiTables& t)
{
    auto block = std::make_unique<Gate>();
    // The tables are matched at mid 0x40, the first audio input part. For the performance, mid
    // 0x41 reaches the same handlers and multiAudioInputPart8 turns it into number 1.
    registerLeaves<Param8Handler>(addInner(*block, 0x40, t.lastAudioInputPart), t.audioInputPart8,
                                  t.audioInputPart, 0x40, multiAudioInputPart8);
    return block;
}

// The tables of a voice type's blocks: normal (40 to 42) or drum (46, 47).
struct VoiceTables {
    // The high byte of the voice's common block. The element blocks have other high bytes, which
    // newVoiceElement receives as an argument because a normal voice has two of them.
    uint8_t common;
    Table name;
    Table commonParam8;
    // The mid byte of a second group of common parameters: 0x06 for normal voices and 0x08 for
    // drum voices. It must differ from the fixed mid bytes used in newVoiceCommon, or addInner
    // throws.
    uint8_t secondCommonMid;
    // The tables for part EQ, reverb, chorus and arpeggio describe values that the voice block
    // addresses but that are stored in the multi or arpeggio tree, not in the voice.
    Table partEq8;
    Table insertion8;
    Table reverb8;
    Table reverb16;
    Table chorus8;
    Table chorus16;
    Table insertionA16;
    Table insertionB16;
    Table insertionL16;
    Table audition8;
    Table audition16;
    Table arpeggioCommon8;
    Table arpeggioCommon16;
    Table arpeggioPart8;
    Table arpeggioPart16;
    Table elementParam8;
    Table elementParam16;
};

// As with MultiTables, the initialisers are matched by position alone, so a member added to
// VoiceTables needs its entry at the same place in this list and in the drum list.
const VoiceTables normalVoiceTables = {
    0x40,
    sysExNormalVoiceNameAddrTable,
    sysExNormalVoiceCommonParam8AddrTable,
    0x06,
    sysExNormalVoicePartEqParam8AddrTable,
    sysExNormalVoiceInsParam8AddrTable,
    sysExNormalVoiceReverbParam8AddrTable,
    sysExNormalVoiceReverbParam16AddrTable,
    sysExNormalVoiceChorusParam8AddrTable,
    sysExNormalVoiceChorusParam16AddrTable,
    sysExNormalVoiceInsAParam16AddrTable,
    sysExNormalVoiceInsBParam16AddrTable,
    sysExNormalVoiceInsLParam16AddrTable,
    sysExNormalVoiceAuditionParam8AddrTable,
    sysExNormalVoiceAuditionParam16AddrTable,
    sysExNormalVoiceArpCommonParam8AddrTable,
    sysExNormalVoiceArpCommonParam16AddrTable,
    sysExNormalVoiceArpPartParam8AddrTable,
    sysExNormalVoiceArpPartParam16AddrTable,
    sysExNormalVoiceElementParam8AddrTable,
    sysExNormalVoiceElementParam16AddrTable,
};

// Has the same shape as the normal list, so both voice types go through the same builders; what
// differs is the addresses, the tables and the gate.
const VoiceTables drumVoiceTables = {
    0x46,
    sysExDrumVoiceNameAddrTable,
    sysExDrumVoiceCommonParam8AddrTable,
    0x08,
    sysExDrumVoicePartEqParam8AddrTable,
    sysExDrumVoiceInsParam8AddrTable,
    sysExDrumVoiceReverbParam8AddrTable,
    sysExDrumVoiceReverbParam16AddrTable,
    sysExDrumVoiceChorusParam8AddrTable,
    sysExDrumVoiceChorusParam16AddrTable,
    sysExDrumVoiceInsAParam16AddrTable,
    sysExDrumVoiceInsBParam16AddrTable,
    sysExDrumVoiceInsLParam16AddrTable,
    sysExDrumVoiceAuditionParam8AddrTable,
    sysExDrumVoiceAuditionParam16AddrTable,
    sysExDrumVoiceArpCommonParam8AddrTable,
    sysExDrumVoiceArpCommonParam16AddrTable,
    sysExDrumVoiceArpPartParam8AddrTable,
    sysExDrumVoiceArpPartParam16AddrTable,
    sysExDrumVoiceElementParam8AddrTable,
    sysExDrumVoiceElementParam16AddrTable,
};

// The handlers fall into two groups. Those that write the voice itself are registered directly,
// with locators that go through the target part; those whose leaves lie in the multi or arpeggio
// tree are wrapped in ForVoiceMode and use the locators of the multi blocks or of the first part.
template <typename Gate> std::unique_ptr<SysExHighBase> newVoiceCommon(const VoiceTables& t)
{
    auto block = std::make_unique<Gate>();
    const uint8_t h = t.common;
    SysExMidBase& common = addInner(*block, 0x00);
    registerLeaves<NameHandler<21>>(common, t.name, h, 0x00, voiceName, colonAsSpace);
    registerLeaves<RecevedVoiceCommonParam8>(common, t.commonParam8, h, 0x00, voiceCommon8);
    // The message's mid byte is 0x00 here, but firstPartEq8 does not depend on it: it names part 0
    // explicitly.
    registerLeaves<ForVoiceMode<Param8Handler>>(common, t.partEq8, h, 0x00, firstPartEq8);
    registerLeaves<Param8Handler>(common, t.insertion8, h, 0x00, voiceInsertion8);
    SysExMidBase& reverb = addInner(*block, 0x01);
    registerLeaves<ForVoiceMode<EffectParam16Handler>>(reverb, t.reverb16, h, 0x01, multiReverb16);
    registerLeaves<ForVoiceMode<Param8Handler>>(reverb, t.reverb8, h, 0x01, multiReverb8);
    SysExMidBase& chorus = addInner(*block, 0x02);
    registerLeaves<ForVoiceMode<EffectParam16Handler>>(chorus, t.chorus16, h, 0x02, multiChorus16);
    registerLeaves<ForVoiceMode<Param8Handler>>(chorus, t.chorus8, h, 0x02, multiChorus8);
    registerLeaves<EffectParam16Handler>(addInner(*block, 0x03), t.insertionA16, h, 0x03, voiceInsertionA16);
    registerLeaves<EffectParam16Handler>(addInner(*block, 0x04), t.insertionB16, h, 0x04, voiceInsertionB16);
    // voiceInsertion16 addresses the insertion node's own 16-bit leaf, whereas the two calls
    // before it address the leaves of its blocks 0 and 1.
    registerLeaves<EffectParam16Handler>(addInner(*block, 0x05), t.insertionL16, h, 0x05, voiceInsertion16);
    // The same table and the same locator as for mid 0x00. Since indexes count through the whole
    // table, both groups land at their own positions in the one common leaf.
    registerLeaves<RecevedVoiceCommonParam8>(addInner(*block, t.secondCommonMid), t.commonParam8, h,
                                             t.secondCommonMid, voiceCommon8);
    SysExMidBase& audition = addInner(*block, 0x07);
    registerLeaves<Param16Handler>(audition, t.audition16, h, 0x07, voiceAudition16);
    registerLeaves<Param8Handler>(audition, t.audition8, h, 0x07, voiceAudition8);
    // Four tables share this node, so a low byte may belong to only one of them to be reachable
    // from each; on a clash the earlier registration wins. The part tables resolve to arpeggio
    // part 0, because the mid byte 0x30 is no part number here.
    SysExMidBase& arpeggio = addInner(*block, 0x30);
    registerLeaves<ForVoiceMode<Param8Handler>>(arpeggio, t.arpeggioCommon8, h, 0x30, arpeggioCommon8);
    registerLeaves<ForVoiceMode<Param16Handler>>(arpeggio, t.arpeggioCommon16, h, 0x30, arpeggioCommon16);
    registerLeaves<ForVoiceMode<Param8Handler>>(arpeggio, t.arpeggioPart8, h, 0x30, firstArpeggioPart8);
    registerLeaves<ForVoiceMode<Param16Handler>>(arpeggio, t.arpeggioPart16, h, 0x30, firstArpeggioPart16);
    return block;
}

// `high` selects which entries of the element tables are used, so a single pair of tables can
// serve two blocks: for normal voices the builder runs once with 0x41 and once with 0x42.
template <typename Gate>
std::unique_ptr<SysExHighBase> newVoiceElement(const VoiceTables& t, uint8_t high, uint8_t lastElement)
{
    auto block = std::make_unique<Gate>();
    // `lastElement` is inclusive: 0x07 gives eight elements and 0x48 gives 73. All of them share
    // one node, and the locators take the element number from the message.
    SysExMidBase& element = addInner(*block, 0x00, lastElement);
    registerLeaves<RecevedVoiceElementParam8>(element, t.elementParam8, high, 0x00, voiceElement8);
    registerLeaves<RecevedVoiceElementParam16>(element, t.elementParam16, high, 0x00, voiceElement16);
    return block;
}

// Operations are commands and not entries of a parameter table, so each is registered by hand: the
// mid byte names the operation and the low byte is 0x00.
std::unique_ptr<SysExHighBase> newMultiOperations()
{
    auto block = std::make_unique<SysExHighMulti>();
    addOperation(*block, 0x00, {0x00}, std::make_unique<ReceiveMultiOperateMute>());
    addOperation(*block, 0x01, {0x00}, std::make_unique<ReceiveMultiOperateSolo>());
    addOperation(*block, 0x02, {0x00}, std::make_unique<ReceiveMultiOperateSetup>());
    addOperation(*block, 0x03, {0x00}, std::make_unique<ReceiveMultiOperateSelectedPart>());
    addOperation(*block, 0x04, {0x00}, std::make_unique<ReceiveMultiOperateMultiChange>());
    return block;
}

std::unique_ptr<SysExHighBase> newVoiceOperations()
{
    auto block = std::make_unique<SysExHighVoice>();
    // One handler object stands under three low bytes. It can tell them apart only by the
    // message's low byte, and the node still deletes it once.
    addOperation(*block, 0x00, {0x00, 0x01, 0x02}, std::make_unique<ReceiveVoiceOperateVoiceChange>());
    return block;
}

std::unique_ptr<SysExHighBase> newGeneralOperations()
{
    auto block = std::make_unique<SysExHigh>();
    // Six operations share mid 0x00 and differ in their low byte, so the node is created once and
    // filled with adopt. The operations below have a mid byte each and can use addOperation.
    SysExMidBase& general = addInner(*block, 0x00);
    adopt(general, {0x00}, std::make_unique<ReceiveGeneralOperateStoreInformationMessage>());
    adopt(general, {0x03}, std::make_unique<ReceiveGeneralOperateCopyMixVoice>());
    adopt(general, {0x04}, std::make_unique<ReceiveGeneralOperateChangeMix>());
    adopt(general, {0x07}, std::make_unique<ReceiveGeneralOperateStoreSystem>());
    adopt(general, {0x09}, std::make_unique<ReceiveGeneralOperateStoreMultiNumber>());
    adopt(general, {0x0B}, std::make_unique<ReceiveGeneralOperateSequencerTempo>());
    addOperation(*block, 0x02, {0x00}, std::make_unique<ReceiveGeneralOperateQuickSetupNumber>());
    addOperation(*block, 0x03, {0x00}, std::make_unique<ReceiveGeneralOperateFxBypassSw>());
    addOperation(*block, 0x05, {0x00}, std::make_unique<ReceiveGeneralOperateAsgnFuncSw>());
    addOperation(*block, 0x07, {0x00}, std::make_unique<ReceiveFavoriteOperateTempoIntExt>());
    return block;
}

std::unique_ptr<SysExHighBase> newFavourites()
{
    // Ties the mid byte of a message to a bank and its number of programs; the last three values
    // are handed to the handler's constructor.
    struct Bank {
        uint8_t mid;
        uint8_t msb;
        uint8_t lsb;
        uint16_t programs;
    };
    // The mid byte is a running number and not the bank's LSB: mid 0x09 stands for bank 00/00, so
    // the banks after it are shifted by one and mid 0x0A leads to 3F/09. Each mid byte may appear
    // once, otherwise adopt throws. The first bank's size is read from the bank tables instead of
    // being written here.
    const Bank banks[] = {
        {0x00, 0x3F, 0x00, voiceProgramNumberSum[0]},
        {0x01, 0x3F, 0x01, 128},
        {0x02, 0x3F, 0x02, 128},
        {0x03, 0x3F, 0x03, 128},
        {0x04, 0x3F, 0x04, 128},
        {0x05, 0x3F, 0x05, 128},
        {0x06, 0x3F, 0x06, 128},
        {0x07, 0x3F, 0x07, 128},
        {0x08, 0x3F, 0x08, 128},
        {0x09, 0x00, 0x00, 128},
        {0x0A, 0x3F, 0x09, 128},
        {0x0B, 0x3F, 0x0A, 128},
        {0x0C, 0x3F, 0x0B, 128},
        {0x20, 0x3F, 0x20, 72},
        {0x21, 0x7F, 0x00, 1},
        {0x28, 0x3F, 0x28, 32},
    };
    auto block = std::make_unique<SysExHigh>();
    // These handlers hang directly under the mid byte with no inner node between, so no node looks
    // up the low byte before the handler receives the message.
    for (const Bank& bank : banks)
        adopt(*block, {bank.mid}, std::make_unique<ReceiveFvrtOperate>(bank.msb, bank.lsb, bank.programs));
    return block;
}

} // namespace

// Each high byte is used once, so the order of the calls does not matter. Should building any
// block throw, no holder comes into being and the blocks already stored are released.
SystemExclusiveHolder::SystemExclusiveHolder()
{
    insert(0x00, newSystem());
    // This and the next entry are handlers placed at the top of the map: they see the whole
    // address themselves and pass through no block gate or mid-byte lookup.
    insert(0x0A, std::make_unique<ReceiveModeChange>());
    insert(0x0D, std::make_unique<ReceivePartSetControl>());
    insert(0x33, newMasterCommon());
    insert(0x32, newMasterZone());
    insert(0x01, newRemoteCommon());
    // The performance and multi blocks write the same model through different high bytes. The gate
    // type in the template argument must belong to the same family as the tables passed.
    insert(0x30, newMultiCommon<SysExHighPerformance>(performanceTables));
    insert(0x31, newMultiPart<SysExHighPerformance>(performanceTables));
    insert(0x34, newMultiPartAdditional<SysExHighPerformance>(performanceTables));
    insert(0x35, newMultiAudioInPart<SysExHighPerformance>(performanceTables));
    insert(0x40, newVoiceCommon<SysExHighNormalVoice>(normalVoiceTables));
    // The high byte given to the builder must repeat the key of the insert: the first filters the
    // table entries, the second is where messages find the block.
    insert(0x41, newVoiceElement<SysExHighNormalVoice>(normalVoiceTables, 0x41, 0x07));
    insert(0x42, newVoiceElement<SysExHighNormalVoice>(normalVoiceTables, 0x42, 0x07));
    insert(0x46, newVoiceCommon<SysExHighDrumVoice>(drumVoiceTables));
    insert(0x47, newVoiceElement<SysExHighDrumVoice>(drumVoiceTables, 0x47, 0x48));
    insert(0x36, newMultiCommon<SysExHighMulti>(multiTables));
    insert(0x37, newMultiPart<SysExHighMulti>(multiTables));
    insert(0x38, newMultiPartAdditional<SysExHighMulti>(multiTables));
    insert(0x39, newMultiAudioInPart<SysExHighMulti>(multiTables));
    insert(0x64, newMultiOperations());
    insert(0x65, newVoiceOperations());
    insert(0x70, newGeneralOperations());
    insert(0x71, newFavourites());
}

// Defined here, where MIDIBase is a complete type, so that the stored blocks can be deleted
// through its virtual destructor, which in turn releases their children.
SystemExclusiveHolder::~SystemExclusiveHolder() = default;

void SystemExclusiveHolder::insert(uint8_t high, std::unique_ptr<MIDIBase> node)
{
    // The first block under a high byte stays. A later one is not stored and is destroyed with the
    // parameter, without an error, unlike the mid and low keys, where adopt throws.
    if (m_blocks[high] == nullptr)
        m_blocks[high] = std::move(node);
}

MIDIBase* SystemExclusiveHolder::top(uint8_t high) const
{
    // Gives null for a high byte without a block; ownership stays with the holder.
    return m_blocks[high].get();
}

uint32_t SystemExclusiveHolder::receivedParameterChange(ReceiveContext& context,
                                                        const ReceivedParameter& message)
{
    MIDIBase* block = top(message.high);
    // An address such as high 0x50 has no block and answers Result_DoNothing, which the receiver
    // reports as Ignored. For a known block the answer comes from the gate, the lookup or the
    // handler below it.
    return block == nullptr ? JOB::Result_DoNothing : block->parameterChange(context, message);
}

uint32_t SystemExclusiveHolder::receivedRequest(ReceiveContext& context, const ReceivedParameter& message)
{
    // Uses the same map as a change, so an address that was never registered can be neither
    // written nor requested. The locators learn from their `reply` argument which of the two is
    // under way.
    MIDIBase* block = top(message.high);
    return block == nullptr ? JOB::Result_DoNothing : block->request(context, message);
}

} // namespace CMA_vst_kelta_keltb
