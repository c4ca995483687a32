/*
 * Drives WidgetEventFilter with synthetic Qt events and checks what lands in the undo history, in
 * the widget and at the host. The fixture installs a forwarding object on a small widget, so each
 * event sent to the widget meets the filter first, and a true result keeps Qt from delivering it.
 * An undo record is checked by decoding the value stored in it, which has to be the one before the
 * edit. No timer runs here: a test ends a group of edits itself. QWidget needs a QApplication to
 * exist before a fixture is built.
 */
#include "console/qobject/WidgetEventFilter.h"

#include "console/undo/UndoHistory.h"

#include "framework/memapi/ParamInfoRecords.h"
#include "framework/memapi/TMemProxy.h"

#include <QDataStream>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace ConsoleQObject_vst_kelta_keltb;
using namespace MemAPI_vst_kelta_keltb;
using Console_vst_kelta_keltb::UndoHistory;
using Console_vst_kelta_keltb::UndoPort;

namespace {

constexpr int kDefault = 10;
constexpr int kAltDefault = 20;

// A control bound to one value: a press or a move with a button sets it
// to `pressValue`, a key or a wheel turn adds `step`.
class ValueWidget : public QWidget, public TMemProxy {
public:
    void connectMemAPI() override {}
    void process(const quint8* data, int operation, quint32) override
    {
        // For a copy, `data` is really a QDataStream in disguise, so the casts turn it back and
        // the current value is written to it. The two resets write nothing out and only set the
        // value.
        if (operation == kProcessCopy) {
            TParamInfo info;
            info.element = 1;
            info.param = 1;
            info.value = value;
            TParamInfoWriter(info, reinterpret_cast<QDataStream*>(const_cast<quint8*>(data)));
        } else if (operation == kProcessReset) {
            value = kDefault;
        } else if (operation == kProcessAltReset) {
            value = kAltDefault;
        }
    }

    int value = 0;
    int pressValue = 0;
    int step = 1;
    // Holds presses, moves, key presses and wheel turns only. Other events, a release for example,
    // go to QWidget::event() and leave no trace here.
    std::vector<QEvent::Type> seen;

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
            value = pressValue;
            break;
        case QEvent::KeyPress:
        case QEvent::Wheel:
            value += step;
            break;
        default:
            return QWidget::event(event);
        }
        seen.push_back(event->type());
        return true;
    }
};

// Stands in for the memory API with calls that do nothing. That is enough because the tests only
// look at pushed records and never perform an undo or redo.
class NoUndoPort : public UndoPort {
public:
    void lock() override {}
    void unlock() override {}
    void getParamInfo(TParamInfo&) override {}
    void setParamInfo(const TParamInfo&) override {}
    bool isNamedParam(short, short, short) override { return true; }
    bool hasQtObject() const override { return false; }
    void emitUpdateUndoRedoStatus() override {}
    void emitPerformedUndoRedo(bool, const Addresses&) override {}
};

class RecordingHost : public WidgetEventHost {
public:
    void notifyHostOfInput(int eventType, const TMemProxy&) override { notices.push_back(eventType); }
    // Counts the request without starting anything, so a group stays open until a test calls
    // newUndoAction().
    void startUndoTimer() override { ++undoTimerStarts; }

    std::vector<int> notices;
    int undoTimerStarts = 0;
};

// Routes the widget's events through the filter as the memory API's Qt object does.
class FilterObject : public QObject {
public:
    explicit FilterObject(WidgetEventFilter& filter) : m_filter(filter) {}
    bool eventFilter(QObject* watched, QEvent* event) override { return m_filter.filter(watched, event); }

private:
    WidgetEventFilter& m_filter;
};

// The value a record holds (its first parameter-info record).
int recordedValue(const QBuffer* record)
{
    // Reads from a copy through a stream of its own, so the record's read position stays put and
    // the record can be decoded again.
    QByteArray bytes = record->data();
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    return TParamInfoReader(&stream).value;
}

class WidgetEventFilterTest : public testing::Test {
protected:
    WidgetEventFilterTest() { widget.installEventFilter(&filterObject); }

    void mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // sendEvent() delivers synchronously, so the event may live on the stack and its effects
        // can be checked as soon as the helper returns.
        QMouseEvent event(type, QPointF(1, 1), QPointF(1, 1), button, buttons, modifiers);
        QCoreApplication::sendEvent(&widget, &event);
    }
    void press(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, modifiers);
    }
    // No button causes a move, so the held left button appears only in `buttons`. A release is the
    // reverse: the left button is the cause and is no longer held.
    void drag() { mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton); }
    void release() { mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); }
    void wheel()
    {
        // An angle delta of 120 is one notch of a usual wheel; the widget ignores the amount and
        // adds `step`.
        QWheelEvent event(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&widget, &event);
    }
    void key()
    {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
    }

    // The order matters: each member takes references to the ones above it, and the widget,
    // declared last, is destroyed first, while its event filter still exists.
    NoUndoPort port;
    UndoHistory history{port};
    RecordingHost host;
    WidgetEventFilter filter{history, host};
    FilterObject filterObject{filter};
    ValueWidget widget;
};

} // namespace

TEST_F(WidgetEventFilterTest, CtrlClickResetsToTheDefaultsUnseenByTheWidgetAndUndoably)
{
    struct Case {
        Qt::KeyboardModifiers modifiers;
        int before;
        int expected;
    };
    for (const Case& c : {Case{Qt::ControlModifier, 3, kDefault},
                          Case{Qt::ControlModifier | Qt::ShiftModifier, 4, kAltDefault}}) {
        widget.value = c.before;
        // The history keeps the first round's record, so each round compares with its own starting
        // count: 0 to 1, then 1 to 2.
        const std::size_t records = history.undoCount();
        press(c.modifiers);
        EXPECT_EQ(widget.value, c.expected);
        EXPECT_TRUE(widget.seen.empty());
        ASSERT_EQ(history.undoCount(), records + 1);
        EXPECT_EQ(recordedValue(history.top(true)), c.before);
    }

    // A Ctrl double click is swallowed too; a control without defaults sees its clicks.
    mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(widget.seen.empty());
    widget.setNumDefaultKind(0);
    press(Qt::ControlModifier);
    // `seen` was not cleared, so finding exactly one press also shows that the earlier Ctrl
    // presses never arrived.
    EXPECT_EQ(widget.seen, std::vector<QEvent::Type>{QEvent::MouseButtonPress});
}

TEST_F(WidgetEventFilterTest, ADragIsOneRecordOfTheValueAtThePress)
{
    widget.value = 5;
    // Equal to the current value, so the press itself changes nothing; the moves then go 6, 7, 8,
    // and the single record must hold 5.
    widget.pressValue = 5;
    press();
    EXPECT_EQ(history.undoCount(), 0u);
    for (int v : {6, 7, 8}) {
        widget.pressValue = v;
        drag();
    }
    release();
    EXPECT_EQ(widget.value, 8);
    ASSERT_EQ(history.undoCount(), 1u);
    EXPECT_EQ(recordedValue(history.top(true)), 5);

    // A move without a button is left to Qt untouched by the filter.
    widget.seen.clear();
    // Handed straight to the filter, not sent through Qt, so `seen` could only grow if the filter
    // delivered the event itself.
    QMouseEvent hover(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_FALSE(filter.filter(&widget, &hover));
    EXPECT_TRUE(widget.seen.empty());
    EXPECT_EQ(host.notices, (std::vector<int>{QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseMove,
                                              QEvent::MouseMove, QEvent::MouseButtonRelease}));
}

TEST_F(WidgetEventFilterTest, AfterAnUndoTheNextDragStepTakesAFreshBeforeImage)
{
    widget.value = 1;
    // Sets the state directly, without a press or an undo. The move takes the value from 1 to 4,
    // the record must hold 1, and the request is used up.
    history.setBeforeImageAtNextMove(true);
    widget.pressValue = 4;
    drag();
    ASSERT_EQ(history.undoCount(), 1u);
    EXPECT_EQ(recordedValue(history.top(true)), 1);
    EXPECT_FALSE(history.beforeImageAtNextMove());
}

TEST_F(WidgetEventFilterTest, KeyAndWheelEditsOfOneWidgetGroupUntilTheIntervalEnds)
{
    widget.value = 0;
    wheel();
    key();
    wheel();
    EXPECT_EQ(widget.value, 3);
    ASSERT_EQ(history.undoCount(), 1u);
    EXPECT_EQ(recordedValue(history.top(true)), 0);
    // Each of the three edits asks for the timer again, although only the first one pushed a
    // record.
    EXPECT_EQ(host.undoTimerStarts, 3);
    EXPECT_TRUE(host.notices.empty());

    // Plays the timer's part and closes the group, so the next key, 3 to 4, gets its own record
    // holding 3.
    history.newUndoAction();
    key();
    ASSERT_EQ(history.undoCount(), 2u);
    EXPECT_EQ(recordedValue(history.top(true)), 3);
}

TEST_F(WidgetEventFilterTest, AWheelTurnThatChangesNothingPushesNoStep)
{
    widget.step = 0;
    wheel();
    wheel();
    EXPECT_EQ(history.undoCount(), 0u);
    // Both turns reached the widget, once each, so the missing record is due to the unchanged
    // value and not to a swallowed event.
    EXPECT_EQ(widget.seen.size(), 2u);
}

TEST_F(WidgetEventFilterTest, DisabledControlsAndOtherObjectsAreLeftToQt)
{
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QObject plain;
    EXPECT_FALSE(filter.filter(&plain, &event));

    widget.setUndoEnable(false);
    EXPECT_FALSE(filter.filter(&widget, &event));
    EXPECT_TRUE(widget.seen.empty());

    // Undo is enabled again so that the disabled state alone keeps the filter out. The press value
    // 9 differs from both defaults, 10 and 20, which tells a delivered click from a reset.
    widget.setUndoEnable(true);
    widget.setDisabledUI(true);
    widget.pressValue = 9;
    press(Qt::ControlModifier);
    EXPECT_EQ(widget.value, 9); // Qt delivered the click; no reset, no record
    EXPECT_EQ(history.undoCount(), 0u);
    EXPECT_TRUE(host.notices.empty());
}
