// A part's voice in the multi mode, edited on both sides: the instrument's
// voice-block addresses carry no part, so every change goes behind the
// part-set control (0D 00 00) of the part whose voice it changes, from the
// editor and from the instrument's panel alike.
#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include "console/addresses/AddressCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

using namespace InstrumentSimTest;
using ConsoleMemAPITest::waitFor;
namespace Online = ConsoleAddresses_vst_kelta_keltb::Online;
namespace Element = ConsoleAddresses_vst_kelta_keltb::Block::VoiceElementParam8;

namespace {

constexpr short kLfoKeyOnDelayTime = ConsoleAddresses_vst_kelta_keltb::parameterNamed(
    ConsoleAddresses_vst_kelta_keltb::voiceElementParam8Rows, "kLfoKeyOnDelayTime");

constexpr unsigned char kMultiMode = 3; // the editor's start mode
constexpr InstrumentAddress kPartSet{0x0D, 0x00, 0x00};

// An element's LFO key-on delay: model element 54 + element, the part as
// channel; at the instrument 42 ee 40 in the voice of the part selected.
InstrumentAddress lfoDelayAddress(int element)
{
    return {0x42, static_cast<unsigned char>(element), 0x40};
}

struct PartElement {
    int part;
    int element;
};
// Parts 1, 3 and 16, elements 1 and 4.
const PartElement kPlaces[] = {{0, 0}, {0, 3}, {2, 0}, {2, 3}, {15, 0}, {15, 3}};

// A distinct delay for each place, and another for the panel.
int editedDelay(const PartElement& place)
{
    return 20 + place.part * 4 + place.element;
}
int panelDelay(const PartElement& place)
{
    return 100 - place.part * 4 - place.element;
}

class PartVoiceMeetsInstrumentTest : public testing::Test {
protected:
    PartVoiceMeetsInstrumentTest()
    {
        instrument().setMode(kMultiMode);
        joined.setOnline(Online::Ready);
    }
    ~PartVoiceMeetsInstrumentTest() override { joined.setOnline(Online::Offline); }

    SimulatedInstrument& instrument() { return joined.instrument; }
    int delay(const PartElement& place) const
    {
        return joined.memapi->MAPI_getIndParam(short(Element::element + place.element), kLfoKeyOnDelayTime,
                                               short(place.part), false);
    }
    void editDelay(const PartElement& place, int value)
    {
        joined.memapi->MAPI_setIndParam(short(Element::element + place.element), kLfoKeyOnDelayTime,
                                        short(place.part), value, 0xFFFFFFFF,
                                        MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }
    int instrumentDelay(const PartElement& place)
    {
        const QByteArray held = instrument().memory().readPartVoiceParameter(
            static_cast<unsigned char>(place.part), lfoDelayAddress(place.element), 1);
        return held.size() == 1 ? static_cast<unsigned char>(held.at(0)) : -1;
    }
    // The parameter changes (kind 1n) among the received messages from
    // `from` on, as address and data.
    static std::vector<std::pair<InstrumentAddress, QByteArray>>
    changesSince(const std::vector<QByteArray>& received, std::size_t from)
    {
        std::vector<std::pair<InstrumentAddress, QByteArray>> changes;
        for (std::size_t i = from; i < received.size(); ++i)
            if (const std::optional<AddressedMessage> parsed = parse(received[i]);
                parsed && parsed->status == 0x10)
                changes.emplace_back(parsed->address, parsed->data);
        return changes;
    }

    EditorAndInstrument joined{scaledPeriods()};
};

TEST_F(PartVoiceMeetsInstrumentTest, AnElementEditGoesBehindItsPartsSelectAndLandsInThatPartsVoice)
{
    for (const PartElement& place : kPlaces) {
        SCOPED_TRACE(testing::Message() << "part " << place.part + 1 << ", element " << place.element + 1);
        const std::size_t before = instrument().received().size();
        editDelay(place, editedDelay(place));
        const std::vector<std::pair<InstrumentAddress, QByteArray>> expected{
            {kPartSet, QByteArray(1, char(place.part))},
            {lfoDelayAddress(place.element), QByteArray(1, char(editedDelay(place)))}};
        EXPECT_TRUE(instrument().waitForReceived(
            [&](const std::vector<QByteArray>& received) {
                return changesSince(received, before).size() >= 2;
            },
            5s));
        EXPECT_EQ(changesSince(instrument().received(), before), expected);
        EXPECT_TRUE(waitFor([&] { return instrumentDelay(place) == editedDelay(place); }));
    }
    for (const PartElement& place : kPlaces)
        EXPECT_EQ(instrumentDelay(place), editedDelay(place)) << place.part << " " << place.element;
    EXPECT_TRUE(instrument().faults().empty());
}

TEST_F(PartVoiceMeetsInstrumentTest, APanelChangeOfAPartsVoiceLandsOnThatPartAlone)
{
    std::map<std::pair<int, int>, int> before;
    for (const PartElement& place : kPlaces)
        before[{place.part, place.element}] = delay(place);
    // On the instrument, parts chosen in another order than the editor's.
    for (auto place = std::rbegin(kPlaces); place != std::rend(kPlaces); ++place) {
        SCOPED_TRACE(testing::Message() << "part " << place->part + 1 << ", element " << place->element + 1);
        instrument().selectPartOnPanel(static_cast<unsigned char>(place->part));
        instrument().changeOnPanel(lfoDelayAddress(place->element), QByteArray(1, char(panelDelay(*place))));
        EXPECT_TRUE(waitFor([&] { return delay(*place) == panelDelay(*place); }));
        before[{place->part, place->element}] = panelDelay(*place);
        for (const PartElement& other : kPlaces)
            EXPECT_EQ(delay(other), before.at({other.part, other.element}))
                << "part " << other.part + 1 << ", element " << other.element + 1;
    }
    // The instrument holds each value in its own part's voice.
    EXPECT_TRUE(instrument().waitIdle(5s));
    for (const PartElement& place : kPlaces)
        EXPECT_EQ(instrumentDelay(place), panelDelay(place));
    EXPECT_TRUE(instrument().faults().empty());
}

} // namespace
