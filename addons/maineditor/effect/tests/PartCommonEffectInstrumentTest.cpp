// The part effect page on a memory API joined to the simulated instrument:
// a change made on the instrument's own panel moves the page's bound knob.
#include "addons/maineditor/effect/PartCommonEffect.h"
#include "addons/maineditor/effect/tests/EffectPageTestSupport.h"

#include "console/tests/instrument/InstrumentMessages.h"
#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include "widgets/dials/CPopupDial.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using namespace std::chrono_literals;
using InstrumentSim::InstrumentAddress;

// The address of the first parameter change the instrument received since `from`.
std::optional<InstrumentAddress> changedAddress(const std::vector<QByteArray>& received, std::size_t from)
{
    for (std::size_t i = from; i < received.size(); ++i) {
        const auto parsed = InstrumentSim::parse(received[i]);
        if (parsed && (parsed->status & 0xF0) == 0x10 && parsed->address != InstrumentAddress{0x70, 0x01, 0x00})
            return parsed->address;
    }
    return std::nullopt;
}

TEST(PartCommonEffectInstrumentTest, APanelChangeOnTheInstrumentMovesTheBoundKnob)
{
    InstrumentSimTest::EditorAndInstrument joined{InstrumentSimTest::scaledPeriods()};
    ASSERT_TRUE(joined.seedInstrument());
    joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Ready);
    EffectPageTest::EffectPageWindow window;
    QWidget frame;
    auto page = std::make_unique<PartCommonEffect>(&window);
    page->setParent(&frame);
    page->initialize(joined.memapi.get());
    page->setPart(0);
    frame.resize(515, 540);
    frame.show();
    CPopupDial_vst_kelta_keltb* knob = page->dialChorusSend;

    // The knob's address on the instrument, learnt from one turn of it.
    const std::size_t sentBefore = joined.instrument.received().size();
    QTest::keyClick(knob, knob->value() < knob->maximum() ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_TRUE(joined.instrument.waitForReceived(
        [&](const std::vector<QByteArray>& received) { return changedAddress(received, sentBefore).has_value(); },
        10s));
    const InstrumentAddress address = *changedAddress(joined.instrument.received(), sentBefore);
    joined.instrument.waitIdle(5s);

    const int target = knob->value() == 40 ? 41 : 40;
    joined.instrument.changeOnPanel(address, QByteArray(1, char(target)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return knob->value() == target; }, 10000));
    EXPECT_TRUE(joined.instrument.faults().empty());
    page.reset();
}

} // namespace
