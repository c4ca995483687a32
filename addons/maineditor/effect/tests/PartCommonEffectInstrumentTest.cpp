// The part effect page on a memory API joined to the simulated instrument:
// a change made on the instrument's own panel moves the page's bound knob,
// and an insertion type chosen on the page reaches the instrument's memory.
#include "addons/maineditor/effect/EffectInsertionViews.h"
#include "addons/maineditor/effect/EffectParamVariants.h"
#include "addons/maineditor/effect/PartCommonEffect.h"
#include "addons/maineditor/effect/tests/EffectPageTestSupport.h"

#include "console/tests/instrument/InstrumentMessages.h"
#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/popups/CVPopup.h"

#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using namespace std::chrono_literals;
using InstrumentSim::InstrumentAddress;

// The address of the first parameter change the instrument received since `from`.
std::optional<InstrumentAddress> changedAddress(const std::vector<QByteArray>& received, std::size_t from)
{
    // Starting at `from` leaves out whatever the instrument received earlier, such as messages
    // from setting up the page.
    for (std::size_t i = from; i < received.size(); ++i) {
        const auto parsed = InstrumentSim::parse(received[i]);
        // The mask ignores the low four bits of the status, so 0x10 and 0x1F both count as a
        // parameter change and 0x30 does not. Messages that do not parse are skipped, and so is a
        // change at 70 01 00, which would otherwise be returned in place of the edit's own
        // address.
        if (parsed && (parsed->status & 0xF0) == 0x10 && parsed->address != InstrumentAddress{0x70, 0x01, 0x00})
            return parsed->address;
    }
    return std::nullopt;
}

// The page of part 0 on the joined memory API, online.
class PartCommonEffectInstrumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If seeding fails, SetUp ends here with the page still null. The test body is then
        // skipped, but TearDown runs all the same, and its reset() does nothing on a null pointer.
        ASSERT_TRUE(joined.seedInstrument());
        joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Ready);
        page = std::make_unique<PartCommonEffect>(&window);
        // The page now has both a Qt parent and a unique_ptr. It has to be destroyed before the
        // frame, which would otherwise delete it too; TearDown sees to that.
        page->setParent(&frame);
        page->initialize(joined.memapi.get());
        page->setPart(0);
        frame.resize(515, 540);
        frame.show();
    }
    void TearDown() override
    {
        // The page goes first, while the memory API it was initialised with is still there and
        // online.
        page.reset();
        joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Offline);
    }
    // The address on the instrument of the first change `edit` sends.
    std::optional<InstrumentAddress> addressSentBy(const std::function<void()>& edit)
    {
        // Counted before the edit runs, so that the search covers only what arrives because of it
        // or after it.
        const std::size_t sentBefore = joined.instrument.received().size();
        edit();
        if (!joined.instrument.waitForReceived(
                [&](const std::vector<QByteArray>& received) {
                    return changedAddress(received, sentBefore).has_value();
                },
                10s))
            return std::nullopt;
        // The messages are read again once the instrument is idle, and the first change among them
        // is returned, even if the edit caused several.
        joined.instrument.waitIdle(5s);
        return changedAddress(joined.instrument.received(), sentBefore);
    }

    void setNamed(const char* address, int value)
    {
        MemAPI_vst_kelta_keltb::IMemAPI::TCompleteAddress parsed;
        const QString named = QString::fromLatin1(address);
        joined.memapi->MAPI_parse(parsed, &named);
        // Only address[0] is written below, so the name must resolve to exactly one address. A
        // failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(parsed.count, 1) << address;
        joined.memapi->MAPI_setIndParam(parsed.address[0].element, parsed.address[0].param, parsed.address[0].channel,
                                        value, joined.memapi->MAPI_dirtyAllFlags(),
                                        MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
        // The parsed address is released only after its last use in the call above.
        parsed.release();
    }

    // Declared first and so destroyed last: the page uses the memory API inside it.
    InstrumentSimTest::EditorAndInstrument joined{InstrumentSimTest::scaledPeriods()};
    EffectPageTest::EffectPageWindow window;
    QWidget frame;
    std::unique_ptr<PartCommonEffect> page;
};

TEST_F(PartCommonEffectInstrumentTest, APanelChangeOnTheInstrumentMovesTheBoundKnob)
{
    CPopupDial_vst_kelta_keltb* knob = page->dialChorusSend;
    // The knob's address on the instrument, learnt from one turn of it.
    const std::optional<InstrumentAddress> address = addressSentBy(
        [&] { QTest::keyClick(knob, knob->value() < knob->maximum() ? Qt::Key_Up : Qt::Key_Down); });
    ASSERT_TRUE(address.has_value());

    // The target must differ from the knob's present value, or the wait below would succeed before
    // the panel change arrived.
    const int target = knob->value() == 40 ? 41 : 40;
    joined.instrument.changeOnPanel(*address, QByteArray(1, char(target)));
    // qWaitFor runs the event loop while it waits, which lets the change reach the knob.
    EXPECT_TRUE(QTest::qWaitFor([&] { return knob->value() == target; }, 10000));
    EXPECT_TRUE(joined.instrument.faults().empty());
}

TEST_F(PartCommonEffectInstrumentTest, AnInsertionTypeChosenOnThePageReachesTheInstrumentsMemoryAndItsPanelShows)
{
    // Part 0's insertion is switched on first, since the visibility check further down depends on
    // it.
    setNamed("00kMultiPartParam8/kInsertionSwitch", 1);
    setNamed("00kVoiceInsertionParam8/kConnectType", 0);
    QTest::qWait(50);
    page->effectSelect(EffectSelectA);
    CVPopup_vst_kelta_keltb* typeList = page->insertion()->insertionEffectAType;
    ASSERT_TRUE(page->insertion()->isVisible()) << "part 0's insertion is on";
    // Picks 5, or 6 if the list already stands at 5, so that setValue is a real change and
    // something is sent.
    const int chosen = typeList->value() == 5 ? 6 : 5;
    const std::optional<InstrumentAddress> address = addressSentBy([&] { typeList->setValue(chosen); });
    ASSERT_TRUE(address.has_value());

    const std::vector<QByteArray> received = joined.instrument.received();
    // Searched from the back to find the latest change at this address, the one whose data the
    // memory should hold now.
    const auto sent = std::find_if(received.rbegin(), received.rend(), [&](const QByteArray& message) {
        const auto parsed = InstrumentSim::parse(message);
        return parsed && (parsed->status & 0xF0) == 0x10 && parsed->address == *address;
    });
    ASSERT_NE(sent, received.rend());
    const QByteArray data = InstrumentSim::parse(*sent)->data;
    // Reads back as many bytes as the message carried, so the comparison fits a value of any
    // length.
    EXPECT_EQ(joined.instrument.memory().readParameter(*address, int(data.size())), data);

    EffectParamPartInsertion* panel = page->insertionParameters();
    // The panel takes over a new type with a delay, so its controls are read only when no type
    // change is pending.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->typeChangePending(); }, 2000));
    EXPECT_EQ(page->stackEffectParam->currentWidget(), panel);
    EXPECT_EQ(panel->effectType->value(), chosen);
    EXPECT_FALSE(panel->effectParamBackground->isHidden());
    EXPECT_FALSE(panel->effectDialParam[0]->isHidden()) << "the chosen type's first parameter";
    EXPECT_FALSE(panel->effectTitleParam[0]->text().isEmpty());
    EXPECT_TRUE(joined.instrument.faults().empty());
}

} // namespace
