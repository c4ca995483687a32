// A voice of this window's voice library dropped on a mixing mixer's strip,
// with the real library and the memory API joined to the simulated
// instrument: the strip's part asks the instrument for the voice.
#include "addons/maineditor/library/MimeTypes.h"
#include "addons/maineditor/library/VoicePayload.h"
#include "addons/maineditor/library/panels/LibraryPanelFactory.h"
#include "addons/maineditor/mixer/MixerPanelFactory.h"
#include "addons/maineditor/mixer/MixerPartBar.h"
#include "addons/maineditor/mixer/MixerPartPanel.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/tests/fakes/FakeClientServices.h"

#include "console/buffers/VoiceBank.h"
#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include <QDeadlineTimer>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using namespace std::chrono_literals;

QByteArray mixerDropHex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

TEST(MixerStripDropInstrumentTest, AVoiceDroppedOnAStripIsAskedOfTheInstrumentForTheStripsPart)
{
    InstrumentSimTest::EditorAndInstrument joined{InstrumentSimTest::scaledPeriods()};
    ASSERT_TRUE(joined.seedInstrument());
    MainEditorTest::FakeClientServices services;
    MixerPanelFactory mixers;
    auto window = std::make_unique<MainEditorIEditorExtensions_vst_kelta_keltb>(false, nullptr, &services,
                                                                                services.mainWidget, &mixers);
    window->setLibraryFactory(&LibraryPanelFactory::instance());
    window->EX_postInitialize(joined.memapi.get());
    joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Ready);
    window->selectMultiPart(2);
    window->voiceLibrary();
    ASSERT_NE(window->openLibrary(), nullptr);
    for (QDeadlineTimer slide(5000); window->isSlideRunning() && !slide.hasExpired();)
        QTest::qWait(20);
    auto* mixer = qobject_cast<MixerPartPanel*>(window->currentMixer());
    ASSERT_NE(mixer, nullptr);

    VoicePayload payload;
    payload.windowId = qint64(window->winId());
    payload.records = {VoiceRecord{VoiceBank_vst_kelta_keltb::US1, 5, "Brass", true, {}, {}}};
    QMimeData data;
    data.setData(QString::fromLatin1(VoiceMimeSignature), writeVoicePayload(payload));
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    const std::array<int, 3> part2Before{joined.memapi->MAPI_getIndParam(35, 1, 2, false),
                                         joined.memapi->MAPI_getIndParam(35, 2, 2, false),
                                         joined.memapi->MAPI_getIndParam(35, 3, 2, false)};
    const auto sentBefore = joined.instrument.received().size();
    static_cast<QObject*>(mixer->strip(5))->event(&drop);

    EXPECT_EQ(window->currentPart(), 5);
    const std::vector<QByteArray> expected = {mixerDropHex("F0 7D 40 00 00 00 37 05 01 3F F7"),
                                              mixerDropHex("F0 7D 40 00 00 00 37 05 02 09 F7"),
                                              mixerDropHex("F0 7D 40 00 00 00 37 05 03 05 F7")};
    EXPECT_TRUE(joined.instrument.waitForReceived(
        [&](const std::vector<QByteArray>& received) {
            return std::search(received.begin() + qsizetype(sentBefore), received.end(), expected.begin(),
                               expected.end()) != received.end();
        },
        3s));
    const auto partVoice = [&](short part) {
        return std::array<int, 3>{joined.memapi->MAPI_getIndParam(35, 1, part, false),
                                  joined.memapi->MAPI_getIndParam(35, 2, part, false),
                                  joined.memapi->MAPI_getIndParam(35, 3, part, false)};
    };
    EXPECT_EQ(partVoice(5), (std::array<int, 3>{63, 9, 5}));
    EXPECT_EQ(partVoice(2), part2Before) << "the part the library was opened for keeps its voice";
    window->cancelLibrary();
    joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Offline);
}

} // namespace
