/*
 * Sends a dial's edit through the instrument's real memory API and looks at the MIDI bytes that
 * come out. The dial is given a parameter by name, gets its part when the page is assigned to the
 * memory API, and is then moved by a key. The recorded message must equal the one a direct write
 * of the same change produces, and the host side must stay silent.
 */
#include "widgets/dials/CDial.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/addresses/InsideAddresses.h"
#include "console/memapi/tests/MemAPIFixture.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace ConsoleAddresses_vst_kelta_keltb;
using namespace MemAPI_vst_kelta_keltb;

namespace {

using Message = MidiHooksTest::RecordingMidiProxy::Bytes;

// The instrument's memory API, ready to send, with recording proxies in the
// editor shell's place.
class DialOnInstrument : public testing::Test {
protected:
    // Index 0 takes the host's proxy and index 1 the instrument's. The online parameter is set to
    // Ready last, when both are in place, so that edits are sent.
    DialOnInstrument()
    {
        memapi->MAPI_associate(&hostSide, nullptr, 0, nullptr);
        memapi->MAPI_associate(&instrumentSide, nullptr, 1, nullptr);
        memapi->MAPI_setIndParam(EditorState::element, EditorState::kOnline, 0, Online::Ready, 0xFFFFFFFF,
                                 IMemAPI::kPostDefault);
    }

    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
    MidiHooksTest::RecordingMidiProxy hostSide;
    MidiHooksTest::RecordingMidiProxy instrumentSide;
    // Declared last and so destroyed first: it deletes its dials while the memory API still
    // exists.
    QWidget page;
};

} // namespace

TEST_F(DialOnInstrument, ADialOnThePagesPartSendsTheVolumeChangeOfThatPart)
{
    auto* dial = new CDial(&page);
    dial->setNamedAddress(QStringLiteral("FEkMultiPartParam8/kVolume"));
    // Parts count from 0 here, so 4 is part 5.
    constexpr int kPart5 = 4;
    ASSERT_EQ(MemAPI_Success, memapi->MAPI_assignServer(&page, kPart5));
    EXPECT_EQ(Block::MultiPartParam8::element, dial->element);
    EXPECT_EQ(parameterNamed(multiPartParam8Rows, "kVolume"), dial->param);
    EXPECT_EQ(kPart5, dial->channel);
    // Assigning the page must not send anything, otherwise the count of 1 after the key press
    // would prove nothing.
    ASSERT_TRUE(instrumentSide.written.empty());

    const int before = dial->value();
    QTest::keyClick(dial, Qt::Key_Up);
    ASSERT_EQ(1u, instrumentSide.written.size());
    const Message fromDial = instrumentSide.written.front();
    EXPECT_EQ(before + 1, memapi->MAPI_getIndParam(dial->element, dial->param, kPart5, false, nullptr));

    // The same change written straight to the memory API sends the same bytes.
    memapi->MAPI_setIndParam(dial->element, dial->param, kPart5, before, 0xFFFFFFFF, IMemAPI::kPostDefault);
    // Going back to the old value first lets this write repeat the key's exact step. The two
    // direct writes bring the count from 1 to 3.
    memapi->MAPI_setIndParam(dial->element, dial->param, kPart5, before + 1, 0xFFFFFFFF,
                             IMemAPI::kPostDefault);
    ASSERT_EQ(3u, instrumentSide.written.size());
    EXPECT_EQ(instrumentSide.written.back(), fromDial);
    EXPECT_EQ(0xF0, fromDial.front());
    EXPECT_EQ(0xF7, fromDial.back());
    // The message is a MIDI system exclusive, framed by F0 and F7, and the value is the single
    // byte just before the closing F7.
    EXPECT_EQ(before + 1, fromDial[fromDial.size() - 2]);
    EXPECT_TRUE(hostSide.written.empty());
}
