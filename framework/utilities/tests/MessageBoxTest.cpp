/*
 * Runs the AutoAdjustMessageBox helpers without a user, by installing a runner in DialogHooks that
 * shows the box, inspects it and presses one key. The helper's return value then tells which
 * button that key reached, and the inspection covers icon, texts and button sizes.
 */
#include "framework/utilities/AutoAdjustMessageBox.h"
#include "framework/utilities/DialogHooks.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace NS_Utilities_vst_kelta_keltb;

namespace {

// Runs each box shown, lets check() look at it, then presses key on it.
class KeyAtEveryBox {
public:
    // The runner keeps its own copies of key and check, but check may refer to the test's locals,
    // so those must be declared before this object. The box is shown before check() so that its
    // final button sizes can be read, and the key press closes it, which sets the result returned.
    KeyAtEveryBox(Qt::Key key, std::function<void(QMessageBox&)> check)
    {
        DialogHooks::setMessageBoxRunner([key, check](QMessageBox& box) {
            box.show();
            check(box);
            QTest::keyClick(&box, key);
            return box.result();
        });
    }
    // Clears the runner and does not bring back an earlier one, so these objects must not be
    // nested.
    ~KeyAtEveryBox() { DialogHooks::setMessageBoxRunner({}); }
};

} // namespace

TEST(AutoAdjustMessageBoxTest, ButtonsShareTheGivenWidthAndKeepTheirHeight)
{
    QPushButton reference("Cancel");
    // A requested height of 0 means the button's natural height, taken here from an ordinary
    // button.
    const int normalHeight = reference.sizeHint().height();
    int shownButtons = 0;
    KeyAtEveryBox escape(Qt::Key_Escape, [&](QMessageBox& box) {
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(box.windowTitle(), "Editor");
        EXPECT_EQ(box.text(), "Save changes?");
        EXPECT_TRUE(box.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
        EXPECT_EQ(box.defaultButton(), static_cast<QPushButton*>(box.button(QMessageBox::Yes)));
        for (QAbstractButton* button : box.buttons()) {
            EXPECT_EQ(button->width(), 100);
            EXPECT_EQ(button->height(), normalHeight);
            ++shownButtons;
        }
    });
    EXPECT_EQ(AutoAdjustMessageBox::question(nullptr, "Editor", "Save changes?", 100, 0,
                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                             QMessageBox::Yes, QMessageBox::Cancel),
              QMessageBox::Cancel);
    // Shows that the runner was really called and saw all three buttons; the size checks in the
    // loop would pass unnoticed on an empty list.
    EXPECT_EQ(shownButtons, 3);
}

TEST(AutoAdjustMessageBoxTest, EachHelperShowsItsIconAndAnswersTheButtonPressed)
{
    using Helper = int (*)(QWidget*, const QString&, const QString&, int, int, QMessageBox::StandardButtons,
                           QMessageBox::StandardButton, QMessageBox::StandardButton);
    const std::pair<Helper, QMessageBox::Icon> helpers[] = {
        {&AutoAdjustMessageBox::question, QMessageBox::Question},
        {&AutoAdjustMessageBox::critical, QMessageBox::Critical},
        {&AutoAdjustMessageBox::information, QMessageBox::Information},
        {&AutoAdjustMessageBox::warning, QMessageBox::Warning},
    };
    for (auto [helper, icon] : helpers) {
        // Reset for each helper, so one that shows no box cannot pass with the icon of the
        // previous one.
        QMessageBox::Icon shown = QMessageBox::NoIcon;
        KeyAtEveryBox enter(Qt::Key_Return, [&](QMessageBox& box) {
            shown = box.icon();
            for (QAbstractButton* button : box.buttons())
                EXPECT_EQ(button->size(), QSize(80, 20));
        });
        // No is the default button and Ok the escape button, so an answer of No shows that Return
        // went to the default.
        EXPECT_EQ(helper(nullptr, "t", "x", 80, 20, QMessageBox::Ok | QMessageBox::No, QMessageBox::No,
                         QMessageBox::Ok),
                  QMessageBox::No);
        EXPECT_EQ(shown, icon);
    }
}
