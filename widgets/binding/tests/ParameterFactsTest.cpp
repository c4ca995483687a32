// The one read of what a bound widget shows (MAPI_getIndParamFacts) against
// the reads it stands for, on the editor's whole memory API: a fact that
// differs from its own read would show the widget something else than the
// page around it.
#include "console/addresses/AddressCatalogue.h"
#include "console/addresses/InsideAddresses.h"
#include "console/addresses/ParameterRows.h"
#include "console/memapi/J7RFactory.h"
#include "console/memapi/tests/MemAPIFixture.h"

#include "framework/memapi/MemAPIResults.h"

#include <gtest/gtest.h>

using namespace MemAPI_vst_kelta_keltb;

namespace {

namespace Catalogue = ConsoleAddresses_vst_kelta_keltb;
namespace CatalogueBlock = ConsoleAddresses_vst_kelta_keltb::Block;

constexpr short kVolume = Catalogue::parameterNamed(Catalogue::multiPartParam8Rows, "kVolume");

struct Address {
    const char* why;
    short element, param, channel;
    int value; // written first, so that its text is not a default's
};

// Plain, routed by the voice mode, named by the instrument's own tables,
// named by the model's value names, and a value the memory API keeps itself.
const Address kAddresses[] = {
    {"a part's volume: a plain number", CatalogueBlock::MultiPartParam8::element, kVolume, 3, 77},
    {"part 1's volume: its voice's in voice mode", CatalogueBlock::MultiPartParam8::element, kVolume, 0, 21},
    {"a controller source: the instrument's own names", CatalogueBlock::VoiceCommonParam8::element,
     CatalogueBlock::VoiceCommonParam8::controllerSources[0], 0, 5},
    {"a voice category: the category names", CatalogueBlock::VoiceCommonParam8::element,
     CatalogueBlock::VoiceCommonParam8::kVoiceCategory1Main, 0, 2},
    {"a part's output: the model's value names", CatalogueBlock::MultiPartParam8::element,
     CatalogueBlock::MultiPartParam8::kOutputSelect, 2, 1},
    {"a program number: counted from one", CatalogueBlock::MultiPartVoice::element,
     CatalogueBlock::MultiPartVoice::kProgramNumber, 1, 9},
    {"an editor state: an inside value", Catalogue::EditorState::element, Catalogue::EditorState::kSelectTab,
     0, 1},
};

class ParameterFacts : public testing::Test {
protected:
    // What the reads the facts stand for answer.
    TParamFacts separately(const Address& a, int table) const
    {
        TParamFacts facts;
        int valueStatus = MemAPI_Success;
        int minimumStatus = MemAPI_Success;
        int maximumStatus = MemAPI_Success;
        facts.value = memapi->MAPI_getIndParam(a.element, a.param, a.channel, false, &valueStatus);
        facts.minimum = memapi->MAPI_getIndParamMin(a.element, a.param, a.channel, &minimumStatus);
        facts.maximum = memapi->MAPI_getIndParamMax(a.element, a.param, a.channel, &maximumStatus);
        bool const texted =
            memapi->MAPI_getDisplayStringForValue(a.channel, table, &facts.text, nullptr, facts.value, 0,
                                                  a.element, a.param) == MemAPI_Success;
        bool const named =
            memapi->MAPI_getParamName(a.element, a.param, a.channel, facts.name, nullptr) == MemAPI_Success;
        facts.read =
            (valueStatus == MemAPI_Success ? TParamFacts::kValue : 0u) |
            (minimumStatus == MemAPI_Success && maximumStatus == MemAPI_Success ? TParamFacts::kRange : 0u) |
            (texted ? TParamFacts::kText : 0u) | (named ? TParamFacts::kName : 0u);
        return facts;
    }

    static void expectSame(const TParamFacts& expected, const TParamFacts& facts, const std::string& why)
    {
        EXPECT_EQ(expected.read, facts.read) << why;
        EXPECT_EQ(expected.value, facts.value) << why;
        EXPECT_EQ(expected.minimum, facts.minimum) << why;
        EXPECT_EQ(expected.maximum, facts.maximum) << why;
        EXPECT_EQ(expected.text, facts.text) << why;
        EXPECT_EQ(expected.name, facts.name) << why;
    }

    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI(
        ConsoleMemAPITest::quietProbe(Console_vst_kelta_keltb::editorStartupOptions()));
};

} // namespace

TEST_F(ParameterFacts, TheOneReadAnswersWhatEachFactsOwnReadAnswersInEveryMode)
{
    for (const Address& a : kAddresses)
        memapi->MAPI_setIndParam(a.element, a.param, a.channel, a.value, 0xFFFFFFFF, IMemAPI::kPostDefault);
    // Multi mode, voice mode (part 1's volume reads its voice), multi again.
    for (int mode : {-1, 0, 3}) {
        if (mode >= 0)
            ASSERT_EQ(MemAPI_Success, memapi->MAPI_doModeChange(mode)) << mode;
        for (const Address& a : kAddresses) {
            const std::string why = std::string(a.why) + ", mode " + std::to_string(mode);
            TParamFacts facts;
            int const result =
                memapi->MAPI_getIndParamFacts(a.element, a.param, a.channel, TParamFacts::kAll, 0, facts);
            const TParamFacts expected = separately(a, 0);
            expectSame(expected, facts, why);
            EXPECT_EQ(expected.read == TParamFacts::kAll ? MemAPI_Success : MemAPI_Failure, result) << why;
            // Every parameter here but the inside value (which names no values) has a text.
            EXPECT_EQ(a.element != Catalogue::EditorState::element, !facts.text.isEmpty()) << why;
        }
    }
}

// A refresh that echoes a widget's own write asks the value and its text
// only: the other facts stay as they were, unread.
TEST_F(ParameterFacts, FactsNotAskedForAreNeitherReadNorTouched)
{
    const Address& a = kAddresses[2];
    memapi->MAPI_setIndParam(a.element, a.param, a.channel, a.value, 0xFFFFFFFF, IMemAPI::kPostDefault);
    TParamFacts facts;
    facts.minimum = -7;
    facts.name = QStringLiteral("kept");
    ASSERT_EQ(MemAPI_Success,
              memapi->MAPI_getIndParamFacts(a.element, a.param, a.channel,
                                            TParamFacts::kValue | TParamFacts::kText, 0, facts));
    const TParamFacts expected = separately(a, 0);
    EXPECT_EQ(unsigned(TParamFacts::kValue | TParamFacts::kText), facts.read);
    EXPECT_EQ(expected.value, facts.value);
    EXPECT_EQ(expected.text, facts.text);
    EXPECT_EQ(-7, facts.minimum);
    EXPECT_EQ(QStringLiteral("kept"), facts.name);
}
