// The main window with the real mixers: the factory makes the six panels
// and a click on a mixing mixer's select button selects through the window.
#include "addons/maineditor/mixer/CMixerPartSelect.h"
#include "addons/maineditor/mixer/MixerADFenlinkPanel.h"
#include "addons/maineditor/mixer/MixerPanelFactory.h"
#include "addons/maineditor/mixer/MixerPartBar.h"
#include "addons/maineditor/mixer/MixerPartPanel.h"
#include "addons/maineditor/mixer/MixerVoicePanel.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/tests/fakes/FakeClientServices.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace MainEditor_vst_kelta_keltb;

// One window with its six mixers serves the suite (making it is the slow part).
class MixerPanelFactoryWindow : public ::testing::Test {
protected:
    struct Shared {
        MainEditorTest::InstrumentStack stack;
        MainEditorTest::FakeClientServices services;
        MixerPanelFactory factory;
        std::unique_ptr<MainEditorIEditorExtensions_vst_kelta_keltb> window;
    };

    static void SetUpTestSuite()
    {
        shared = std::make_unique<Shared>();
        shared->window = std::make_unique<MainEditorIEditorExtensions_vst_kelta_keltb>(
            false, nullptr, &shared->services, shared->services.mainWidget, &shared->factory);
        shared->window->EX_postInitialize(shared->stack.memapi.get());
        shared->services.shell->show();
        shared->window->show();
    }
    static void TearDownTestSuite() { shared.reset(); }

    static inline std::unique_ptr<Shared> shared;
    MainEditorTest::InstrumentStack& stack = shared->stack;
    MainEditorIEditorExtensions_vst_kelta_keltb* window = shared->window.get();
};

TEST_F(MixerPanelFactoryWindow, TheWindowHoldsTheSixRealMixers)
{
    EXPECT_NE(qobject_cast<MixerPartS*>(window->mixer(MixerKind::PartS)), nullptr);
    EXPECT_NE(qobject_cast<MixerPartL*>(window->mixer(MixerKind::PartL)), nullptr);
    EXPECT_NE(qobject_cast<MixerVoiceS*>(window->mixer(MixerKind::VoiceS)), nullptr);
    EXPECT_NE(qobject_cast<MixerVoiceL*>(window->mixer(MixerKind::VoiceL)), nullptr);
    EXPECT_NE(qobject_cast<MixerADFenlinkS*>(window->mixer(MixerKind::ADFenlinkS)), nullptr);
    EXPECT_NE(qobject_cast<MixerADFenlinkL*>(window->mixer(MixerKind::ADFenlinkL)), nullptr);
    EXPECT_EQ(window->treeAndInfo(), nullptr);
}

TEST_F(MixerPanelFactoryWindow, ASelectButtonOfTheShownMixerSelectsItsPartInTheWindow)
{
    auto* mixer = qobject_cast<MixerPartPanel*>(window->currentMixer());
    ASSERT_NE(mixer, nullptr);
    ASSERT_TRUE(mixer->isVisible());
    QTest::mouseClick(mixer->partButton(5), Qt::LeftButton, {}, QPoint(13, 10));
    EXPECT_EQ(window->currentPart(), 5);
    EXPECT_TRUE(mixer->strip(5)->isSelected());
    EXPECT_EQ(stack.value(20, 1, 0), 5);
}

} // namespace
