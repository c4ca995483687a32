// The element LFO and EQ page on a memory API joined to the simulated
// instrument: a dragged knob reaches the instrument's memory, a change on
// the instrument's panel shows on the knob, and after a rebinding no
// control follows the old part any more.
#include "addons/maineditor/element/lfoamplitude/ElementLFOEQ.h"
#include "addons/maineditor/partcommon/PageForm.h"
#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

#include "console/tests/instrument/tests/EditorAndInstrument.h"
#include "widgets/binding/tests/PointerInput.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"

#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

using namespace std::chrono_literals;
using ConsoleMemAPITest::waitFor;
using ElementPages_vst_kelta_keltb::ElementLFOEQ;
using InstrumentSim::InstrumentAddress;
using PartCommon_vst_kelta_keltb::formControl;

// A one-byte parameter change as the editor sends it: F0 7D 40 00 00 00,
// the instrument address, the value, F7.
constexpr int ChangeLength = 11;
constexpr int AddressAt = 6;
constexpr int ValueAt = 9;

std::optional<InstrumentAddress> addressOfChange(const std::vector<QByteArray>& received, std::size_t from,
                                                 int value)
{
    for (std::size_t i = received.size(); i > from; --i) {
        const QByteArray& message = received[i - 1];
        if (message.size() == ChangeLength && static_cast<unsigned char>(message[ValueAt]) == value)
            return InstrumentAddress{static_cast<unsigned char>(message[AddressAt]),
                                     static_cast<unsigned char>(message[AddressAt + 1]),
                                     static_cast<unsigned char>(message[AddressAt + 2])};
    }
    return std::nullopt;
}

TEST(ElementLFOEQMeetsInstrument, ADraggedKnobReachesTheInstrumentAndAPanelChangeTheKnobUntilARebinding)
{
    InstrumentSimTest::EditorAndInstrument joined{InstrumentSimTest::scaledPeriods()};
    ASSERT_TRUE(joined.seedInstrument());
    joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Ready);
    PartCommonTest::RecordingPartPageWindow window;
    ElementLFOEQ page(&window);
    page.initialize(joined.memapi.get());
    page.setPartElement(0, 3);
    page.setVoiceType(false);
    page.show();
    QTest::qWait(0);

    auto* delay = formControl<CPopupDial_vst_kelta_keltb>(&page, "lfoDelay");
    auto* delayText = formControl<CTextSlider_vst_kelta_keltb>(&page, "textLfoDelay");
    const int before = delay->value();
    const int direction = before < 64 ? -1 : 1; // up raises the value
    const auto sentBefore = joined.instrument.received().size();
    WidgetTest::press(*delay, {11, 11});
    WidgetTest::dragTo(*delay, {11, 11 + 10 * direction});
    WidgetTest::dragTo(*delay, {11, 11 + 30 * direction});
    WidgetTest::release(*delay, {11, 11 + 30 * direction});
    const int dragged = delay->value();
    ASSERT_NE(dragged, before);

    std::optional<InstrumentAddress> address;
    EXPECT_TRUE(joined.instrument.waitForReceived(
        [&](const std::vector<QByteArray>& received) {
            address = addressOfChange(received, sentBefore, dragged);
            return address.has_value();
        },
        5s));
    ASSERT_TRUE(address.has_value());
    const auto atInstrument = [&] {
        return static_cast<unsigned char>(joined.instrument.memory().readParameter(*address, 1).at(0));
    };
    EXPECT_TRUE(waitFor([&] { return atInstrument() == dragged; }));

    const int panel = dragged == 10 ? 11 : 10;
    joined.instrument.changeOnPanel(*address, QByteArray(1, char(panel)));
    EXPECT_TRUE(waitFor([&] { return delay->value() == panel && delayText->value() == panel; }));

    page.setPartElement(4, 3);
    QTest::qWait(0);
    const int shown = delay->value();
    const int later = panel + 1;
    joined.instrument.changeOnPanel(*address, QByteArray(1, char(later)));
    EXPECT_TRUE(waitFor([&] {
        return joined.memapi->MAPI_getIndParam(delay->element, delay->param, 0, false) == later;
    })) << "the old part's value arrives in the model";
    QTest::qWait(50);
    EXPECT_EQ(delay->value(), shown) << "the knob follows part 5 now";
    EXPECT_EQ(delay->channel, 4);
    for (auto* bound : page.findChildren<QObject*>())
        if (auto* proxy = dynamic_cast<MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb*>(bound);
            proxy != nullptr && proxy->memAPIReady() && proxy->namedAddress().startsWith(QLatin1String("FC")))
            EXPECT_NE(proxy->channel, 0) << bound->objectName().toStdString() << " kept part 1";
    joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Offline);
}

} // namespace
