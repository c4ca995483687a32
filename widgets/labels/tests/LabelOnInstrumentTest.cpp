/*
 * Binds a label by its named address to the console's parameter interface and checks the text it
 * shows for the master tune, first at the centre and then away from it.
 */
#include "widgets/labels/CLabelDisplay.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/memapi/tests/MemAPIFixture.h"

#include <gtest/gtest.h>

using namespace ConsoleAddresses_vst_kelta_keltb;
using namespace MemAPI_vst_kelta_keltb;

TEST(LabelOnInstrument, TheMasterTuneAtItsCentreReadsAsTheInstrumentShowsIt)
{
    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
    QWidget page;
    auto* label = new CLabelDisplay(&page, "tune");
    label->setNamedAddress(QStringLiteral("00kSystemParam16/kMasterTune"));
    label->setTableId(Block::SystemParam16::element);
    // Set before the label is assigned, so the text can be read right after binding.
    memapi->MAPI_setIndParam(Block::SystemParam16::element, Block::SystemParam16::kMasterTune, 0, 1024,
                             0xFFFFFFFF, IMemAPI::kPostDefault);
    ASSERT_EQ(MemAPI_Success, memapi->MAPI_assignServer(&page, 0));
    EXPECT_EQ(QStringLiteral("+0.0"), label->text());
    memapi->MAPI_setIndParam(Block::SystemParam16::element, Block::SystemParam16::kMasterTune, 0, 1124,
                             0xFFFFFFFF, IMemAPI::kPostDefault);
    // This change reaches an already bound label through events, so the test waits for the text to
    // leave "+0.0".
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return label->text() != QStringLiteral("+0.0"); }));
}
