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

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QThread>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace {

using namespace InstrumentSimTest;
using namespace std::chrono_literals;
using VoiceBank_vst_kelta_keltb::US1;
using VoiceBank_vst_kelta_keltb::US2;

QByteArray fromHex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// The memory API, keeping the answer of the last voice change asked on the
// GUI thread: a change that waited answers success when the instrument's
// confirmation ended the wait, and a time-out when the wait's limit did.
class VoiceChangeAnswers : public J7RIMemAPI {
public:
    using J7RIMemAPI::J7RIMemAPI;
    int MAPI_voiceChange(int part, unsigned int msb, unsigned int lsb, unsigned int program, bool wait,
                         bool force) override
    {
        const int answer = J7RIMemAPI::MAPI_voiceChange(part, msb, lsb, program, wait, force);
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            lastAnswer = answer;
        return answer;
    }
    std::optional<int> lastAnswer;
};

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
    // Part 1's voice stored in places 4 to 6 of User 1, and these selected.
    void selectThreeVoicesOfUserOne()
    {
        for (int number : {4, 5, 6})
            joined.memapi->MAPI_storeMixVoice(0, US1, number);
        library.bind(0, 0);
        QList<int> sources;
        for (unsigned number : {4u, 5u, 6u})
            sources.append(voiceRow(library.rows(LibraryProgram::BankView), {US1, number}));
        list().selectItems(sources);
    }
    // Whether the instrument's memory holds voice data at the place of User 2.
    bool storedOnUserTwo(int number)
    {
        InstrumentSim::InstrumentMemory& memory = joined.instrument.memory();
        for (const InstrumentSim::BlockPlace& place :
             memory.answerTo({0x0E, 0x0B, static_cast<unsigned char>(number)}))
            if (place.kind == InstrumentSim::BlockPlace::Kind::Data &&
                memory.read(place).count('\0') != place.size)
                return true;
        return false;
    }

    VoiceChangeAnswers& memapi() { return static_cast<VoiceChangeAnswers&>(*joined.memapi); }

    EditorAndInstrument joined{scaledPeriods(), [](J7RStartupOptions_vst_kelta_keltb options) {
                                   return ConsoleMemAPITest::MemAPIHolder(new VoiceChangeAnswers(
                                       nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false, std::move(options)));
                               }};
    LibraryVoice_vst_kelta_keltb library{nullptr, nullptr};
};

TEST_F(VoiceLibraryMeetsInstrument, ADoubleClickedUserVoiceIsAskedOfTheInstrumentWhichConfirmsItAtOnce)
{
    library.bind(3, 0);
    const QPoint line = lineOf(US1, 5);
    joined.instrument.resetTraffic();
    const auto sentBefore = joined.instrument.received().size();
    // A user's double click: a click, then the press that the system
    // reports as a double click.
    QTest::mouseClick(&list(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(&list(), Qt::LeftButton, {}, line);
    list().flushCommit();

    const std::vector<QByteArray> expected = {fromHex("F0 7D 40 00 00 00 37 03 01 3F F7"),
                                              fromHex("F0 7D 40 00 00 00 37 03 02 09 F7"),
                                              fromHex("F0 7D 40 00 00 00 37 03 03 05 F7")};
    ASSERT_TRUE(joined.receivedInARow(sentBefore, expected, 10s));
    EXPECT_EQ(memapi().lastAnswer, std::optional<int>(MemAPI_vst_kelta_keltb::MemAPI_Success))
        << "the instrument's confirmation ends the wait, before its time limit";
    EXPECT_FALSE(library.isVisible()) << "the double click keeps the voice and closes the library";
    EXPECT_EQ(joined.memapi->MAPI_getIndParam(35, 2, 3, false), 9);
    EXPECT_EQ(joined.memapi->MAPI_getIndParam(35, 3, 3, false), 5);
}

TEST_F(VoiceLibraryMeetsInstrument, ThreeVoicesDroppedOnUserTwoReachTheInstrumentsMemory)
{
    selectThreeVoicesOfUserOne();
    library.doCopy();
    std::unique_ptr<QMimeData> data = library.createMimeData(nullptr);
    ASSERT_NE(data, nullptr);
    const int target = voiceRow(library.rows(LibraryProgram::BankView), {US2, 10});
    ASSERT_GE(target, 0);
    ASSERT_EQ(library.itemDropAction(target, data.get()), Qt::CopyAction);
    joined.instrument.resetTraffic();
    library.doItemDrop(target, data.get());

    EXPECT_TRUE(ConsoleMemAPITest::waitFor(
        [&] { return storedOnUserTwo(10) && storedOnUserTwo(11) && storedOnUserTwo(12); }, 10000));
    EXPECT_FALSE(storedOnUserTwo(13)) << "only the three places dropped on";
    EXPECT_EQ(library.bankList()->getSelectItemList().size(), 3);
}

// The library's own copy of three user voices spoiled in one way each: a
// drop or paste of any of them changes neither the model nor the
// instrument, while the unspoiled copy reaches both.
TEST_F(VoiceLibraryMeetsInstrument, SpoiledVoicesDroppedOrPastedOnUserTwoReachNeitherTheModelNorTheInstrument)
{
    selectThreeVoicesOfUserOne();
    std::unique_ptr<QMimeData> copied = library.createMimeData(nullptr);
    ASSERT_NE(copied, nullptr);
    const QByteArray good = copied->data(QString::fromLatin1(VoiceMimeSignature));
    // The header's record count, then the first record: bank, number, and
    // the lengths of its name (with its zero), data and related data.
    constexpr qsizetype countAt = 16, nameLengthAt = 32, nameAt = 44;
    const auto word = [](QByteArray data, qsizetype at, std::int32_t value) {
        std::memcpy(data.data() + at, &value, sizeof value);
        return data;
    };
    std::int32_t nameLength = 0;
    std::memcpy(&nameLength, good.constData() + nameLengthAt, sizeof nameLength);
    ASSERT_GT(nameLength, 1);
    QByteArray unended = good;
    unended[nameAt + nameLength - 1] = 'x';
    const struct {
        const char* what;
        QByteArray data;
    } spoiled[] = {
        {"43 bytes", good.left(43)},
        {"a negative name length", word(good, nameLengthAt, -1)},
        {"a count past the data", word(good, countAt, 4)},
        {"a name without its zero", unended},
    };

    const int target = voiceRow(library.rows(LibraryProgram::BankView), {US2, 10});
    ASSERT_GE(target, 0);
    const auto modelName = [&](unsigned number) {
        QString name;
        joined.memapi->MAPI_getVoiceName(US2, number, &name);
        return name.toStdString();
    };
    const std::string emptyName = modelName(10);
    // The messages the instrument received that are longer than a
    // parameter change: bulk dumps.
    const auto dumpsSent = [&] {
        const std::vector<QByteArray> received = joined.instrument.received();
        return std::count_if(received.begin(), received.end(),
                             [](const QByteArray& message) { return message.size() > 11; });
    };
    // A paste goes to the place under the cursor; the user's click there
    // made that place the part's voice.
    list().moveCursor(target);
    list().flushCommit();
    // The dumps of going online, of the three stores and of the voice change have left.
    ASSERT_TRUE(ConsoleMemAPITest::waitFor(
        [&] {
            const auto before = dumpsSent();
            QTest::qWait(300);
            return dumpsSent() == before;
        },
        20000));
    const auto dumpsBefore = dumpsSent();
    for (const auto& [what, data] : spoiled) {
        SCOPED_TRACE(what);
        QMimeData mime;
        mime.setData(QString::fromLatin1(VoiceMimeSignature), data);
        EXPECT_FALSE(library.itemDropAction(target, &mime).has_value());
        library.doItemDrop(target, &mime);
        ASSERT_EQ(list().getCursorItem(), target);
        auto* pasted = new QMimeData;
        pasted->setData(QString::fromLatin1(VoiceMimeSignature), data);
        QApplication::clipboard()->setMimeData(pasted);
        EXPECT_FALSE(library.canPaste());
        library.doPaste();
        for (unsigned number : {10u, 11u, 12u})
            EXPECT_EQ(modelName(number), emptyName) << number;
    }
    QTest::qWait(300);
    EXPECT_EQ(dumpsSent(), dumpsBefore);
    EXPECT_FALSE(storedOnUserTwo(10) || storedOnUserTwo(11) || storedOnUserTwo(12));

    ASSERT_EQ(library.itemDropAction(target, copied.get()), Qt::CopyAction);
    library.doItemDrop(target, copied.get());
    EXPECT_TRUE(ConsoleMemAPITest::waitFor(
        [&] { return storedOnUserTwo(10) && storedOnUserTwo(11) && storedOnUserTwo(12); }, 10000));
    EXPECT_GT(dumpsSent(), dumpsBefore);
    EXPECT_NE(modelName(10), emptyName);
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
