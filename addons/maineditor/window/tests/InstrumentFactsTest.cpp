// What the instrument is now, as the window's facts read it from the memory
// API: each fact rests until bound, follows its address once bound, and
// tells its change.
#include "addons/maineditor/window/InstrumentFacts.h"
#include "addons/maineditor/window/EditorStateAddresses.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"
#include "addons/maineditor/window/tests/fakes/WindowFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

using MainEditor_vst_kelta_keltb::InstrumentFacts;
using MainEditorTest::InstrumentStack;
using MainEditorTest::waitUntil;
namespace EditorState = MainEditor_vst_kelta_keltb::EditorState;
namespace Catalogue = ConsoleAddresses_vst_kelta_keltb;
using Fact = InstrumentFacts::Fact;

constexpr int MixingModeValue = 2;

int tellings(const QSignalSpy& spy, Fact fact)
{
    int count = 0;
    for (const QList<QVariant>& arguments : spy)
        count += arguments.at(0).value<Fact>() == fact ? 1 : 0;
    return count;
}

TEST(InstrumentFactsTest, EveryFactRestsUntilBound)
{
    InstrumentStack stack;
    stack.set(EditorState::Mode.element, EditorState::Mode.param, 0, EditorState::VoiceModeValue);
    stack.set(EditorState::Online.element, EditorState::Online.param, 0, EditorState::OnlineValue);
    stack.set(EditorState::ColorHue.element, EditorState::ColorHue.param, 0, 120);
    const InstrumentFacts facts;
    EXPECT_FALSE(facts.voiceMode());
    EXPECT_FALSE(facts.drumVoice());
    EXPECT_FALSE(facts.online());
    EXPECT_EQ(facts.colorHue(), 0);
    EXPECT_FALSE(facts.hueBound());
}

// Each fact bound alone, then its address written: the fact reads the new
// value and tells it, and no other fact tells anything.
TEST(InstrumentFactsTest, ABoundFactFollowsItsAddressAndTellsItsChange)
{
    struct Row {
        const char* fact;
        Fact told;
        std::function<void(InstrumentFacts&, J7RIMemAPI_vst_kelta_keltb&)> bind;
        MainEditor_vst_kelta_keltb::ParamAddress address;
        short channel;
        int value;
        std::function<bool(const InstrumentFacts&)> reads;
    };
    const Row rows[] = {
        {"mode", Fact::Mode, [](InstrumentFacts& f, J7RIMemAPI_vst_kelta_keltb& m) { f.bindMode(m); },
         EditorState::Mode, 0, EditorState::VoiceModeValue,
         [](const InstrumentFacts& f) { return f.voiceMode(); }},
        {"online", Fact::Online, [](InstrumentFacts& f, J7RIMemAPI_vst_kelta_keltb& m) { f.bindOnline(m); },
         EditorState::Online, 0, EditorState::OnlineValue,
         [](const InstrumentFacts& f) { return f.online(); }},
        {"hue", Fact::Hue, [](InstrumentFacts& f, J7RIMemAPI_vst_kelta_keltb& m) { f.bindHue(m); },
         EditorState::ColorHue, 0, 200, [](const InstrumentFacts& f) { return f.colorHue() == 200; }},
        {"voice type",
         Fact::VoiceType,
         [](InstrumentFacts& f, J7RIMemAPI_vst_kelta_keltb& m) { f.bindVoiceType(m, 3); },
         {Catalogue::Block::VoiceCommon::element, Catalogue::Block::VoiceCommon::kType},
         3,
         1,
         [](const InstrumentFacts& f) { return f.drumVoice(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fact);
        InstrumentStack stack;
        stack.set(EditorState::Mode.element, EditorState::Mode.param, 0, MixingModeValue);
        InstrumentFacts facts;
        QSignalSpy told(&facts, &InstrumentFacts::changed);
        row.bind(facts, *stack.memapi);
        ASSERT_FALSE(row.reads(facts));
        told.clear();

        stack.set(row.address.element, row.address.param, row.channel, row.value);
        EXPECT_TRUE(waitUntil([&] { return row.reads(facts); }));
        EXPECT_GE(tellings(told, row.told), 1);
        EXPECT_EQ(tellings(told, row.told), told.count()) << "another fact told a change";
    }
}

TEST(InstrumentFactsTest, TheModeTellsOnlyAChangeAndTheBindingTellsTheModeFound)
{
    InstrumentStack stack;
    stack.set(EditorState::Mode.element, EditorState::Mode.param, 0, EditorState::VoiceModeValue);
    InstrumentFacts facts;
    QSignalSpy told(&facts, &InstrumentFacts::changed);
    facts.bindMode(*stack.memapi);
    EXPECT_TRUE(facts.voiceMode());
    EXPECT_EQ(tellings(told, Fact::Mode), 1) << "voice mode found at binding";

    stack.set(EditorState::Mode.element, EditorState::Mode.param, 0, EditorState::VoiceModeValue);
    QCoreApplication::processEvents();
    EXPECT_EQ(tellings(told, Fact::Mode), 1) << "the same mode again";

    stack.set(EditorState::Mode.element, EditorState::Mode.param, 0, MixingModeValue);
    EXPECT_TRUE(waitUntil([&] { return !facts.voiceMode(); }));
    EXPECT_EQ(tellings(told, Fact::Mode), 2);
}

TEST(InstrumentFactsTest, TheVoiceTypeFollowsThePartItIsMoved)
{
    InstrumentStack stack;
    stack.set(EditorState::Mode.element, EditorState::Mode.param, 0, MixingModeValue);
    InstrumentFacts facts;
    facts.bindVoiceType(*stack.memapi, 0);
    const auto setDrum = [&](short part, int type) {
        stack.set(Catalogue::Block::VoiceCommon::element, Catalogue::Block::VoiceCommon::kType, part, type);
    };
    setDrum(5, 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(facts.drumVoice()) << "another part's voice";

    facts.followPart(5);
    setDrum(5, 0);
    setDrum(5, 1);
    EXPECT_TRUE(waitUntil([&] { return facts.drumVoice(); }));
}

} // namespace
