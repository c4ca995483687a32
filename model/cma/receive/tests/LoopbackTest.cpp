/*
 * Checks that what one editor sends can be read back by another. Probes name a block of parameters
 * and find it in the models of either editor. A test puts both editors in the same state, calls
 * edit() for each probe and finishes with loop(). edit() writes the values and queues a comparison
 * for each parameter that caused a message; loop() carries the messages through a simulated
 * instrument and then runs the queue. Texts take a shorter path and are compared directly.
 */
#include "model/cma/receive/tests/ReceiveTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/RemoteParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>

using namespace ReceiveTest;

namespace {

// Takes the model server as an argument so that one probe can reach the same block in the sending
// and in the receiving editor.
template <typename T> using LeafOf = std::function<ModelParams<T>&(CoreModelServer&)>;

// Describes one block under test; the name appears in failure messages only.
template <typename T> struct Probe {
    // Not explicit, because the probe lists below build their entries from plain braces. An
    // omitted valueFor stays empty, which edit() reads as a request for testValue().
    Probe(std::string name, LeafOf<T> leaf, std::function<T(ModelParams<T>&, uint16_t)> valueFor = {})
        : name(std::move(name)), leaf(std::move(leaf)), valueFor(std::move(valueFor))
    {
    }

    std::string name;
    LeafOf<T> leaf;
    // The value each parameter is edited to; by default three quarters up
    // its range (or an end of it, where that is the initial value).
    std::function<T(ModelParams<T>&, uint16_t)> valueFor;
};

// Picks a value that differs from the initial one wherever the range allows. A range of 0 to 127
// gives 95, or 127 if 95 is the initial value. A switch of 0 to 1 gives 0 by the formula, so it
// becomes 1 when it starts at 0 and stays 0 when it starts at 1. The caller must have set
// currentIndex, since initial() takes no index.
template <typename T> T testValue(ModelParams<T>& leaf, uint16_t index)
{
    // 32 bits leave room for the multiplication by 3 even when a parameter spans the full 16-bit
    // range.
    const uint32_t minimum = leaf.spec.minimum(index);
    const uint32_t maximum = leaf.spec.maximum(index);
    const auto value = static_cast<T>(minimum + (maximum - minimum) * 3 / 4);
    if (value != leaf.initial())
        return value;
    // The maximum is the first choice, the minimum is used when the maximum is itself the initial
    // value. With a range of a single value nothing else is left, and the result equals the
    // initial value.
    return leaf.initial() != maximum ? static_cast<T>(maximum) : static_cast<T>(minimum);
}

// The instrument as the editor meets it: it keeps the data of every
// parameter change sent to it by address, and sends back what it holds, one
// change per address, in the order the addresses first arrived.
class SimulatedInstrument {
public:
    // Expects the address in bytes 6 to 8, data from byte 9 and one closing byte, which is
    // dropped. An 11-byte message therefore holds one data byte and a 10-byte message none.
    // Anything shorter would make the copied range run backwards, so the assertion fails the test
    // and leaves the function first.
    void apply(const Bytes& message)
    {
        ASSERT_GE(message.size(), 10u);
        const auto address = std::make_tuple(message[6], message[7], message[8]);
        // Has to come before the assignment below, which creates the entry and would make each
        // address look known already. A repeated address replaces its data but keeps its first
        // place in the order.
        if (!m_memory.contains(address))
            m_order.push_back(address);
        m_memory[address] = Bytes(message.begin() + 9, message.end() - 1);
    }

    // Goes by m_order because the map is sorted by address and would lose the order of arrival.
    // Each address listed there has data, so at() finds it.
    std::vector<Bytes> holdings() const
    {
        std::vector<Bytes> messages;
        for (const auto& address : m_order) {
            const auto& [high, mid, low] = address;
            messages.push_back(parameterChange(high, mid, low, m_memory.at(address)));
        }
        return messages;
    }

private:
    using Address = std::tuple<uint8_t, uint8_t, uint8_t>;
    // Holds the latest data for an address; earlier data is overwritten.
    std::map<Address, Bytes> m_memory;
    // Lists each address once, at the position of its first message.
    std::vector<Address> m_order;
};

// An editor edits every parameter of the probed blocks, the instrument
// applies what the editor sends, and a second editor takes in what the
// instrument sends back: every parameter that went out must arrive with the
// value it left with, and the receiving editor must send nothing back.
class Loopback : public ::testing::Test {
protected:
    // Sets both editors alike: received blocks sit behind a state gate, so a receiver in another
    // state could ignore messages that the sender was right to send.
    void inState(uint32_t state, bool master = false)
    {
        for (ReceiveRig* rig : {&editor, &receiver}) {
            rig->context.state = state;
            rig->context.master = master;
        }
    }

    // Runs under the Load source and pops it again on both rigs, so that later edits count as
    // ordinary ones. Messages left in the receiver's list by this step would make playBack() fail,
    // as the list is not cleared there.
    void withDrumVoice()
    {
        for (ReceiveRig* rig : {&editor, &receiver}) {
            rig->context.pushMessageSource(MessageSource_Load);
            rig->models.voice(0)->initialize(VoiceType_Drum, true);
            rig->context.popMessageSource();
        }
    }

    // Writes each parameter of the block in index order and uses the growth of the sent list to
    // tell whether it went out. A parameter that sends nothing is skipped without a check, as the
    // receiver has no way to learn its value.
    template <typename T> void edit(const Probe<T>& probe)
    {
        ModelParams<T>& leaf = probe.leaf(editor.models);
        for (uint16_t index = 0; index < leaf.getElementSum(); ++index) {
            const std::size_t before = editor.sent().size();
            // testValue() compares with initial(), which depends on this index; left at the old
            // index it would compare with another parameter's initial value.
            leaf.currentIndex = index;
            leaf.set(probe.valueFor ? probe.valueFor(leaf, index) : testValue(leaf, index), index, false);
            // The probe is copied into the check, because callers pass temporaries and loop
            // variables that are gone when loop() runs. Both values are read at that time as well,
            // so if a later edit changes an earlier parameter, the final value is what counts.
            if (editor.sent().size() != before)
                m_checks.push_back([this, probe, index] {
                    EXPECT_EQ(probe.leaf(receiver.models).value(index),
                              probe.leaf(editor.models).value(index))
                        << probe.name << " parameter " << index;
                });
        }
    }

    // Applies all sent messages before any is played back, so the receiver gets one message per
    // address with the last data, not the history of edits. The receiver's list must still be
    // empty at the end: an answer to a received change would go back to the instrument as a new
    // edit.
    void playBack()
    {
        SimulatedInstrument instrument;
        for (const Bytes& message : editor.sent())
            instrument.apply(message);
        for (const Bytes& message : instrument.holdings())
            receiver.receive(message);
        EXPECT_TRUE(receiver.sent().empty())
            << "the receiving editor sent " << receiver.sent().size() << " messages";
    }

    void loop()
    {
        // Without this a state in which no block sends anything would pass with nothing compared.
        ASSERT_FALSE(m_checks.empty());
        playBack();
        for (const auto& check : m_checks)
            check();
    }

    ReceiveRig editor;
    ReceiveRig receiver;

private:
    // Filled by edit() and run by loop() once the messages have arrived; each entry compares one
    // parameter of one block.
    std::vector<std::function<void()>> m_checks;
};

using U8 = unsigned char;
using U16 = unsigned short;

// The lambdas here and below spell out their return type on purpose. A deduced one would drop the
// reference, and the edit would go to a copy instead of the model.
std::vector<Probe<U8>> systemProbes8()
{
    return {
        {"system", [](CoreModelServer& m) -> ModelParams<U8>& { return m.system()->system.param8; }},
        {"sequencer", [](CoreModelServer& m) -> ModelParams<U8>& { return m.system()->sequencer.param8; }},
        {"system remote", [](CoreModelServer& m) -> ModelParams<U8>& { return m.system()->remote.param8; }},
        {"quick setup 3",
         [](CoreModelServer& m) -> ModelParams<U8>& { return m.system()->quickSetups[3].param8; }},
        {"system master EQ",
         [](CoreModelServer& m) -> ModelParams<U8>& { return m.system()->masterEq.param8; }},
        {"system master effect",
         [](CoreModelServer& m) -> ModelParams<U8>& { return m.system()->masterEffect.param8; }},
        {"remote common", [](CoreModelServer& m) -> ModelParams<U8>& { return m.remote()->common.param8; }},
        {"remote controller 4",
         [](CoreModelServer& m) -> ModelParams<U8>& { return m.remote()->controllers[4].param8; }},
    };
}

// Kept apart from the 8-bit list because the value type is part of the probe's type. The master
// effect is in both lists, having parameters of either width.
std::vector<Probe<U16>> systemProbes16()
{
    return {
        {"system 16", [](CoreModelServer& m) -> ModelParams<U16>& { return m.system()->system.param16; }},
        {"system insertion A",
         [](CoreModelServer& m) -> ModelParams<U16>& { return m.system()->adInsertion.blocks[0].param16; }},
        {"system insertion B",
         [](CoreModelServer& m) -> ModelParams<U16>& { return m.system()->adInsertion.blocks[1].param16; }},
        {"system master effect 16",
         [](CoreModelServer& m) -> ModelParams<U16>& { return m.system()->masterEffect.param16; }},
    };
}

// A part's EQ is left out here: outside the voice state it goes out
// relative to the common EQ, while a received one is taken as it comes. A
// performance part always receives bank selects, program changes and pan.
std::vector<Probe<U8>> multiProbes8(uint16_t part, bool performance)
{
    // The lambdas capture part and performance by value, since they are called long after this
    // function has returned. The part voice gets fixed values, 3F, 05 and 10 for the rest, in
    // place of computed ones.
    return {
        {"multi common", [](CoreModelServer& m) -> ModelParams<U8>& { return m.multi()->common.param8; }},
        {"part", [part](CoreModelServer& m) -> ModelParams<U8>& { return m.multi()->parts[part].param8; },
         [performance](ModelParams<U8>& leaf, uint16_t index) -> U8 {
             const bool alwaysReceived = index == MultiPartParam8::ReceiveBankSelect ||
                                         index == MultiPartParam8::ReceiveProgramChange ||
                                         index == MultiPartParam8::ReceivePan;
             // For a switch that starts at 1 testValue() would choose 0, a value that a
             // performance part cannot hold for these three. They are set to 1 instead; the other
             // parameters and the multi state use the computed value.
             return performance && alwaysReceived ? 1 : testValue(leaf, index);
         }},
        {"part voice",
         [part](CoreModelServer& m) -> ModelParams<U8>& { return m.multi()->parts[part].voice; },
         [](ModelParams<U8>&, uint16_t index) -> U8 { return index == 0   ? 0x3F
                                                             : index == 1 ? 0x05
                                                                          : 0x10; }},
        {"audio-input part",
         [](CoreModelServer& m) -> ModelParams<U8>& { return m.multi()->audioInputParts[0].param8; }},
        {"reverb", [](CoreModelServer& m) -> ModelParams<U8>& { return m.multi()->reverb.param8; }},
        {"chorus", [](CoreModelServer& m) -> ModelParams<U8>& { return m.multi()->chorus.param8; }},
        {"multi master EQ",
         [](CoreModelServer& m) -> ModelParams<U8>& { return m.multi()->masterEq.param8; }},
        {"multi master effect",
         [](CoreModelServer& m) -> ModelParams<U8>& { return m.multi()->masterEffect.param8; }},
        {"arpeggio common",
         [](CoreModelServer& m) -> ModelParams<U8>& { return m.arpeggio()->common.param8; }},
        {"arpeggio part",
         [part](CoreModelServer& m) -> ModelParams<U8>& { return m.arpeggio()->parts[part].param8; }},
    };
}

// Only the arpeggio part depends on the part number; the effect and common blocks exist once per
// multi.
std::vector<Probe<U16>> multiProbes16(uint16_t part)
{
    return {
        {"reverb 16", [](CoreModelServer& m) -> ModelParams<U16>& { return m.multi()->reverb.param16; }},
        {"chorus 16", [](CoreModelServer& m) -> ModelParams<U16>& { return m.multi()->chorus.param16; }},
        {"insertion A",
         [](CoreModelServer& m) -> ModelParams<U16>& { return m.multi()->adInsertion.blocks[0].param16; }},
        {"insertion B",
         [](CoreModelServer& m) -> ModelParams<U16>& { return m.multi()->adInsertion.blocks[1].param16; }},
        {"multi master effect 16",
         [](CoreModelServer& m) -> ModelParams<U16>& { return m.multi()->masterEffect.param16; }},
        {"arpeggio common 16",
         [](CoreModelServer& m) -> ModelParams<U16>& { return m.arpeggio()->common.param16; }},
        {"arpeggio part 16",
         [part](CoreModelServer& m) -> ModelParams<U16>& { return m.arpeggio()->parts[part].param16; }},
    };
}

// In the voice state the part EQ, reverb, chorus and arpeggio are still reached through the multi
// and arpeggio models, with part 0 standing for the voice. The EQ can be compared here, unlike in
// the multi list.
std::vector<Probe<U8>> voiceProbes8(uint16_t element)
{
    return {
        {"voice common", [](CoreModelServer& m) -> ModelParams<U8>& { return m.voice(0)->common.param8; }},
        {"voice insertion",
         [](CoreModelServer& m) -> ModelParams<U8>& { return m.voice(0)->insertion.param8; }},
        {"voice audition",
         [](CoreModelServer& m) -> ModelParams<U8>& { return m.voice(0)->audition.param8; }},
        {"element",
         [element](CoreModelServer& m) -> ModelParams<U8>& { return m.voice(0)->elements[element].param8; }},
        {"voice-mode part EQ",
         [](CoreModelServer& m) -> ModelParams<U8>& { return m.multi()->parts[0].eq.param8; }},
        {"voice-mode reverb",
         [](CoreModelServer& m) -> ModelParams<U8>& { return m.multi()->reverb.param8; }},
        {"voice-mode chorus",
         [](CoreModelServer& m) -> ModelParams<U8>& { return m.multi()->chorus.param8; }},
        {"voice-mode arpeggio common",
         [](CoreModelServer& m) -> ModelParams<U8>& { return m.arpeggio()->common.param8; }},
        {"voice-mode arpeggio part",
         [](CoreModelServer& m) -> ModelParams<U8>& { return m.arpeggio()->parts[0].param8; }},
    };
}

// The 16-bit element parameters are set to 2000 at each index, a value too large for one byte, so
// a lost high part would show in the comparison.
std::vector<Probe<U16>> voiceProbes16(uint16_t element)
{
    return {
        {"voice insertion 16",
         [](CoreModelServer& m) -> ModelParams<U16>& { return m.voice(0)->insertion.param16; }},
        {"voice insertion A",
         [](CoreModelServer& m) -> ModelParams<U16>& { return m.voice(0)->insertion.blocks[0].param16; }},
        {"voice insertion B",
         [](CoreModelServer& m) -> ModelParams<U16>& { return m.voice(0)->insertion.blocks[1].param16; }},
        {"voice audition 16",
         [](CoreModelServer& m) -> ModelParams<U16>& { return m.voice(0)->audition.param16; }},
        {"element 16",
         [element](CoreModelServer& m) -> ModelParams<U16>& { return m.voice(0)->elements[element].param16; },
         [](ModelParams<U16>&, uint16_t) -> U16 { return 2000; }},
        {"voice-mode reverb 16",
         [](CoreModelServer& m) -> ModelParams<U16>& { return m.multi()->reverb.param16; }},
        {"voice-mode chorus 16",
         [](CoreModelServer& m) -> ModelParams<U16>& { return m.multi()->chorus.param16; }},
        {"voice-mode arpeggio part 16",
         [](CoreModelServer& m) -> ModelParams<U16>& { return m.arpeggio()->parts[0].param16; }},
    };
}

// Both widths are edited before the single loop(). Should two blocks send under one address, the
// instrument would keep just the later data, and the check of the earlier block could reveal it.
TEST_F(Loopback, SystemAndRemoteBlocks)
{
    inState(StateTyp_GeneralVoice);
    for (const auto& probe : systemProbes8())
        edit(probe);
    for (const auto& probe : systemProbes16())
        edit(probe);
    loop();
}

TEST_F(Loopback, NormalVoiceBlocks)
{
    inState(StateTyp_GeneralVoice);
    // Element 6 is used for both widths, so its 8-bit and 16-bit messages travel together.
    for (const auto& probe : voiceProbes8(6))
        edit(probe);
    for (const auto& probe : voiceProbes16(6))
        edit(probe);
    loop();
}

TEST_F(Loopback, DrumVoiceBlocks)
{
    inState(StateTyp_GeneralVoice);
    // Has to precede the edits, because initializing the voice afterwards could undo them. The
    // element index of 40 below goes with the drum voice; the normal voice test uses 6.
    withDrumVoice();
    for (const auto& probe : voiceProbes8(40))
        edit(probe);
    for (const auto& probe : voiceProbes16(40))
        edit(probe);
    loop();
}

TEST_F(Loopback, MultiBlocks)
{
    inState(StateTyp_GeneralMulti);
    // Part 9 is addressed as a multi part, so the three receive switches take their computed
    // values like any other parameter.
    for (const auto& probe : multiProbes8(9, false))
        edit(probe);
    for (const auto& probe : multiProbes16(9))
        edit(probe);
    loop();
}

TEST_F(Loopback, PerformanceBlocks)
{
    inState(StateTyp_GeneralPerformance);
    // Passing true holds the three receive switches at 1; part 2 is used for both widths.
    for (const auto& probe : multiProbes8(2, true))
        edit(probe);
    for (const auto& probe : multiProbes16(2))
        edit(probe);
    loop();
}

TEST_F(Loopback, MasterBlocks)
{
    // The master flag is set on both editors in addition to the voice state, not in place of it.
    inState(StateTyp_GeneralVoice, true);
    edit(Probe<U8>{"master common",
                   [](CoreModelServer& m) -> ModelParams<U8>& { return m.master()->common.param8; }});
    edit(Probe<U8>{"master zone",
                   [](CoreModelServer& m) -> ModelParams<U8>& { return m.master()->zone[2].param8; }});
    loop();
}

} // namespace

namespace {

TEST_F(Loopback, EditorStateTheInstrumentShares)
{
    // The editor's own parameters are tested in the multi state. Part 5 gets 1 throughout, and the
    // common block gets 5 at index 0 and 1 elsewhere.
    inState(StateTyp_GeneralMulti);
    edit(Probe<U8>{"bypass",
                   [](CoreModelServer& m) -> ModelParams<U8>& { return m.additional()->bypass.param8; }});
    edit(Probe<U8>{"part 5 of the editor",
                   [](CoreModelServer& m) -> ModelParams<U8>& { return m.additional()->parts[5].param8; },
                   [](ModelParams<U8>&, uint16_t) -> U8 { return 1; }});
    edit(Probe<U8>{"editor common",
                   [](CoreModelServer& m) -> ModelParams<U8>& { return m.additional()->common.param8; },
                   [](ModelParams<U8>&, uint16_t index) -> U8 { return index == 0 ? 5 : 1; }});
    loop();
}

TEST_F(Loopback, VoiceSelection)
{
    inState(StateTyp_GeneralVoice);
    // The three values are fixed, 3F, 20 and 30 by index, and each one is compared on its own
    // after the whole selection has been played back.
    edit(Probe<U8>{"voice selection",
                   [](CoreModelServer& m) -> ModelParams<U8>& { return m.additional()->voice.param8; },
                   [](ModelParams<U8>&, uint16_t index) -> U8 {
                       return index == 0 ? 0x3F : index == 1 ? 0x20 : 0x30;
                   }});
    loop();
}

// Writes texts directly and so queues no checks, which is why it calls playBack() and not loop(),
// whose first assertion would fail. The results are compared with the literals, so a text already
// spoiled in the sending editor is noticed too. Controller 3 carries two different texts, which
// shows that its name and its id do not overwrite each other.
TEST_F(Loopback, Names)
{
    inState(StateTyp_GeneralMulti);
    writeText(editor.models.multi()->common.name, "Loop Back 12", false);
    writeText(editor.models.voice(0)->common.name, "Grand Piano", false);
    writeText(editor.models.system()->quickSetups[2].name, "Set:Up", false);
    writeText(editor.models.remote()->common.templateName, "Template", false);
    writeText(editor.models.remote()->controllers[3].parameterName, "Cut:off", false);
    writeText(editor.models.remote()->controllers[3].parameterId, "ID-42", false);
    playBack();
    EXPECT_EQ(storedText(receiver.models.multi()->common.name), "Loop Back 12");
    EXPECT_EQ(storedText(receiver.models.voice(0)->common.name), "Grand Piano");
    EXPECT_EQ(storedText(receiver.models.system()->quickSetups[2].name), "Set:Up");
    EXPECT_EQ(storedText(receiver.models.remote()->common.templateName), "Template");
    EXPECT_EQ(storedText(receiver.models.remote()->controllers[3].parameterName), "Cut:off");
    EXPECT_EQ(storedText(receiver.models.remote()->controllers[3].parameterId), "ID-42");
}

} // namespace
