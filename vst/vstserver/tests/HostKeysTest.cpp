// Keys and wheel a host hands the plug-in's view, as the editor's widgets
// receive them.
#include "vst/vstserver/HostInputEvents.h"
#include "vst/vstserver/HostKeyTable.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace VstServer_vst_kelta_keltb;

TEST(TheHostKeyTable, HasOneRowPerVirtualKeyInOrder)
{
    const auto& rows = VstHostKeys_vst_kelta_keltb::kRows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row].virtualKey, row + 1);
        EXPECT_EQ(VstHostKeys_vst_kelta_keltb::rowOf(int(row + 1)), &rows[row]);
    }
    EXPECT_EQ(VstHostKeys_vst_kelta_keltb::rowOf(0), nullptr);
    EXPECT_EQ(VstHostKeys_vst_kelta_keltb::rowOf(72), nullptr);
}

TEST(AHostKey, TranslatesToTheQtKeyModifiersAndText)
{
    struct Case {
        const char* what;
        QEvent::Type type;
        char character;
        short virtualKey;
        short modifiers;
        int key;
        Qt::KeyboardModifiers qtModifiers;
        QChar text;
    };
    const Case cases[] = {
        {"ASCII virtual key 128", QEvent::KeyPress, 0, 128, 0, Qt::Key_0, {}, QChar(u'0')},
        {"numeric pad 0", QEvent::KeyPress, 0, 24, 0, Qt::Key_0, {}, QChar(u'0')},
        {"add with Command", QEvent::KeyPress, 0, 35, kHostCommand, Qt::Key_Plus, Qt::ControlModifier, QChar(0)},
        {"add with Shift", QEvent::KeyPress, 0, 35, kHostShift, Qt::Key_Plus, Qt::ShiftModifier, QChar(u'+')},
        {"Shift pressed", QEvent::KeyPress, 0, 54, kHostShift, Qt::Key_Shift, {}, QChar(0)},
        {"Shift released", QEvent::KeyRelease, 0, 54, 0, Qt::Key_Shift, Qt::ShiftModifier, QChar(0)},
        {"a character alone", QEvent::KeyPress, 'a', 0, 0, Qt::Key_A, {}, QChar(u'a')},
        {"ASCII virtual key of A", QEvent::KeyPress, 0, 145, 0, Qt::Key_A, {}, QChar(u'A')},
        {"Control and Alternate", QEvent::KeyPress, 0, 40, kHostControl | kHostAlternate, Qt::Key_F1,
         Qt::MetaModifier | Qt::AltModifier, QChar(0)},
        {"a key Qt lacks", QEvent::KeyPress, 0, 8, 0, 0, {}, QChar(0)},
        {"high bits of the virtual key", QEvent::KeyPress, 0, 0x100 + 24, 0, Qt::Key_0, {}, QChar(u'0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TranslatedKey key = TranslatedKey::translate(c.type, c.character, c.virtualKey, c.modifiers);
        EXPECT_EQ(key.key, c.key);
        EXPECT_EQ(key.modifiers, c.qtModifiers);
        EXPECT_EQ(key.text, c.text);
    }
}

// A focused widget that takes the keys it is told to and records them.
class KeyTaker : public QWidget {
public:
    explicit KeyTaker(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    bool takes = false;
    std::vector<std::pair<int, QString>> pressed;
    int wheelDelta = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        pressed.emplace_back(event->key(), event->text());
        event->setAccepted(takes);
    }
    void wheelEvent(QWheelEvent* event) override
    {
        wheelDelta = event->angleDelta().y();
        event->accept();
    }
};

class HostKeys : public testing::Test {
protected:
    HostKeys()
    {
        window.resize(200, 200);
        taker->setGeometry(0, 0, 200, 200);
        window.show();
        QApplication::setActiveWindow(&window);
        taker->setFocus();
        QApplication::processEvents();
    }
    QWidget window;
    KeyTaker* taker = new KeyTaker(&window);
};

TEST_F(HostKeys, AreUsedWhenTakenAndArrowsAlways)
{
    struct Case {
        short virtualKey;
        bool takes;
        bool used;
    };
    const Case cases[] = {{128, true, true}, {128, false, false}, {11, false, true}, {14, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.virtualKey);
        taker->takes = c.takes;
        EXPECT_EQ(sendHostKeyEvent(QEvent::KeyPress, 0, c.virtualKey, 0), c.used);
    }
}

TEST_F(HostKeys, NeverPassTheSpaceKeyNorAnyKeyWhileAPopupIsOpen)
{
    taker->takes = true;
    EXPECT_FALSE(sendHostKeyEvent(QEvent::KeyPress, ' ', kHostSpaceKey, 0));
    EXPECT_FALSE(sendHostKeyEvent(QEvent::KeyPress, 0, kHostSpaceKey, 0));
    EXPECT_TRUE(taker->pressed.empty());

    QMenu popup;
    popup.addAction(QStringLiteral("item"));
    popup.popup(QPoint(10, 10));
    QApplication::processEvents();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(sendHostKeyEvent(QEvent::KeyPress, 'a', 0, 0));
    EXPECT_FALSE(sendHostWheelEvent(&window, 1.0f));
    popup.close();
    EXPECT_TRUE(taker->pressed.empty());
}

// The host tells the view it has the focus whenever the host's window loses
// activation to another window of the same application (a file dialog the
// editor opened, its path field's completions open below it): that window
// keeps the activation, its focus and its popup, while the view takes the
// activation when no window of the application, or its own, has it.
TEST_F(HostKeys, TheHostsFocusTakesNoActivationFromAnotherWindowOfTheApplication)
{
    QDialog dialog;
    auto* path = new QLineEdit(&dialog);
    auto* completer = new QCompleter(QStringList{QStringLiteral("/tmp/other/second.V4E")}, path);
    path->setCompleter(completer);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    path->setFocus();
    QTest::keyClicks(path, QStringLiteral("/tmp/ot"));
    ASSERT_TRUE(completer->popup()->isVisible());

    setHostFocus(taker, true);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &dialog);
    EXPECT_EQ(QApplication::focusWidget(), path);
    EXPECT_TRUE(completer->popup()->isVisible()) << "the path's completions stay open";
    QTest::keyClicks(path, QStringLiteral("her/second.V4E"));
    EXPECT_EQ(path->text(), QStringLiteral("/tmp/other/second.V4E"));
    completer->popup()->hide();
    dialog.hide();

    for (QWidget* active : {static_cast<QWidget*>(nullptr), &window}) {
        SCOPED_TRACE(active == nullptr ? "no window active" : "its own window active");
        QApplication::setActiveWindow(active);
        setHostFocus(taker, true);
        EXPECT_EQ(QApplication::activeWindow(), &window);
        EXPECT_EQ(QApplication::focusWidget(), taker);
    }
}

// A host window of the same Qt application, as a Qt host would make it: a
// key its widgets leave unused comes up to it, and it hands that key to the
// plug-in's view (the deepest hand-on is counted and bounded, so that a
// loop shows as a count, not as an overflow).
class HandingOnHostWindow : public QWidget {
public:
    int deepest = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_depth == kBound)
            return;
        ++m_depth;
        deepest = std::max(deepest, m_depth);
        sendHostKeyEvent(QEvent::KeyPress, char(event->text().at(0).toLatin1()), 0, 0);
        --m_depth;
    }

private:
    static constexpr int kBound = 20;
    int m_depth = 0;
};

TEST(HostKeysInAQtHost, ReachTheFocusWidgetOnceWhenTheHostHandsAnUnusedKeyBack)
{
    HandingOnHostWindow host;
    auto* taker = new KeyTaker(&host);
    host.resize(200, 200);
    taker->setGeometry(0, 0, 200, 200);
    host.show();
    QApplication::setActiveWindow(&host);
    taker->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), taker);

    sendHostKeyEvent(QEvent::KeyPress, 'a', 0, 0);
    EXPECT_EQ(taker->pressed.size(), 1u);
    EXPECT_EQ(host.deepest, 1);
}

TEST_F(HostKeys, WheelDistancesBecomeDeltasTruncatedTowardZero)
{
    QCursor::setPos(window.mapToGlobal(QPoint(100, 100)));
    for (auto [distance, delta] : {std::pair{1.5f, 180}, std::pair{-1.01f, -121}}) {
        SCOPED_TRACE(distance);
        taker->wheelDelta = 0;
        if (window.childAt(window.mapFromGlobal(QCursor::pos())) == nullptr)
            GTEST_SKIP() << "the platform places no cursor";
        EXPECT_TRUE(sendHostWheelEvent(&window, distance));
        EXPECT_EQ(taker->wheelDelta, delta);
    }
}

} // namespace
