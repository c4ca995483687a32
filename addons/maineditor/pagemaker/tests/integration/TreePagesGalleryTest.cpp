// Pictures of the main window on a real X server with real pages opened
// through its part tree, its common tree and its audio-input part, saved
// beside the widget gallery's pictures (bin/../gallery/main_window_page_*.png),
// and what a person sees in them: the page in the window's page frame as it
// draws alone, a knob of it where the page puts it.
#include "addons/maineditor/mixer/tests/WindowWithPanels.h"
#include "addons/maineditor/tree/TreeAndInfo.h"
#include "addons/maineditor/tree/TreeMultiCommon.h"
#include "addons/maineditor/tree/TreePart.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"

#include <QAbstractSlider>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using Window = MainEditorIEditorExtensions_vst_kelta_keltb;

struct GalleryPage {
    const char* file;
    CRadioButton_vst_kelta_keltb* TreePart::*button;
};

void settle()
{
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Saves the window with its current edit page and checks that the window
// shows the page as the page draws alone, a knob of it where the page puts it.
void keepPage(Window& window, const char* file)
{
    SCOPED_TRACE(file);
    CEditor* page = window.currentEditPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
    folder.mkpath(QStringLiteral("."));
    const QImage picture = window.grab().toImage();
    EXPECT_TRUE(picture.save(folder.filePath(QString::fromLatin1(file))));

    // In the window's format: a page whose background hides what lies
    // beneath it grabs without an alpha channel.
    const QImage alone = page->grab().toImage().convertToFormat(picture.format());
    const QRect inWindow(page->mapTo(&window, QPoint(0, 0)), page->size());
    EXPECT_TRUE(window.rect().contains(inWindow)) << "the whole page lies in the window";
    EXPECT_EQ(picture.copy(inWindow), alone) << "the window shows the page as it draws alone";
    const QList<QAbstractSlider*> knobs = page->findChildren<QAbstractSlider*>();
    const auto knob = std::find_if(knobs.begin(), knobs.end(), [](QWidget* k) { return k->isVisible(); });
    ASSERT_NE(knob, knobs.end()) << "the page shows a knob";
    const QPoint knobCentre = (*knob)->mapTo(&window, (*knob)->rect().center());
    EXPECT_EQ(picture.pixelColor(knobCentre), alone.pixelColor((*knob)->mapTo(page, (*knob)->rect().center())));
    EXPECT_TRUE(inWindow.contains(knobCentre));
}

TEST(TreePagesGallery, TheWindowShowsAPartCommonPageAndThePartEffectPageChosenInItsTree)
{
    MainEditorTest::InstrumentStack stack;
    MainEditorTest::WindowWithPanels panels(stack.memapi.get());
    Window& window = *panels.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panels.services.shell.get()));
    window.selectMultiPart(3);
    window.editMode();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isSlideRunning(); }, 5000));
    TreePart& tree = *qobject_cast<TreeAndInfo*>(window.treeAndInfo())->treePart();

    const GalleryPage pages[] = {
        {"main_window_page_general.png", &TreePart::selectPartCommonGeneral},
        {"main_window_page_part_effect.png", &TreePart::selectPartCommonEffect},
    };
    for (const GalleryPage& shown : pages) {
        QTest::mouseClick(tree.*shown.button, Qt::LeftButton);
        settle();
        keepPage(window, shown.file);
    }
    panels.services.shell->hide();
}

TEST(TreePagesGallery, TheWindowShowsTheCommonPagesAndTheAudioInputPageChosenInTheirTrees)
{
    MainEditorTest::InstrumentStack stack;
    MainEditorTest::WindowWithPanels panels(stack.memapi.get());
    Window& window = *panels.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panels.services.shell.get()));
    window.selectMultiCommon();
    window.editMode();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isSlideRunning(); }, 5000));
    TreeMultiCommon& tree = *qobject_cast<TreeAndInfo*>(window.treeAndInfo())->treeMultiCommon();

    struct CommonPage {
        const char* file;
        QAbstractButton* tab;
        QAbstractButton* entry;
    };
    const CommonPage pages[] = {
        {"main_window_page_common_effect.png", tree.selectMultiCommon, tree.selectMultiCommonEffect},
        {"main_window_page_controller_assign.png", tree.selectGlobalSettings, tree.selectMultiModeControllerAssign},
    };
    for (const CommonPage& shown : pages) {
        QTest::mouseClick(shown.tab, Qt::LeftButton);
        QTest::mouseClick(shown.entry, Qt::LeftButton);
        settle();
        keepPage(window, shown.file);
    }

    window.selectADFenlinkTab();
    window.selectADFenlink(0);
    settle();
    keepPage(window, "main_window_page_audio_input_effect.png");
    panels.services.shell->hide();
}

} // namespace
