// The initialise-part dialog as the shell opens it (editor 2) over a memory
// API that records the initialisation: normal and drum parts, Start's
// availability, a voice type that changes while open, the drum keys'
// audition on the recording port, and a failed initialisation.
#include "addons/sync/initpart/InitPart.h"
#include "addons/sync/initmixing/tests/InitRecordingMemAPI.h"

#include "console/addresses/AddressCatalogue.h"
#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/keyboards/CDrumKeyboard.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace SyncAddOnTest;
using SyncInit_vst_kelta_keltb::InitPart;
namespace Addresses = ConsoleAddresses_vst_kelta_keltb;

// Counted from 0 like the editor state. Being other than 0, it exposes a dialog that works on the
// first part instead of the selected one.
constexpr int InitPartSelected = 4;

class InitPartFixture : public testing::Test {
protected:
    InitPartFixture() { shell.setEditorState(Addresses::EditorState::kSelectPart, InitPartSelected); }

    // Writes the type of the selected part only: 0 is a normal voice, and InitPart takes any other
    // value as a drum voice.
    void setVoiceType(int type) const
    {
        J7RIMemAPI_vst_kelta_keltb* api = shell.stack.memapi();
        api->MAPI_setIndParam(Addresses::Block::VoiceCommon::element, Addresses::Block::VoiceCommon::kType,
                              InitPartSelected, type, api->MAPI_dirtyAllFlags(nullptr),
                              MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }
    void setReceiveChannel(int channel) const
    {
        J7RIMemAPI_vst_kelta_keltb* api = shell.stack.memapi();
        api->MAPI_setIndParam(Addresses::Block::MultiPartParam8::element,
                              Addresses::parameterNamed(Addresses::multiPartParam8Rows, "kReceiveChannel"),
                              InitPartSelected, channel, api->MAPI_dirtyAllFlags(nullptr),
                              MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }
    // Gives null if editor 2 is not an InitPart, hence the assertion after each opening.
    InitPart* open() { return dynamic_cast<InitPart*>(shell.open(2)); }
    QList<QByteArray> sent() const
    {
        QList<QByteArray> notes;
        // Keeps three-byte note messages and drops other traffic. The mask 0xE0 leaves 0x80 for
        // statuses 0x80 to 0x9F, that is note-off and note-on on any channel: 0x93 passes, while
        // 0xB3 gives 0xA0 and is left out. The cast is needed because char may be signed.
        for (const QByteArray& message : shell.stack.proxy.written())
            if (message.size() == 3 && (quint8(message[0]) & 0xE0) == 0x80)
                notes.append(message);
        return notes;
    }

    InitDialogShell shell;
};

TEST_F(InitPartFixture, ANormalPartHandsTheTickedElementsOfTheSelectedPart)
{
    setVoiceType(0);
    InitPart* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isDrumVoice());
    EXPECT_TRUE(dialog->drumkeyBackground->isHidden());
    EXPECT_FALSE(dialog->elementBackground->isHidden());
    // Clear unticks the common settings, the waves and the elements, which leaves nothing to start
    // and no use for the wave box.
    QTest::mouseClick(dialog->btnClear, Qt::LeftButton);
    EXPECT_TRUE(dialog->btnStart->isHidden());
    EXPECT_TRUE(dialog->btnWave->isHidden());
    // The common settings alone bring Start back, while the wave box waits for an element.
    QTest::mouseClick(dialog->btnCommon, Qt::LeftButton);
    EXPECT_FALSE(dialog->btnStart->isHidden());
    // Elements 2 and 4 are buttons 1 and 3, the two flags expected to be true in the call.
    for (int element : {2, 4})
        QTest::mouseClick(dialog->btnsElement, Qt::LeftButton, {},
                          dialog->btnsElement->buttonRect(element - 1).center());
    EXPECT_FALSE(dialog->btnWave->isHidden());
    // The box returns as Clear left it, so the call must say that no waves are included.
    EXPECT_FALSE(dialog->btnWave->isChecked());
    QTest::mouseClick(dialog->btnStart, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(shell.recorder().calls.size(), 1u);
    const RecordedInit& call = shell.recorder().calls.back();
    EXPECT_FALSE(call.drum);
    EXPECT_EQ(call.part, InitPartSelected);
    EXPECT_FALSE(call.all);
    EXPECT_FALSE(call.withWaves);
    EXPECT_TRUE(call.common);
    EXPECT_EQ(call.flags, (std::vector<bool>{false, true, false, true, false, false, false, false}));
}

TEST_F(InitPartFixture, ADrumPartHandsItsKeysAndAVoiceTypeChangeHidesStart)
{
    setVoiceType(1);
    InitPart* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isDrumVoice());
    EXPECT_TRUE(dialog->elementBackground->isHidden());
    // Nothing was touched since opening, so the call carries the defaults: 73 keys, each of them
    // on.
    QTest::keyClick(dialog, Qt::Key_Return);
    ASSERT_EQ(shell.recorder().calls.size(), 1u);
    EXPECT_TRUE(shell.recorder().calls.back().drum);
    EXPECT_EQ(shell.recorder().calls.back().flags, std::vector<bool>(73, true));
    delete shell.dialog;

    dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->btnStart->isHidden());
    setVoiceType(0);
    // Gives a change notice that waits in the event queue the chance to reach the dialog before
    // Start is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->btnStart->isHidden());
    QTest::keyClick(dialog, Qt::Key_Return);
    // The one call is from the first opening; Return must add none while Start is hidden.
    EXPECT_EQ(shell.recorder().calls.size(), 1u);
}

TEST_F(InitPartFixture, TheTicksAreKeptFromOneOpeningToTheNext)
{
    setVoiceType(0);
    InitPart* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Both clicks untick something that is on by default, so the next opening can show them off
    // only if the state was kept. Button 1 is left alone to show that the other ticks survive too.
    QTest::mouseClick(dialog->btnCommon, Qt::LeftButton);
    QTest::mouseClick(dialog->btnsElement, Qt::LeftButton, {}, dialog->btnsElement->buttonRect(0).center());
    QTest::keyClick(dialog, Qt::Key_Escape);
    delete shell.dialog;
    dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->btnCommon->isChecked());
    EXPECT_FALSE(dialog->btnsElement->isOn(0));
    EXPECT_TRUE(dialog->btnsElement->isOn(1));
}

TEST_F(InitPartFixture, DrumKeysAuditionOnThePartsReceiveChannelOneKeyAtATime)
{
    setVoiceType(1);
    setReceiveChannel(3);
    InitPart* dialog = open();
    ASSERT_NE(dialog, nullptr);
    auto keyboard = dialog->drumkeySelectKeyboard;
    // The length is given explicitly because a velocity of 0 is a valid last byte, and a string
    // constructor without a length would stop there.
    const auto bytes = [](int a, int b, int c) {
        const char data[3] = {char(a), char(b), char(c)};
        return QByteArray(data, 3);
    };

    emit keyboard->keyOff(40, 0); // a stray key-off
    EXPECT_TRUE(sent().isEmpty());
    // The keyboard's signals are emitted directly, so the test does not depend on where a key is
    // drawn. Channel 3 turns the note-on status 0x90 into 0x93.
    emit keyboard->keyOn(36, 100);
    EXPECT_EQ(sent(), QList<QByteArray>{bytes(0x93, 36, 100)});
    // Key 36 is still down, so its note-off has to go out before the new note-on. It carries the
    // new key's velocity, 90.
    emit keyboard->keyOn(38, 90);
    EXPECT_EQ(sent(), (QList<QByteArray>{bytes(0x93, 36, 100), bytes(0x83, 36, 90), bytes(0x93, 38, 90)}));
    emit keyboard->keyOff(36, 0); // no longer sounding
    EXPECT_EQ(sent().size(), 3);
    // Hiding with key 38 still down must send its note-off, with velocity 0 as no key release
    // supplied one.
    dialog->hide();
    EXPECT_EQ(sent().last(), bytes(0x83, 38, 0));
}

TEST_F(InitPartFixture, AFixedVelocityReplacesThePlayedOneAndAPartReceivingNothingAuditionsNothing)
{
    setVoiceType(1);
    setReceiveChannel(3);
    shell.stack.preferences.setProperty(530, 1);
    // The 64 is the 0x40 expected in both messages below: it replaces the played 100 and also the
    // release velocity 0.
    shell.stack.preferences.setProperty(531, 64);
    InitPart* dialog = open();
    ASSERT_NE(dialog, nullptr);
    emit dialog->drumkeySelectKeyboard->keyOn(36, 100);
    EXPECT_EQ(sent(), QList<QByteArray>{QByteArray("\x93\x24\x40", 3)});
    emit dialog->drumkeySelectKeyboard->keyOff(36, 0);
    EXPECT_EQ(sent().last(), QByteArray("\x83\x24\x40", 3));
    // Set while the dialog is open, and it counts at once because the channel is read at each key
    // press.
    setReceiveChannel(16);
    emit dialog->drumkeySelectKeyboard->keyOn(36, 100);
    dialog->hide();
    // The two messages are the earlier pair. The refused key was never marked as held, so hiding
    // the dialog has nothing to silence.
    EXPECT_EQ(sent().size(), 2);
}

TEST_F(InitPartFixture, AFailedInitialisationShowsTheMemoryApisTextAndStaysOpen)
{
    setVoiceType(0);
    shell.recorder().result = MemAPI_vst_kelta_keltb::MemAPI_Failure;
    InitPart* dialog = open();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->btnStart, Qt::LeftButton);
    QString expected;
    // Asking the same API for the text keeps the test free of its wording. The shell's message-box
    // runner answers at once, so the click on Start returns without anyone closing a box.
    shell.stack.memapi()->MAPI_translateErrorCode(MemAPI_vst_kelta_keltb::MemAPI_Failure, &expected);
    EXPECT_EQ(shell.shownTexts, QStringList{expected});
    EXPECT_TRUE(dialog->isVisible());
}

} // namespace
