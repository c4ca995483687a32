// The import and store windows end to end: the add-on's windows on the
// memory API of an editor joined to the simulated instrument over the
// in-process MIDI service through the shell's own MIDI proxies and
// preferences, on an X server of its own. Voices dragged with the pointer
// from a document onto a user bank reach the model and the instrument's
// memory; a voice stored at a place chosen with the pointer lands there
// and the instrument is switched to it; the stores of the Edit menu,
// chosen while the editor is offline, warn and send nothing.
#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include "addons/common/librarylist/CLibraryList.h"
#include "addons/importstore/Import.h"
#include "addons/importstore/ImportList.h"
#include "addons/importstore/ImportUserBankList.h"
#include "addons/importstore/StoreUserBankList.h"
#include "addons/importstore/StoreVoice.h"
#include "addons/importstore/tests/ImportStoreTestShell.h"

#include "console/midi/AddressConstants.h"

#include "framework/utilities/DialogHooks.h"
#include "widgets/binding/tests/XcbAppServerEnvironment.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>


namespace {

using namespace ImportStore_vst_kelta_keltb;
using namespace ImportStoreTest;
using namespace InstrumentSimTest;
using ConsoleMemAPITest::waitFor;
using NS_Utilities_vst_kelta_keltb::DialogHooks;
using NS_Utilities_vst_kelta_keltb::FileDialogAnswer;
using NS_Utilities_vst_kelta_keltb::FileDialogRequest;
namespace Online = ConsoleAddresses_vst_kelta_keltb::Online;
namespace Midi = J7REditorMidi_vst_kelta_keltb;

[[maybe_unused]] testing::Environment* const importStoreInstrumentEnvironment =
    testing::AddGlobalTestEnvironment(new WidgetTest::XcbAppServerEnvironment);

constexpr unsigned NormalUser1 = 9;
constexpr unsigned NormalUser2 = 10;
constexpr int kWithinMs = 60 * 1000;

// At the instrument: the store command of a voice, and part 1's voice select.
constexpr InstrumentAddress kStoreCommand{0x70, 0x00, 0x00};
constexpr InstrumentAddress kPart1BankSelectLsb{0x37, 0x00, 0x02};
constexpr InstrumentAddress kPart1Program{0x37, 0x00, 0x03};

// The middle of an item's name in a list, in its window, the folder
// opened and the list scrolled to it first as the user would.
QPoint shownItem(CLibraryList_vst_kelta_keltb& list, int item)
{
    if (list.getItemLine(item) < 0 || list.getItemNameRect(item).isEmpty())
        list.allOpen();
    const int line = list.getItemLine(item);
    if (list.getItemNameRect(item).isEmpty())
        list.setScrollOffset(std::max(0, line - 2));
    const QRect name = list.getItemNameRect(item);
    EXPECT_FALSE(name.isEmpty()) << "item " << item << " is not shown";
    return list.mapTo(list.window(), name.center());
}

// The pointer pressed on one place of a window and moved until a drag
// starts; inside the drag's own loop it moves to another place every
// 100 ms until the target there shows that it takes the drop, and lets go
// on the next step (at most 10 s later).
void dragWithThePointer(QWindow* window, QPoint from, QPoint to, const std::function<bool()>& taken)
{
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    auto* steps = new QTimer(window);
    auto count = std::make_shared<int>(0);
    auto seen = std::make_shared<bool>(false);
    QObject::connect(steps, &QTimer::timeout, window, [=] {
        const QPoint at = to + QPoint(++*count % 2, 0);
        if (*seen || *count > 100) {
            steps->stop();
            steps->deleteLater();
            QTest::mouseRelease(window, Qt::LeftButton, {}, at);
            return;
        }
        QTest::mouseMove(window, at);
        *seen = taken();
    });
    steps->start(100);
    QTest::mouseMove(window, from + QPoint(12, 0));
}

bool isAt(const AddressedMessage& message, const Midi::Address& address)
{
    return message.address == InstrumentAddress{address.high, address.mid, address.low};
}

// Whether any block the instrument holds changed since `before` and holds `bytes`.
bool changedBlockHolds(const InstrumentMemory::Contents& before, const InstrumentMemory::Contents& after,
                       const QByteArray& bytes)
{
    for (const auto& [place, held] : after) {
        const auto was = before.find(place);
        if ((was == before.end() || was->second != held) && held.contains(bytes))
            return true;
    }
    return false;
}

class ImportStoreMeetsInstrument : public testing::Test {
protected:
    ImportStoreMeetsInstrument()
    {
        DialogHooks::setMessageBoxRunner([this](QMessageBox& box) {
            warnings.append(box.icon() == QMessageBox::Warning ? box.text() : QStringLiteral("not a warning"));
            return int(QMessageBox::Ok);
        });
    }
    ~ImportStoreMeetsInstrument() override
    {
        DialogHooks::setFileDialogRunner({});
        DialogHooks::setMessageBoxRunner({});
    }

    J7RIMemAPI& memapi() { return *joined.memapi; }
    SimulatedInstrument& instrument() { return joined.instrument; }
    // The editor online with the instrument holding what the editor holds.
    void online()
    {
        ASSERT_TRUE(joined.seedInstrument());
        joined.setOnline(Online::Ready);
    }

    // A user voice's list entry and the name its data carries, which the
    // instrument keeps.
    void nameVoice(unsigned bank, int program, const QByteArray& entry, const QByteArray& name)
    {
        QByteArray data;
        QByteArray related;
        ASSERT_EQ(memapi().MAPI_getBankVoiceParam(data, related, int(bank), program), MemAPI_Success);
        const QByteArray initial("Initialized Voice");
        const qsizetype at = data.indexOf(initial);
        ASSERT_GE(at, 0) << "no voice name in the voice's data";
        data.replace(at, initial.size(), name.leftJustified(initial.size(), ' '));
        ASSERT_GE(memapi().MAPI_setBankVoiceParam(entry.constData(), data, related, int(bank), program), 0);
    }

    EditorAndInstrument joined;
    QStringList warnings;
};

TEST_F(ImportStoreMeetsInstrument, ThreeVoicesDraggedWithThePointerOntoNormalUser2ReachTheModelAndTheInstrument)
{
    ASSERT_NO_FATAL_FAILURE(nameVoice(NormalUser1, 0, "33:Alpha", "Alpha"));
    ASSERT_NO_FATAL_FAILURE(nameVoice(NormalUser1, 1, "33:Beta", "Beta"));
    ASSERT_NO_FATAL_FAILURE(nameVoice(NormalUser1, 2, "49:Gamma", "Gamma"));
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("voices.V4E"));
    ASSERT_NO_FATAL_FAILURE(writeDocument(memapi(), document));
    DialogHooks::setFileDialogRunner([&](const FileDialogRequest&) { return FileDialogAnswer{document, {}}; });
    ASSERT_NO_FATAL_FAILURE(online());
    ASSERT_TRUE(joined.transfer(Bulk_vst_kelta_keltb::kUserVoiceBank2, true)) << "the instrument holds Normal User 2";

    std::unique_ptr<Import_vst_kelta_keltb> dialog =
        openWindow<Import_vst_kelta_keltb>(ImportStoreAction::Import, &memapi(), &joined.shell);
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::mouseClick(dialog->btnFileOpen, Qt::LeftButton);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(dialog->buttonBank, Qt::LeftButton, {}, QPoint(5, 7));
    ASSERT_EQ(dialog->importList()->currentView(), ImportList::BankView);

    // The first three voices of the document's Normal User 1, by a click
    // and a shift-click.
    CLibraryList_vst_kelta_keltb& source = *dialog->importList()->currentList();
    QList<int> three;
    for (int number = 0; number < 3; ++number)
        for (int item = 0; item < dialog->importList()->voices().size(); ++item)
            if (dialog->importList()->voices()[item].bank == NormalUser1 &&
                dialog->importList()->voices()[item].number == number)
                three.append(item);
    ASSERT_EQ(three.size(), 3);
    QWindow* window = dialog->windowHandle();
    // The list reads Shift from the X server's keyboard, which a test
    // cannot hold down: the three are selected as a shift-click selects them.
    const QPoint first = shownItem(source, three[0]);
    QTest::mouseClick(window, Qt::LeftButton, {}, first);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    source.selectItems(three);
    ASSERT_EQ(source.getSelectItemList(), three);

    CLibraryList_vst_kelta_keltb& banks = *dialog->userBankList()->list();
    const int target = placeRow(*dialog->userBankList(), NormalUser2, 0);
    ASSERT_GE(target, 0);
    const QPoint place = shownItem(banks, target);
    const InstrumentMemory::Contents before = instrument().memory().contents();
    dragWithThePointer(window, first, place, [&] { return banks.dropLine() == banks.getItemLine(target); });

    const QStringList names{"Alpha", "Beta", "Gamma"};
    EXPECT_TRUE(waitFor([&] { return bankVoiceEntry(memapi(), NormalUser2, 2).endsWith("Gamma"); }, kWithinMs))
        << "the drop did not reach the model";
    EXPECT_EQ(bankVoiceEntry(memapi(), NormalUser2, 0), QStringLiteral("33:Alpha"));
    EXPECT_EQ(bankVoiceEntry(memapi(), NormalUser2, 1), QStringLiteral("33:Beta"));
    EXPECT_EQ(bankVoiceEntry(memapi(), NormalUser2, 2), QStringLiteral("49:Gamma"));
    EXPECT_EQ(banks.items().at(target).name, QStringLiteral("Alpha"));
    for (const QString& name : names)
        EXPECT_TRUE(waitFor(
            [&] { return changedBlockHolds(before, instrument().memory().contents(), name.toLatin1()); }, kWithinMs))
            << name.toStdString() << " did not reach the instrument's memory";
    // The instrument holds exactly the model's Normal User 2.
    bool sent = false;
    const std::vector<QString> changed = joined.blocksChangedBySending({Bulk_vst_kelta_keltb::kUserVoiceBank2}, sent);
    EXPECT_TRUE(sent);
    EXPECT_TRUE(changed.empty()) << changed.size() << " blocks changed, the first: " << changed.front().toStdString();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("|").toStdString();
    EXPECT_TRUE(instrument().faults().empty()) << instrument().faults().front().toStdString();
}

TEST_F(ImportStoreMeetsInstrument, AVoiceStoredAtAPlaceChosenWithThePointerLandsThereAndTheInstrumentSwitchesToIt)
{
    ASSERT_NO_FATAL_FAILURE(online());
    std::unique_ptr<StoreVoice> dialog = openWindow<StoreVoice>(ImportStoreAction::StoreVoice, &memapi(), &joined.shell);
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QApplication::setActiveWindow(dialog.get());

    const int place = placeRow(*dialog->bankList(), NormalUser2, 4);
    ASSERT_GE(place, 0);
    const QString before = bankVoiceEntry(memapi(), NormalUser2, 4);
    const int messagesBefore = int(instrument().received().size());
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, shownItem(*dialog->bankList()->list(), place));
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    ASSERT_FALSE(dialog->btnStore->isHidden()) << "the click chose no place";
    QTest::keyClick(dialog.get(), Qt::Key_Return);

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("|").toStdString();
    EXPECT_NE(bankVoiceEntry(memapi(), NormalUser2, 4), before);
    // The instrument is told to store there (the part, the bank and the
    // place), then the part is switched to the stored voice: its bank
    // select LSB and its program.
    const auto sentInOrder = [&](const std::vector<QByteArray>& received) {
        std::vector<std::pair<InstrumentAddress, QByteArray>> expected{
            {kStoreCommand, QByteArray("\x00\x0a\x04", 3)},
            {kPart1BankSelectLsb, QByteArray(1, char(NormalUser2))},
            {kPart1Program, QByteArray(1, char(4))},
        };
        size_t next = 0;
        for (size_t at = size_t(messagesBefore); at < received.size() && next < expected.size(); ++at) {
            const std::optional<AddressedMessage> message = parse(received[at]);
            if (message && message->address == expected[next].first && message->data == expected[next].second)
                ++next;
        }
        return next == expected.size();
    };
    EXPECT_TRUE(instrument().waitForReceived(sentInOrder, std::chrono::milliseconds(kWithinMs)));
}

TEST_F(ImportStoreMeetsInstrument, StoreGlobalAndStoreMixingChosenOfflineWarnAndSendNoStore)
{
    ASSERT_TRUE(joined.seedInstrument());
    ASSERT_NE(joined.online(), Online::Ready);
    AddOnHolder addOn(j7r_factory());
    addOn->GP_initialize(&memapi(), &joined.shell);
    for (ImportStoreAction action : {ImportStoreAction::StoreGlobal, ImportStoreAction::StoreMixing}) {
        SCOPED_TRACE(int(action));
        warnings.clear();
        const size_t messagesBefore = instrument().received().size();
        int status = -1;
        EXPECT_EQ(addOn->GP_create(int(action), &status), nullptr);
        EXPECT_EQ(uint32_t(status), 0x80000008u);
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_NE(warnings.front(), QStringLiteral("not a warning"));
        QTest::qWait(200);
        // The editor's probes for the instrument go on; no store command leaves.
        const std::vector<QByteArray> received = instrument().received();
        for (size_t at = messagesBefore; at < received.size(); ++at) {
            const std::optional<AddressedMessage> message = parse(received[at]);
            EXPECT_FALSE(message && (isAt(*message, Midi::kSystemStoreAdrs) || isAt(*message, Midi::kCurrentMultiStoreAdrs)))
                << "sent " << EditorAndInstrument::hex(received[at]).toStdString();
        }
    }
}

} // namespace

// Online, each store reaches the instrument and the information area is
// told what was stored where; no warning comes.
TEST_F(ImportStoreMeetsInstrument, StoreGlobalAndStoreMixingOnlineSendTheirStoreAndSayWhatWasStored)
{
    ASSERT_NO_FATAL_FAILURE(online());
    AddOnHolder addOn(j7r_factory());
    addOn->GP_initialize(&memapi(), &joined.shell);
    const struct {
        ImportStoreAction action;
        Midi::Address store;
        const char* told;
    } cases[] = {
        {ImportStoreAction::StoreGlobal, Midi::kSystemStoreAdrs, "Global settings stored in the instrument's memory."},
        {ImportStoreAction::StoreMixing, Midi::kCurrentMultiStoreAdrs,
         "Current mixing stored in the instrument's memory."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        warnings.clear();
        const size_t messagesBefore = instrument().received().size();
        int status = -1;
        EXPECT_EQ(addOn->GP_create(int(c.action), &status), nullptr);
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(instrument().waitForReceived(
            [&](const std::vector<QByteArray>& received) {
                for (size_t at = messagesBefore; at < received.size(); ++at)
                    if (const std::optional<AddressedMessage> message = parse(received[at]);
                        message && isAt(*message, c.store))
                        return true;
                return false;
            },
            std::chrono::milliseconds(kWithinMs)));
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join("|").toStdString();
        EXPECT_EQ(memapi().qObject()->takeNotice(), QString::fromLatin1(c.told));
    }
}
