// The audio-input effect page as the tree drives it: the sends that only
// apply in some connection states, the insertion view following the input's
// insertion switch and the part, and the insertion selectors re-addressing
// the insertion panel.
#include "addons/maineditor/effect/ADFenlinkEffect.h"
#include "addons/maineditor/effect/EffectConnection.h"
#include "addons/maineditor/effect/EffectForm.h"
#include "addons/maineditor/effect/EffectInsertionViews.h"
#include "addons/maineditor/effect/EffectOutput.h"
#include "addons/maineditor/effect/EffectParamVariants.h"
#include "addons/maineditor/effect/tests/EffectPageTestSupport.h"
#include "addons/maineditor/mixer/tests/AudioInputSends.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "console/memapi/J7RIMemAPI.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/popups/CVPopup.h"

#include <gtest/gtest.h>

#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using MixerTest::AudioInputSends;

class ADFenlinkEffectFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sharedStack = std::make_unique<MainEditorTest::InstrumentStack>(); }
    static void TearDownTestSuite() { sharedStack.reset(); }

    void SetUp() override
    {
        // The instrument limits how many insertion switches are on: the
        // input's switch needs the parts' switches off.
        for (int part = 1; part < 16; ++part)
            setNamed((partPrefix(part) + QStringLiteral("kMultiPartParam8/kInsertionSwitch")).toLatin1().constData(), 0);
        setNamed("00kEditorState/kMode", 1);
        setNamed("00kEditorState/kOnline", 0);
        setNamed("00kMultiAudioInputPartParam8/kInsertionSwitch", 1);
        page = new ADFenlinkEffect(&window);
        page->setParent(&frame);
        page->initialize(stack.memapi.get());
        page->setPart(0);
        page->effectSelect(EffectSelectA);
        frame.resize(515, 540);
        frame.show();
    }

    void setNamed(const char* address, int value) { EffectPageTest::setNamedAndDeliver(stack, address, value); }
    void setSends(const AudioInputSends& state)
    {
        MixerTest::setAudioInputSends(state, [this](const char* address, int value) { setNamed(address, value); });
    }
    bool sendsShown() const
    {
        const bool shown = !page->dialChorusSend->isHidden();
        EXPECT_EQ(!page->outputView()->dialDryLevel->isHidden(), shown);
        EXPECT_EQ(!page->textReverbSend->isHidden(), shown);
        return shown;
    }

    static inline std::unique_ptr<MainEditorTest::InstrumentStack> sharedStack;
    MainEditorTest::InstrumentStack& stack = *sharedStack;
    EffectPageTest::EffectPageWindow window{PageWindow::VoiceCompare};
    QWidget frame;
    ADFenlinkEffect* page = nullptr;
};

struct ADFenlinkSendsCase {
    AudioInputSends state;
    bool shown;
};

TEST_F(ADFenlinkEffectFixture, TheSendsShowOfflineOrWhereTheConnectionStateUsesThem)
{
    for (const ADFenlinkSendsCase& c : {
             ADFenlinkSendsCase{{0, 0, 3, 1}, true},
             ADFenlinkSendsCase{{2, 0, 0, 0}, false},
             ADFenlinkSendsCase{{2, 1, 0, 0}, false},
             ADFenlinkSendsCase{{2, 2, 3, 1}, false},
             ADFenlinkSendsCase{{2, 2, 3, 0}, true},
             ADFenlinkSendsCase{{2, 2, 2, 1}, true},
         }) {
        setSends(c.state);
        EXPECT_EQ(sendsShown(), c.shown) << c.state.online << c.state.connectionMode << c.state.connectType
                                         << c.state.partInsertion;
        EXPECT_FALSE(page->outputView()->monoStereo->isHidden());
    }
    setNamed("00kEditorState/kOnline", 0);
}

// Where the sends are hidden, their captions go with them and a note in
// the place of each says why: the connection by its name, or the vocoder.
TEST_F(ADFenlinkEffectFixture, HiddenSendsLeaveANoteOverTheirCaptionsThatSaysWhy)
{
    MixerTest::expectSendsNotes(*page, {.offline = {0, 0, 3, 1}, .applying = {2, 2, 2, 1}},
                                {"dryLevelModeNote", "chorusSendModeNote", "reverbSendModeNote"},
                                {QRect(220, 60, 50, 10), QRect(220, 167, 50, 10)},
                                [this](const AudioInputSends& state) { setSends(state); });
    setNamed("00kEditorState/kOnline", 0);
}

TEST_F(ADFenlinkEffectFixture, SwitchingTheInsertionOffMovesTheSelectionToTheChorusAndKeepsIt)
{
    ASSERT_EQ(page->currentSelection(), EffectSelectA);
    EXPECT_EQ(page->stackEffectParam->currentWidget(), page->insertionParameters());
    setNamed("00kMultiAudioInputPartParam8/kInsertionSwitch", 0);
    EXPECT_TRUE(page->insertion()->isHidden());
    EXPECT_TRUE(page->insertion()->selectInsertionEffectA->isHidden());
    EXPECT_EQ(page->currentSelection(), EffectSelectChorus);
    EXPECT_EQ(page->stackEffectParam->currentWidget(), page->chorusParameters());
    setNamed("00kMultiAudioInputPartParam8/kInsertionSwitch", 1);
    EXPECT_FALSE(page->insertion()->isHidden());
    EXPECT_FALSE(page->insertion()->selectInsertionEffectB->isHidden());
    EXPECT_EQ(page->currentSelection(), EffectSelectChorus);
}

TEST_F(ADFenlinkEffectFixture, TheSecondInputHasNoInsertionAndAnotherDiagram)
{
    EXPECT_EQ(page->diagram()->type(), EffectConnection::ADInput);
    page->setPart(1);
    EXPECT_EQ(page->diagram()->type(), EffectConnection::FenlinkInput);
    EXPECT_TRUE(page->insertionEffectSwBackground->isHidden());
    EXPECT_TRUE(page->insertion()->isHidden());
    EXPECT_EQ(page->currentSelection(), EffectSelectChorus);
    page->setPart(0);
    EXPECT_FALSE(page->insertion()->isHidden());
    EXPECT_EQ(page->currentSelection(), EffectSelectChorus);
}

TEST_F(ADFenlinkEffectFixture, TheInsertionSelectorsReaddressTheInsertionPanel)
{
    EXPECT_EQ(page->insertionParameters()->block(), 0);
    QTest::mousePress(page->insertion()->selectInsertionEffectB, Qt::LeftButton);
    EXPECT_EQ(page->currentSelection(), EffectSelectB);
    EXPECT_EQ(page->insertionParameters()->block(), 1);
    EXPECT_EQ(page->insertion()->selectInsertionEffectB->currentImage(), 1);
    EXPECT_EQ(page->insertion()->selectInsertionEffectA->currentImage(), 0);
    QTest::mouseRelease(page->insertion()->selectInsertionEffectB, Qt::LeftButton);
    page->effectSelect(EffectSelectA);
    EXPECT_EQ(page->insertionParameters()->block(), 0);
    EXPECT_EQ(page->insertion()->selectInsertionEffectA->parentWidget(), page);
    EXPECT_EQ(page->insertion()->selectInsertionEffectA->pos(), QPoint(83, 45));
}

} // namespace
