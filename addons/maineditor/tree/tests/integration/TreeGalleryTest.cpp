// Pictures of the centre panel with the part tree on a real X server, saved
// beside the widget gallery's pictures (bin/../gallery/tree_*.png), and what
// a person sees in them: the connector line from the chosen tab to the
// chosen page button, the element tabs of a normal voice, the drum key tab
// of a drum voice.
#include "addons/maineditor/tree/TreeAndInfo.h"
#include "addons/maineditor/tree/TreeLinkLine.h"
#include "addons/maineditor/tree/TreePart.h"
#include "addons/maineditor/tree/tests/TreeTestDoubles.h"

#include "console/memapi/tests/MemAPIFixture.h"
#include "widgets/buttons/CRadioButton.h"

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
