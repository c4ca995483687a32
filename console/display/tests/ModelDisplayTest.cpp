/*
 * Runs DisplayStrings over the instrument's address table and memory API instead of a fake, joined
 * by MemApiDisplayModel and two lambdas that ask the API. The tables are built once for the suite
 * and shared, so a parameter one test sets can be seen by those after it.
 */
#include "console/display/DisplayStrings.h"
#include "console/display/MemApiDisplayModel.h"

#include "console/addresses/tests/InstrumentTables.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using namespace AddressTableTest;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

// The display texts over the instrument's address table and real trees.
class ModelDisplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_tables = new InstrumentTables; }
    static void TearDownTestSuite()
    {
        delete s_tables;
        s_tables = nullptr;
    }

    // Returns the text and, if asked, the result code. A returned "unchanged" means nothing was
    // written.
    QString text(short element, short param, short channel, int value, int* result = nullptr)
    {
        QString shown = "unchanged";
        int const answer = strings.text(channel, 0, &shown, nullptr, value, 0, element, param);
        if (result != nullptr)
            *result = answer;
        return shown;
    }

    // Bound when a test's fixture is constructed, which is after SetUpTestSuite has created the
    // tables. model and strings build on it and so must stay declared after it.
    TableMemAPI& api = s_tables->api;
    ConsoleDisplay_vst_kelta_keltb::MemApiDisplayModel model{
        api,
        [this](short e, short p, short c) { return api.addressTables().typeTablePart(e, p, c) != nullptr; },
        [this](short channel, int first, QString* shown, QPixmap* pixmap, int value, int second, short e,
               short p) {
            // The qualified name calls this class's own version without virtual dispatch, so an
            // override further down is not entered.
            return api.ModelServiceIMemAPI::MAPI_getDisplayStringForValue(channel, first, shown, pixmap, value, second,
                                                                          e, p);
        }};
    ConsoleDisplay_vst_kelta_keltb::DisplayStrings strings{model};

    static InstrumentTables* s_tables;
};

InstrumentTables* ModelDisplayTest::s_tables = nullptr;

} // namespace

TEST_F(ModelDisplayTest, MasterTuneAndProgramNumberReadAsTheInstrumentShowsThem)
{
    EXPECT_EQ(text(2, 1, 0, 1024), "+0.0");
    EXPECT_EQ(text(2, 1, 0, 1000), "-2.4");
    EXPECT_EQ(text(35, 3, 7, 4), "005");
    int result = 0;
    // 2048 is one past the tune's own range. The wording of the instrument's text is left open;
    // the test asks just for a success that wrote something.
    QString const generic = text(2, 1, 0, 2048, &result);
    EXPECT_EQ(result, MemAPI_Success);
    EXPECT_NE(generic, "unchanged");
}

TEST_F(ModelDisplayTest, ADestinationFollowsTheTypeOfTheInsertionBlock)
{
    // Set and read back first, so a write that did not take shows here and not as a wrong name
    // below. Values 13 and 12 then mean the same destination, as the second address counts from 0.
    ASSERT_EQ(api.MAPI_setIndParam(52, 3, 2, 1, 0, MemAPI_vst_kelta_keltb::IMemAPI::kPostNone), MemAPI_Success);
    ASSERT_EQ(api.MAPI_getIndParam(52, 3, 2, false), 1);
    EXPECT_EQ(text(49, 38, 2, 13), "InsAER/Rev");
    EXPECT_EQ(text(49, 66, 2, 12), "InsAER/Rev");
}

TEST_F(ModelDisplayTest, EffectTypeIndexesAreRefusedOutsideTheirRange)
{
    ASSERT_NE(api.addressTables().typeTablePart(30, 3, 0), nullptr);
    // The limit is taken from the API, so the test follows the table: the maximum is accepted, and
    // one more is refused with the text untouched.
    int const maximum = api.MAPI_getIndParamMax(30, 3, 0);
    int result = 0;
    EXPECT_NE(text(30, 3, 0, maximum, &result), "unchanged");
    EXPECT_EQ(result, MemAPI_Success);
    EXPECT_EQ(text(30, 3, 0, maximum + 1, &result), "unchanged");
    EXPECT_EQ(result, MemAPI_Failure);
}
