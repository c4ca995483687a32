// The element LFO and EQ page on a memory API joined to the simulated
// instrument in the multi mode: a dragged knob reaches the voice of the
// page's part in the instrument's memory, a change on the instrument's
// panel shows on the knob, and after a rebinding no control follows the old
// part any more.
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

// A one-byte parameter change as the editor sends it: F0 7D 1n 00 00 00,
// the instrument address, the value, F7.
constexpr int ChangeLength = 11;
constexpr int AddressAt = 6;
constexpr int ValueAt = 9;
// The part-set control that goes before every change of a part's voice in
// the multi mode: the element addresses carry no part.
constexpr InstrumentAddress PartSetControl{0x0D, 0x00, 0x00};
constexpr unsigned char MultiMode = 3;

InstrumentAddress addressAt(const QByteArray& message)
{
    return {static_cast<unsigned char>(message[AddressAt]),
            static_cast<unsigned char>(message[AddressAt + 1]),
            static_cast<unsigned char>(message[AddressAt + 2])};
}

// The address of the last change to `value` sent from `from` on, with the
// part that the part-set control before it selected.
struct SentChange {
    InstrumentAddress address;
    std::optional<int> part;
};
std::optional<SentChange> changeTo(const std::vector<QByteArray>& received, std::size_t from, int value)
{
    for (std::size_t i = received.size(); i > from; --i) {
        const QByteArray& message = received[i - 1];
        if (message.size() != ChangeLength || static_cast<unsigned char>(message[ValueAt]) != value ||
            addressAt(message) == PartSetControl)
            continue;
        const QByteArray* previous = i >= 2 ? &received[i - 2] : nullptr;
        if (previous != nullptr && previous->size() == ChangeLength && addressAt(*previous) == PartSetControl)
            return SentChange{addressAt(message), static_cast<unsigned char>((*previous)[ValueAt])};
        return SentChange{addressAt(message), std::nullopt};
    }
    return std::nullopt;
}

// Parts 1 and 3 in turn (0 and 2), element 4 (3): a drag reaches that
// part's voice on the instrument behind its part-set control, a panel
// change of it shows on the knob, and after a rebinding to the part four
// further on it reaches only the model.
TEST(ElementLFOEQMeetsInstrument, ADraggedKnobReachesItsPartsVoiceAndAPanelChangeTheKnobUntilARebinding)
{
    InstrumentSimTest::EditorAndInstrument joined{InstrumentSimTest::scaledPeriods()};
    ASSERT_TRUE(joined.seedInstrument());
    joined.instrument.setMode(MultiMode);
    joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Ready);
    PartCommonTest::RecordingPartPageWindow window;
    ElementLFOEQ page(&window);
    page.initialize(joined.memapi.get());
    page.setVoiceType(false);
    page.show();
    auto* delay = formControl<CPopupDial_vst_kelta_keltb>(&page, "lfoDelay");
    auto* delayText = formControl<CTextSlider_vst_kelta_keltb>(&page, "textLfoDelay");
    constexpr int element = 3;

    for (const int part : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "part " << part + 1);
        page.setPartElement(part, element);
        QTest::qWait(0);
        ASSERT_EQ(delay->channel, part);
        const int before = delay->value();
        const int direction = before < 64 ? -1 : 1; // up raises the value
        const auto sentBefore = joined.instrument.received().size();
        WidgetTest::press(*delay, {11, 11});
        WidgetTest::dragTo(*delay, {11, 11 + 10 * direction});
        WidgetTest::dragTo(*delay, {11, 11 + 30 * direction});
        WidgetTest::release(*delay, {11, 11 + 30 * direction});
        const int dragged = delay->value();
        ASSERT_NE(dragged, before);

        std::optional<SentChange> sent;
        EXPECT_TRUE(joined.instrument.waitForReceived(
            [&](const std::vector<QByteArray>& received) {
                sent = changeTo(received, sentBefore, dragged);
                return sent.has_value();
            },
            5s));
        ASSERT_TRUE(sent.has_value());
        const InstrumentAddress address = sent->address;
        EXPECT_EQ(address, (InstrumentAddress{0x42, element, 0x40}));
        EXPECT_EQ(sent->part, part) << "the part-set control goes first";
        const auto atInstrument = [&] {
            const QByteArray held = joined.instrument.memory().readPartVoiceParameter(
                static_cast<unsigned char>(part), address, 1);
            return held.size() == 1 ? static_cast<unsigned char>(held.at(0)) : -1;
        };
        EXPECT_TRUE(waitFor([&] { return atInstrument() == dragged; }));

        const int panel = dragged == 10 ? 11 : 10;
        joined.instrument.changeOnPanel(address, QByteArray(1, char(panel)));
        EXPECT_TRUE(waitFor([&] { return delay->value() == panel && delayText->value() == panel; }));

        const int otherPart = part + 4;
        page.setPartElement(otherPart, element);
        QTest::qWait(0);
        const int shown = delay->value();
        const int later = panel + 1;
        joined.instrument.changeOnPanel(address, QByteArray(1, char(later)));
        EXPECT_TRUE(waitFor([&] {
            return joined.memapi->MAPI_getIndParam(delay->element, delay->param, short(part), false) == later;
        })) << "the old part's value arrives in the model";
        QTest::qWait(50);
        EXPECT_EQ(delay->value(), shown) << "the knob follows part " << otherPart + 1 << " now";
        EXPECT_EQ(delay->channel, otherPart);
        for (auto* bound : page.findChildren<QObject*>()) {
            if (auto* proxy = dynamic_cast<MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb*>(bound);
                proxy != nullptr && proxy->memAPIReady() &&
                proxy->namedAddress().startsWith(QLatin1String("FC"))) {
                EXPECT_NE(proxy->channel, part)
                    << bound->objectName().toStdString() << " kept part " << part + 1;
            }
        }
    }
    EXPECT_TRUE(joined.instrument.faults().empty());
    joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Offline);
}

} // namespace
