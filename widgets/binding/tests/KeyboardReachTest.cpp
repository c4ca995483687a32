// Every kind of control a page, panel or dialog is built from, reached by
// keys alone: Tab and Shift+Tab move the focus between two of them, the
// focused one shows a ring along its edge, the arrows and Page Up and Down
// change a value control's value, and Return and Space press a button.
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CSpinButton.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/pixmapsliders/CPixmapSlider.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/sliders/CTwinSlider.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>

namespace {

struct ControlKind {
    const char* kind;
    std::function<QWidget*(QWidget*)> make;
};

const ControlKind kinds[] = {
    {"knob", [](QWidget* p) { return new CPopupDial_vst_kelta_keltb(p); }},
    {"value text", [](QWidget* p) { return new CTextSlider_vst_kelta_keltb(p); }},
    {"list", [](QWidget* p) { return new CVPopup_vst_kelta_keltb(p); }},
    {"spin button", [](QWidget* p) { return new CSpinButton_vst_kelta_keltb(p); }},
    {"fader", [](QWidget* p) { return new CFader_vst_kelta_keltb(p); }},
    {"picture slider", [](QWidget* p) { return new CPixmapSlider_vst_kelta_keltb(p); }},
    {"range slider", [](QWidget* p) { return new CTwinSlider_vst_kelta_keltb(p, "range"); }},
    {"switch", [](QWidget* p) { return new COnOffButton_vst_kelta_keltb(p, "switch"); }},
};

// Two controls of a kind side by side on a dark window.
struct TwoControls {
    explicit TwoControls(const ControlKind& kind) : first(kind.make(&window)), second(kind.make(&window))
    {
        window.resize(120, 40);
        window.setStyleSheet(QStringLiteral("background: #202020"));
        first->setGeometry(4, 4, 40, 30);
        second->setGeometry(64, 4, 40, 30);
        for (QWidget* control : {first, second})
            if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
                slider->setRange(0, 127);
                slider->setPageStep(10);
                slider->setValue(64);
            }
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        first->setFocus(Qt::TabFocusReason);
    }
    QWidget window;
    QWidget* first;
    QWidget* second;
};

bool showsRing(QWidget& control)
{
    const QImage face = control.grab().toImage();
    const QColor corner = face.pixelColor(0, 0);
    return corner.red() > 200 && corner.green() > 160 && corner.blue() < 120;
}

} // namespace

TEST(KeyboardReach, TabAndShiftTabMoveAVisibleFocusBetweenControlsOfEveryKind)
{
    for (const ControlKind& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        TwoControls two(kind);
        EXPECT_TRUE(two.first->focusPolicy() & Qt::TabFocus);
        ASSERT_TRUE(QTest::qWaitFor([&] { return two.first->hasFocus(); }));
        EXPECT_TRUE(showsRing(*two.first));
        EXPECT_FALSE(showsRing(*two.second));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(two.second->hasFocus());
        EXPECT_TRUE(showsRing(*two.second));
        EXPECT_FALSE(showsRing(*two.first));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(two.first->hasFocus());
    }
}

// A click gives the focus without the ring, which a key pressed there then
// shows; Tab gives it with the ring.
TEST(KeyboardReach, AClickFocusesWithoutTheRingUntilAKeyIsPressed)
{
    for (const ControlKind& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        TwoControls two(kind);
        ASSERT_TRUE(QTest::qWaitFor([&] { return two.first->hasFocus(); }));
        two.second->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(two.second->hasFocus());
        EXPECT_FALSE(showsRing(*two.second)) << "given by a click";
        QTest::keyClick(two.second, Qt::Key_Shift);
        EXPECT_TRUE(showsRing(*two.second)) << "a key pressed there";
        QTest::keyClick(two.second, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(two.first->hasFocus());
        EXPECT_TRUE(showsRing(*two.first)) << "given by the keys";
    }
}

TEST(KeyboardReach, ArrowsAndPageKeysChangeTheFocusedValue)
{
    const struct {
        Qt::Key key;
        int change;
    } keys[] = {{Qt::Key_Up, 1}, {Qt::Key_Right, 1}, {Qt::Key_Down, -1}, {Qt::Key_Left, -1},
                {Qt::Key_PageUp, 10}, {Qt::Key_PageDown, -10}};
    for (const ControlKind& kind : kinds) {
        TwoControls two(kind);
        auto* slider = qobject_cast<QAbstractSlider*>(two.first);
        if (slider == nullptr)
            continue;
        SCOPED_TRACE(kind.kind);
        ASSERT_TRUE(QTest::qWaitFor([&] { return slider->hasFocus(); }));
        for (const auto& [key, change] : keys) {
            const int before = slider->value();
            QTest::keyClick(slider, key);
            // Which way a key turns a value is the control's own; a step
            // key moves by a step, a page key by more.
            EXPECT_NE(slider->value(), before) << QTest::toString(key);
            EXPECT_EQ(std::abs(slider->value() - before) > 1, std::abs(change) > 1) << QTest::toString(key);
        }
        EXPECT_EQ(qobject_cast<QAbstractSlider*>(two.second)->value(), 64) << "only the focused control changes";
    }
}

TEST(KeyboardReach, ReturnAndSpacePressTheFocusedSwitch)
{
    TwoControls two(kinds[std::size(kinds) - 1]);
    auto* button = qobject_cast<QAbstractButton*>(two.first);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->hasFocus(); }));
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        const bool was = button->isChecked();
        QTest::keyClick(button, key);
        EXPECT_NE(button->isChecked(), was) << QTest::toString(key);
    }
    EXPECT_EQ(clicks.count(), 3);
}

// A row of radio buttons (a tree's page buttons, a wave selector) is one
// stop of Tab between a switch before it and one after it: Tab reaches the
// row without choosing in it, the arrows move along it and choose, and Tab
// and Shift+Tab pass on to the controls beside the row.
TEST(KeyboardReach, TabPassesARowOfRadioButtonsAlongWhichTheArrowsChoose)
{
    QWidget window;
    window.resize(200, 40);
    window.setStyleSheet(QStringLiteral("background: #202020"));
    auto* before = new COnOffButton_vst_kelta_keltb(&window, "before");
    auto* row = new QWidget(&window);
    std::array<CRadioButton_vst_kelta_keltb*, 3> radios{};
    for (std::size_t i = 0; i < radios.size(); ++i) {
        radios[i] = new CRadioButton_vst_kelta_keltb(row, "radio");
        radios[i]->setGeometry(int(i) * 30, 0, 26, 30);
    }
    auto* after = new COnOffButton_vst_kelta_keltb(&window, "after");
    before->setGeometry(4, 4, 30, 30);
    row->setGeometry(40, 4, 90, 30);
    after->setGeometry(140, 4, 30, 30);
    radios[1]->setChecked(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    before->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return before->hasFocus(); }));
    auto indexOf = [&](auto holds) {
        for (std::size_t i = 0; i < radios.size(); ++i)
            if (holds(*radios[i]))
                return int(i);
        return -1;
    };
    auto focusedRadio = [&] { return indexOf([](const QWidget& radio) { return radio.hasFocus(); }); };
    auto checkedRadio = [&] { return indexOf([](const CRadioButton_vst_kelta_keltb& radio) { return radio.isChecked(); }); };

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(focusedRadio(), -1) << "Tab reaches the row";
    EXPECT_TRUE(showsRing(*radios[std::size_t(focusedRadio())]));
    EXPECT_EQ(checkedRadio(), 1) << "reaching the row chooses nothing";

    for (const auto& [key, chosen] : {std::pair{Qt::Key_Right, 2}, std::pair{Qt::Key_Left, 1}, std::pair{Qt::Key_Left, 0}}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(focusedRadio(), chosen) << QTest::toString(key);
        EXPECT_EQ(checkedRadio(), chosen) << QTest::toString(key);
    }

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus()) << "Tab passes the rest of the row";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_NE(focusedRadio(), -1) << "Shift+Tab comes back to the row";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus()) << "Shift+Tab passes the rest of the row";
    EXPECT_EQ(checkedRadio(), 0) << "passing through the row chooses nothing";
}
