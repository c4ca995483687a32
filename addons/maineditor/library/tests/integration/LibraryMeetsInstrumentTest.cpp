// The voice library on the real memory API joined to the simulated
// instrument: what a double-clicked voice sends and how soon the wait for
// the instrument ends, and voices dropped on a user bank arriving in the
// instrument's memory.
#include "addons/common/librarylist/CLibraryList.h"
#include "addons/maineditor/library/MimeTypes.h"
#include "addons/maineditor/library/panels/LibraryArpeggio.h"
#include "addons/maineditor/library/panels/LibraryVoice.h"

#include "console/buffers/VoiceBank.h"
#include "console/tests/instrument/InstrumentMemory.h"
#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include <QElapsedTimer>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace InstrumentSimTest;
using namespace std::chrono_literals;
using VoiceBank_vst_kelta_keltb::US1;
using VoiceBank_vst_kelta_keltb::US2;

QByteArray fromHex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

class VoiceLibraryMeetsInstrument : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(joined.seedInstrument());
        joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Ready);
        library.initialize(joined.memapi.get());
        library.loadState(LibraryProgram::BankView);
        library.resize(515, 540);
        library.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&library));
    }
    void TearDown() override { joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Offline); }

    // Opens the voice's folder, scrolls its line into view and answers the
    // line's centre; the cursor is elsewhere, as before a user's click.
    QPoint lineOf(unsigned bank, unsigned number)
    {
        const int row = voiceRow(library.rows(LibraryProgram::BankView), {bank, number});
        EXPECT_GE(row, 0);
        list().moveCursor(row);
        const QPoint line = list().getLineRect(list().getItemLine(row)).center();
        list().clearCursor();
        return line;
    }
    CLibraryList_vst_kelta_keltb& list() { return *library.bankList(); }

    EditorAndInstrument joined{scaledPeriods()};
    LibraryVoice_vst_kelta_keltb library{nullptr, nullptr};
};

TEST_F(VoiceLibraryMeetsInstrument, ADoubleClickedUserVoiceIsAskedOfTheInstrumentWhichConfirmsItAtOnce)
{
    library.bind(3, 0);
    const QPoint line = lineOf(US1, 5);
    joined.instrument.resetTraffic();
    const auto sentBefore = joined.instrument.received().size();
    QElapsedTimer took;
    took.start();
    // A user's double click: a click, then the press that the system
    // reports as a double click.
    QTest::mouseClick(&list(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(&list(), Qt::LeftButton, {}, line);
    list().flushCommit();
    const qint64 elapsed = took.elapsed();

    const std::vector<QByteArray> expected = {fromHex("F0 7D 40 00 00 00 37 03 01 3F F7"),
                                              fromHex("F0 7D 40 00 00 00 37 03 02 09 F7"),
                                              fromHex("F0 7D 40 00 00 00 37 03 03 05 F7")};
    ASSERT_TRUE(joined.instrument.waitForReceived(
        [&](const std::vector<QByteArray>& received) {
            return std::search(received.begin() + qsizetype(sentBefore), received.end(), expected.begin(),
                               expected.end()) != received.end();
        },
        10s));
    EXPECT_LT(elapsed, 4900) << "the instrument's confirmation ends the wait, not the 5 s limit";
    EXPECT_FALSE(library.isVisible()) << "the double click keeps the voice and closes the library";
    EXPECT_EQ(joined.memapi->MAPI_getIndParam(35, 2, 3, false), 9);
    EXPECT_EQ(joined.memapi->MAPI_getIndParam(35, 3, 3, false), 5);
}

TEST_F(VoiceLibraryMeetsInstrument, ThreeVoicesDroppedOnUserTwoReachTheInstrumentsMemory)
{
    for (int number : {4, 5, 6})
        joined.memapi->MAPI_storeMixVoice(0, US1, number);
    library.bind(0, 0);
    QList<int> sources;
    for (unsigned number : {4u, 5u, 6u})
        sources.append(voiceRow(library.rows(LibraryProgram::BankView), {US1, number}));
    list().selectItems(sources);
    library.doCopy();
    std::unique_ptr<QMimeData> data = library.createMimeData(nullptr);
    ASSERT_NE(data, nullptr);
    const int target = voiceRow(library.rows(LibraryProgram::BankView), {US2, 10});
    ASSERT_GE(target, 0);
    ASSERT_EQ(library.itemDropAction(target, data.get()), Qt::CopyAction);
    joined.instrument.resetTraffic();
    library.doItemDrop(target, data.get());

    const auto stored = [&](int number) {
        InstrumentSim::InstrumentMemory& memory = joined.instrument.memory();
        for (const InstrumentSim::BlockPlace& place : memory.answerTo({0x0E, 0x0B, static_cast<unsigned char>(number)}))
            if (place.kind == InstrumentSim::BlockPlace::Kind::Data && memory.read(place).count('\0') != place.size)
                return true;
        return false;
    };
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return stored(10) && stored(11) && stored(12); }, 10000));
    EXPECT_FALSE(stored(13)) << "only the three places dropped on";
    EXPECT_EQ(library.bankList()->getSelectItemList().size(), 3);
}

TEST_F(VoiceLibraryMeetsInstrument, AnArpeggioChosenForASlotIsSentToTheInstrument)
{
    LibraryArpeggio arpeggio(nullptr, nullptr);
    arpeggio.initialize(joined.memapi.get());
    arpeggio.bind(2, 5);
    arpeggio.loadState(LibraryProgram::BankView);
    const int row = int(arpeggio.rowIds(LibraryProgram::BankView).indexOf(300));
    ASSERT_GE(row, 0);
    const auto sentBefore = joined.instrument.received().size();
    arpeggio.bankList()->moveCursor(row);
    arpeggio.bankList()->cursorCommit();
    const QByteArray expected = fromHex("F0 7D 40 00 00 00 38 02 46 02 2C F7");
    EXPECT_TRUE(joined.instrument.waitForReceived(
        [&](const std::vector<QByteArray>& received) {
            return std::find(received.begin() + qsizetype(sentBefore), received.end(), expected) != received.end();
        },
        3s));
}

} // namespace
