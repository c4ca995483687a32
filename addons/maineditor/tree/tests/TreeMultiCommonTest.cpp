// The multi-common tree: its two layouts and the page each choice shows.
#include "addons/maineditor/tree/TreeMultiCommon.h"
#include "addons/maineditor/tree/tests/TreeTestDoubles.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"

#include <QFrame>
#include <QTest>

#include <gtest/gtest.h>

TEST(TreeMultiCommonTest, MixingModeOffersControllerAssignAndMultiCommonVoiceModeTheGlobalPair)
{
    using MainEditor_vst_kelta_keltb::TreeMultiCommon;
    using MainEditor_vst_kelta_keltb::TreePage;
    // Declared before the tree, which is given its address, so that it is destroyed after the
    // tree.
    TreeTest::RecordingTreeWindow window;
    TreeMultiCommon tree(nullptr, &window);
    EXPECT_TRUE(tree.selectGlobalSettings->isChecked());
    EXPECT_TRUE(tree.selectGlobalSettingsControllerAssign->isChecked());
    EXPECT_FALSE(tree.selectGlobalSettingsMasterFXEQ->isChecked());
    // The tree has its default choice from construction, but hands no page to the window until it
    // is selected.
    EXPECT_TRUE(window.edited.empty()); // not selected yet

    tree.selected(true);
    tree.show();
    ASSERT_NE(window.shown, nullptr);
    EXPECT_EQ(window.shown->objectName(),
              QStringLiteral("page%1").arg(int(TreePage::MultiCommonControllerAssign)));
    EXPECT_EQ(tree.linkFrom(), QPoint(51, 50));

    QTest::mouseClick(tree.selectMultiCommonMasterFXEQ, Qt::LeftButton);
    EXPECT_EQ(tree.tab(), 1);
    EXPECT_EQ(window.shown->objectName(), QStringLiteral("page%1").arg(int(TreePage::MultiCommonMasterFXEQ)));
    EXPECT_EQ(tree.linkFrom(), QPoint(51, 172));
    EXPECT_NE(tree.linkTo().y(), tree.linkFrom().y()); // the entry below takes the three-segment line

    // The port's answer is changed before the tree is told, so the two agree while the tree lays
    // itself out again.
    window.voiceMode = true;
    tree.voiceMode(true);
    EXPECT_TRUE(tree.selectVoiceMode->isVisible());
    EXPECT_FALSE(tree.treeMultiCommonSelect->isVisible());
    // Master FX EQ was the page shown before the switch; the new layout starts again from
    // Controller Assign.
    EXPECT_EQ(window.shown->objectName(),
              QStringLiteral("page%1").arg(int(TreePage::MultiCommonControllerAssign)));
    // The log covers the whole test and must hold exactly one true followed by one false, so the
    // earlier selection and tab press may add nothing.
    EXPECT_EQ(window.keepLog, (QList<bool>{true, false}));
    // Each page is made once, when first needed, and kept.
    for (const auto& [kind, count] : window.maker.made)
        EXPECT_EQ(count, 1) << int(kind);
}
