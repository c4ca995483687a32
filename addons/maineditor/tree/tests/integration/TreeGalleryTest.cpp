// Pictures of the centre panel with the part tree on a real X server, saved
// beside the widget gallery's pictures (bin/../gallery/tree_*.png and
// main_window_tree.png), and what a person sees in them: the panel in the
// main window beside its page frame, the connector line from the chosen tab
// to the chosen page button, the element tabs of a normal voice, the drum
// key tab of a drum voice, the global and mixing tabs of the common tree.
#include "addons/maineditor/mixer/tests/WindowWithPanels.h"
#include "addons/maineditor/tree/TreeAndInfo.h"
#include "addons/maineditor/tree/TreeLinkLine.h"
#include "addons/maineditor/tree/TreeMultiCommon.h"
#include "addons/maineditor/tree/TreePart.h"
#include "addons/maineditor/tree/tests/TreeTestDoubles.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "console/memapi/tests/MemAPIFixture.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/pictures/tests/CaptionPlacement.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

TEST(TreeGallery, ThePartTreeOfANormalAndOfADrumVoice)
{
    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
    auto port = std::make_unique<TreeTest::RecordingTreeWindow>();
    MainEditor_vst_kelta_keltb::TreeAndInfo panel(nullptr, std::move(port));
    panel.initialize(memapi.get());
    panel.setPart(2);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    MainEditor_vst_kelta_keltb::TreePart& tree = *panel.treePart();
    QTest::mouseClick(tree.selectElement3, Qt::LeftButton);
    QTest::mouseClick(tree.selectElementFilterScale, Qt::LeftButton);

    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
    folder.mkpath(QStringLiteral("."));
    auto snap = [&](const char* file) {
        QApplication::processEvents();
        const QImage picture = panel.grab().toImage();
        EXPECT_TRUE(picture.save(folder.filePath(QString::fromLatin1(file))));
        return picture;
    };
    const QImage normal = snap("tree_part_normal.png");
    // The line's vertical segment halfway between the tab column and the page buttons.
    const QPoint bend =
        panel.treePart()->mapTo(&panel, QPoint(57, (tree.linkFrom().y() + tree.linkTo().y()) / 2));
    EXPECT_EQ(normal.pixelColor(bend), MainEditor_vst_kelta_keltb::LinkLineColor);

    memapi->MAPI_setIndParam(48, 2, 2, 1, 0xFFFFFFFF, MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    panel.setPart(2);
    QTest::mouseClick(tree.selectDrumKey, Qt::LeftButton);
    const QImage drum = snap("tree_part_drum.png");
    EXPECT_TRUE(tree.selectDrumKey->isVisible());
    EXPECT_FALSE(tree.selectElement3->isVisible());
    EXPECT_NE(drum, normal);
}

TEST(TreeGallery, TheCommonTreeDrawsItsTwoTabsAndTheConnectorStartsAtTheChosenOne)
{
    using MainEditor_vst_kelta_keltb::TreeMultiCommon;
    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
    auto port = std::make_unique<TreeTest::RecordingTreeWindow>();
    MainEditor_vst_kelta_keltb::TreeAndInfo panel(nullptr, std::move(port));
    panel.initialize(memapi.get());
    panel.setMultiCommon();
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    TreeMultiCommon& tree = *panel.treeMultiCommon();
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
    folder.mkpath(QStringLiteral("."));
    for (CRadioButton_vst_kelta_keltb* chosen : {tree.selectGlobalSettings, tree.selectMultiCommon}) {
        QTest::mouseClick(chosen, Qt::LeftButton);
        QApplication::processEvents();
        const QImage picture = tree.grab().toImage();
        EXPECT_TRUE(
            picture.save(folder.filePath(QStringLiteral("tree_common_%1.png").arg(chosen->objectName()))));
        const QColor ground = picture.pixelColor(2, 2);
        // Each tab shows its letter on a ground of its own, lit or not.
        for (CRadioButton_vst_kelta_keltb* tab : {tree.selectGlobalSettings, tree.selectMultiCommon}) {
            const QRect place(tab->mapTo(&tree, QPoint(0, 0)), tab->size());
            EXPECT_NE(picture.pixelColor(place.topLeft() + QPoint(1, 1)), ground)
                << tab->objectName().toStdString();
            EXPECT_TRUE(CaptionPlacement::showsWords(picture, place)) << tab->objectName().toStdString();
        }
        // The connector leaves the chosen tab's right edge.
        EXPECT_EQ(picture.pixelColor(tree.linkFrom()), MainEditor_vst_kelta_keltb::LinkLineColor);
        EXPECT_NE(picture.pixelColor(tree.linkFrom() - QPoint(2, 0)), ground);
    }
}

TEST(TreeGallery, TheMainWindowShowsThePartTreeBesideItsPageFrame)
{
    using namespace MainEditor_vst_kelta_keltb;
    MainEditorTest::InstrumentStack stack;
    MainEditorTest::WindowWithPanels panels(stack.memapi.get());
    MainEditorIEditorExtensions_vst_kelta_keltb& window = *panels.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panels.services.shell.get()));
    window.selectMultiPart(3);
    for (int i = 0; i < 30; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);

    auto* panel = qobject_cast<TreeAndInfo*>(window.treeAndInfo());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->area(), TreeAndInfo::PartArea);
    EXPECT_TRUE(panel->treePart()->isVisible());
    EXPECT_EQ(panel->treePart()->part(), 3);
    const QImage picture = window.grab().toImage();
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
    folder.mkpath(QStringLiteral("."));
    EXPECT_TRUE(picture.save(folder.filePath(QStringLiteral("main_window_tree.png"))));
    // The part common tab looks in the window as it looks alone.
    CRadioButton_vst_kelta_keltb* tab = panel->treePart()->selectNormalPartCommon;
    EXPECT_EQ(picture.pixelColor(tab->mapTo(&window, QPoint(14, 6))),
              tab->grab().toImage().pixelColor(14, 6));
    EXPECT_NE(picture.pixelColor(tab->mapTo(&window, QPoint(14, 6))), QColor(51, 51, 51));
    panels.services.shell->hide();
}
