// A user's drag on a real X server, with the pointer of the server itself:
// a voice pressed in the window's voice library, carried over the mixer and
// released on a mixing mixer's strip. The memory API is joined to the
// simulated instrument, which is asked for the voice on the strip's part.
#include "XTestPointer.h"

#include "addons/common/librarylist/CLibraryList.h"
#include "addons/maineditor/library/panels/LibraryVoice.h"
#include "addons/maineditor/mixer/MixerPartBar.h"
#include "addons/maineditor/mixer/tests/WindowWithVoiceLibrary.h"

#include "console/buffers/VoiceBank.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using MixerTest::WindowWithVoiceLibrary;
using VoiceBank_vst_kelta_keltb::US2;

TEST(MixerStripRealDrag, AVoiceCarriedFromTheVoiceLibraryOntoStripFiveIsAskedOfTheInstrumentForPartFive)
{
    XTestPointer pointer;
    if (!pointer.usable())
        GTEST_SKIP() << "no XTEST input on this X server, or no libXtst.so.6";
    WindowWithVoiceLibrary stage;
    ASSERT_TRUE(stage.open(true));
    auto* library = dynamic_cast<LibraryVoice_vst_kelta_keltb*>(stage.window->openLibrary());
    ASSERT_NE(library, nullptr);

    // The voice US2 7, selected and in sight in the bank view.
    library->doBank();
    CLibraryList_vst_kelta_keltb& list = *library->bankList();
    const int source = voiceRow(library->rows(LibraryProgram::BankView), {US2, 7});
    ASSERT_GE(source, 0);
    list.moveCursor(source);
    for (QDeadlineTimer change(5000); library->voiceChangeWaiting() && !change.hasExpired();)
        QTest::qWait(20);
    QTest::qWait(50);
    ASSERT_TRUE(list.isVisible());
    const QPoint from = list.mapToGlobal(list.getLineRect(list.getItemLine(source)).center());
    QWidget* strip = stage.mixer->strip(5);
    const QPoint to = strip->mapToGlobal(strip->rect().center());
    QWidget* seen = QApplication::widgetAt(to);
    ASSERT_TRUE(seen == strip || strip->isAncestorOf(seen)) << "strip 5 is in sight";

    const auto sentBefore = stage.joined.instrument.received().size();
    pointer.moveTo(from);
    QTest::qWait(50);
    pointer.press();
    // The drag runs an event loop of its own: the rest of the hand's way
    // comes from timers there.
    const int steps = 12;
    for (int step = 1; step <= steps; ++step)
        QTimer::singleShot(100 + 40 * step, &list, [&, step] { pointer.moveTo(from + (to - from) * step / steps); });
    QTimer::singleShot(100 + 40 * (steps + 3), &list, [&] { pointer.release(); });
    QTest::qWait(100 + 40 * (steps + 6));

    EXPECT_TRUE(stage.instrumentReceived(sentBefore, {WindowWithVoiceLibrary::hex("F0 7D 40 00 00 00 37 05 01 3F F7"),
                                                      WindowWithVoiceLibrary::hex("F0 7D 40 00 00 00 37 05 02 0A F7"),
                                                      WindowWithVoiceLibrary::hex("F0 7D 40 00 00 00 37 05 03 07 F7")}));
    EXPECT_EQ(stage.window->currentPart(), 5);
    EXPECT_EQ(stage.partVoice(5), (std::array<int, 3>{63, 10, 7}));
}

} // namespace
