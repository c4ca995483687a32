// Pictures of the main window on a real X server with real pages opened
// through its part tree, saved beside the widget gallery's pictures
// (bin/../gallery/main_window_page_*.png), and what a person sees in them:
// the page in the window's page frame as it draws alone, a knob of it where
// the page puts it.
#include "addons/maineditor/mixer/tests/WindowWithPanels.h"
#include "addons/maineditor/tree/TreeAndInfo.h"
#include "addons/maineditor/tree/TreePart.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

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

    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
    folder.mkpath(QStringLiteral("."));
    const GalleryPage pages[] = {
        {"main_window_page_general.png", &TreePart::selectPartCommonGeneral},
        {"main_window_page_part_effect.png", &TreePart::selectPartCommonEffect},
    };
    for (const GalleryPage& shown : pages) {
        SCOPED_TRACE(shown.file);
        QTest::mouseClick(tree.*shown.button, Qt::LeftButton);
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        CEditor* page = window.currentEditPage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->isVisible());
        const QImage picture = window.grab().toImage();
        EXPECT_TRUE(picture.save(folder.filePath(QString::fromLatin1(shown.file))));

        const QImage alone = page->grab().toImage();
        const QRect inWindow(page->mapTo(&window, QPoint(0, 0)), page->size());
        EXPECT_TRUE(window.rect().contains(inWindow)) << "the whole page lies in the window";
        EXPECT_EQ(picture.copy(inWindow), alone) << "the window shows the page as it draws alone";
        const QList<QAbstractSlider*> knobs = page->findChildren<QAbstractSlider*>();
        const auto knob = std::find_if(knobs.begin(), knobs.end(), [](QWidget* k) { return k->isVisible(); });
        ASSERT_NE(knob, knobs.end()) << "the page shows a knob";
        const QPoint knobCentre = (*knob)->mapTo(&window, (*knob)->rect().center());
        EXPECT_EQ(picture.pixelColor(knobCentre),
                  alone.pixelColor((*knob)->mapTo(page, (*knob)->rect().center())));
        EXPECT_TRUE(inWindow.contains(knobCentre));
    }
    panels.services.shell->hide();
}

} // namespace
