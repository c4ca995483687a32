// A part common page opened through the window's part tree, with the memory
// API joined to the simulated instrument: a knob turned by the wheel
// reaches the instrument's memory, and a change on the instrument's panel
// turns the knob.
#include "addons/maineditor/mixer/tests/WindowWithPanels.h"
#include "addons/maineditor/tree/TreeAndInfo.h"
#include "addons/maineditor/tree/TreePart.h"

#include "console/tests/instrument/InstrumentMessages.h"
#include "console/tests/instrument/tests/EditorAndInstrument.h"
#include "widgets/binding/tests/PointerInput.h"
#include "widgets/buttons/CRadioButton.h"

#include <QAbstractSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using namespace InstrumentSimTest;
using namespace std::chrono_literals;
using InstrumentSim::InstrumentAddress;
using Window = MainEditorIEditorExtensions_vst_kelta_keltb;

// The address of a parameter change with this one-byte value that the
// instrument received after the first `skip` messages.
std::optional<InstrumentAddress> changeTo(const std::vector<QByteArray>& received, std::size_t skip,
                                          int value)
{
    // Starts after the skipped messages, passes over what does not parse, and returns the first
    // match. Only the high half of the status is compared, so 0x10 and 0x13 both count; the value
    // is matched as a single byte, so longer data never does.
    for (std::size_t i = skip; i < received.size(); ++i) {
        const auto parsed = InstrumentSim::parse(received[i]);
        if (parsed && (parsed->status & 0xF0) == 0x10 && parsed->data == QByteArray(1, char(value)))
            return parsed->address;
    }
    return std::nullopt;
}

// Anything but exactly one byte gives -1, which no value from 0 to 127 can be mistaken for.
int memoryValue(SimulatedInstrument& instrument, const InstrumentAddress& address)
{
    const QByteArray bytes = instrument.memory().readParameter(address);
    return bytes.size() == 1 ? bytes[0] : -1;
}

TEST(TreePagesMeetInstrument, AKnobTurnedOnAPageOfThePartTreeReachesTheInstrumentAndThePanelTurnsItBack)
{
    // Declared before the panels, so the memory API outlives the window built on it.
    EditorAndInstrument joined{scaledPeriods()};
    ASSERT_TRUE(joined.seedInstrument());
    MainEditorTest::WindowWithPanels panels(joined.memapi.get());
    Window* window = panels.window.get();
    joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Ready);
    window->selectMultiPart(2);
    window->editMode();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isSlideRunning(); }, 15000));

    auto* tree = qobject_cast<TreeAndInfo*>(window->treeAndInfo())->treePart();
    QTest::mouseClick(tree->selectPartCommonGeneral, Qt::LeftButton);
    ASSERT_NE(window->currentEditPage(), nullptr);
    auto* knob = window->currentEditPage()->findChild<QAbstractSlider*>(QStringLiteral("noteShift"));
    ASSERT_NE(knob, nullptr);
    const int start = knob->value();
    // The instrument may already have received the same value for another parameter, so only
    // messages after this count are searched.
    const auto sentBefore = joined.instrument.received().size();

    WidgetTest::wheel(*knob, knob->rect().center(), 120);
    ASSERT_EQ(knob->value(), start + 1);
    std::optional<InstrumentAddress> noteShift;
    // The address is learned from the message and not written in the test. The predicate fills
    // noteShift, so it may be dereferenced only once this has passed.
    ASSERT_TRUE(joined.instrument.waitForReceived(
        [&](const std::vector<QByteArray>& received) {
            noteShift = changeTo(received, sentBefore, start + 1);
            return noteShift.has_value();
        },
        15s));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return memoryValue(joined.instrument, *noteShift) == start + 1; }, 15000));

    // Three below the start is neither the start nor the value just sent: from 64 the wheel gives
    // 65 and the panel 61, so the knob has to move. The seeded value must leave room for both.
    joined.instrument.changeOnPanel(*noteShift, QByteArray(1, char(start - 3)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return knob->value() == start - 3; }, 15000));
    EXPECT_TRUE(joined.instrument.faults().empty());
    joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Offline);
}

} // namespace
