// A user's drag on a real X server, with the pointer of the server itself:
// a voice pressed in the window's voice library, carried over the mixer and
// released on a mixing mixer's strip. The memory API is joined to the
// simulated instrument, which is asked for the voice on the strip's part.
#include "XTestPointer.h"

#include "addons/common/librarylist/CLibraryList.h"
#include "addons/maineditor/library/panels/LibraryPanelFactory.h"
#include "addons/maineditor/library/panels/LibraryVoice.h"
#include "addons/maineditor/mixer/MixerPanelFactory.h"
#include "addons/maineditor/mixer/MixerPartBar.h"
#include "addons/maineditor/mixer/MixerPartPanel.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/tests/fakes/FakeClientServices.h"

#include "console/buffers/VoiceBank.h"
#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using namespace std::chrono_literals;
using VoiceBank_vst_kelta_keltb::US2;

QByteArray realDragHex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

TEST(MixerStripRealDrag, AVoiceCarriedFromTheVoiceLibraryOntoStripFiveIsAskedOfTheInstrumentForPartFive)
{
    XTestPointer pointer;
    if (!pointer.usable())
        GTEST_SKIP() << "no XTEST input on this X server, or no libXtst.so.6";
    InstrumentSimTest::EditorAndInstrument joined{InstrumentSimTest::scaledPeriods()};
    ASSERT_TRUE(joined.seedInstrument());
    MainEditorTest::FakeClientServices services;
    MixerPanelFactory mixers;
    auto window = std::make_unique<MainEditorIEditorExtensions_vst_kelta_keltb>(false, nullptr, &services,
                                                                                services.mainWidget, &mixers);
    window->setLibraryFactory(&LibraryPanelFactory::instance());
    window->EX_postInitialize(joined.memapi.get());
    services.shell->resize(1014, 700);
    services.shell->show();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(services.shell.get()));
    joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Ready);
    window->selectMultiPart(2);
    window->voiceLibrary();
    auto* library = dynamic_cast<LibraryVoice_vst_kelta_keltb*>(window->openLibrary());
    ASSERT_NE(library, nullptr);
    for (QDeadlineTimer slide(5000); window->isSlideRunning() && !slide.hasExpired();)
        QTest::qWait(20);
    auto* mixer = qobject_cast<MixerPartPanel*>(window->currentMixer());
    ASSERT_NE(mixer, nullptr);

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
    QWidget* strip = mixer->strip(5);
    const QPoint to = strip->mapToGlobal(strip->rect().center());
    QWidget* seen = QApplication::widgetAt(to);
    ASSERT_TRUE(seen == strip || strip->isAncestorOf(seen)) << "strip 5 is in sight";

    const auto sentBefore = joined.instrument.received().size();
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

    const std::vector<QByteArray> expected = {realDragHex("F0 7D 40 00 00 00 37 05 01 3F F7"),
                                              realDragHex("F0 7D 40 00 00 00 37 05 02 0A F7"),
                                              realDragHex("F0 7D 40 00 00 00 37 05 03 07 F7")};
    EXPECT_TRUE(joined.instrument.waitForReceived(
        [&](const std::vector<QByteArray>& received) {
            return std::search(received.begin() + qsizetype(sentBefore), received.end(), expected.begin(),
                               expected.end()) != received.end();
        },
        3s));
    EXPECT_EQ(window->currentPart(), 5);
    const std::array<int, 3> part5{joined.memapi->MAPI_getIndParam(35, 1, 5, false),
                                   joined.memapi->MAPI_getIndParam(35, 2, 5, false),
                                   joined.memapi->MAPI_getIndParam(35, 3, 5, false)};
    EXPECT_EQ(part5, (std::array<int, 3>{63, 10, 7}));
    window->cancelLibrary();
    joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Offline);
}

} // namespace
