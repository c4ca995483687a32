// The two key-scaling pages as the part tree drives them: which graph
// handle each control spotlights, an open popup outranking the pointer,
// and knobs, texts and graph handles bound to the page's part and element.
#include "addons/maineditor/element/scaleall/ElementAmplitudeScale.h"
#include "addons/maineditor/element/scaleall/ElementFilterScale.h"
#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/graphs/CScaleGraph.h"

#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace ElementScaleAll_vst_kelta_keltb;
using PartCommon_vst_kelta_keltb::pageControl;
using PartCommonTest::PartPageInstrument;

// Lets one loop run the same checks on either page: make builds a fresh page behind the common
// base type, and names gives the object names to look its controls up by. names is a reference,
// not a copy.
struct PageKind {
    const char* name;
    const ElementScaleForm::Names& names;
    std::function<std::unique_ptr<ElementScalePage>(PartPageWindow*)> make;
};

// The order matters: the popup test takes entry 0 as the filter page and entry 1 as the amplitude
// page.
const PageKind pageKinds[] = {
    {"filter scale", ElementScaleForm::filterScale(),
     [](PartPageWindow* window) { return std::make_unique<ElementFilterScale>(window); }},
    {"amplitude scale", ElementScaleForm::amplitudeScale(),
     [](PartPageWindow* window) { return std::make_unique<ElementAmplitudeScale>(window); }},
};

// The tests share one instrument but each gets its own window. Values written to the instrument
// outlive a test, so a test sets a parameter itself before it relies on its value.
class ElementScalePages : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sharedInstrument = std::make_unique<PartPageInstrument>(); }
    static void TearDownTestSuite() { sharedInstrument.reset(); }

    // Binds the page to the instrument first, then picks part and element, and shows it last. The
    // zero wait runs the event loop once, so queued events are handled before the test looks at
    // the page.
    std::unique_ptr<ElementScalePage> open(const PageKind& kind, int part, int element)
    {
        auto page = kind.make(&window);
        page->initialize(instrument.memapi.get());
        page->setPartElement(part, element);
        page->setVoiceType(false);
        page->show();
        QTest::qWait(0);
        return page;
    }
    template <class T> static T* control(const ElementScalePage& page, const QByteArray& name)
    {
        // An ASSERT can't be used in a function that returns a value, so a missing control is
        // reported by name and null still goes back to the caller.
        T* found = pageControl<T>(&page, name.constData());
        EXPECT_NE(found, nullptr) << name.constData();
        return found;
    }
    static void enter(QWidget* widget)
    {
        // The event is sent directly and handled before sendEvent returns, so the spotlight can be
        // read on the next line and the real mouse pointer plays no part.
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(widget, &event);
    }
    static void leave(QWidget* widget)
    {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &event);
    }
    // The instrument's value at the address a control is bound to.
    int boundValue(QObject* object) const
    {
        // The control is both a QObject and a TMemProxy, so this is a cast across to its other
        // base. Exactly one address is expected, as only the first is read.
        auto* proxy = dynamic_cast<MemAPI_vst_kelta_keltb::TMemProxy*>(object);
        const auto addresses = proxy->getAddressList();
        EXPECT_EQ(addresses.size(), 1);
        return instrument.value(addresses[0]->element, addresses[0]->param, addresses[0]->channel);
    }
    void setBound(QObject* object, int value)
    {
        // Writes to the instrument, not to the control, so a test runs the event loop before it
        // expects the control to show the value.
        const auto* address = dynamic_cast<MemAPI_vst_kelta_keltb::TMemProxy*>(object)->getAddressList().at(0);
        instrument.set(address->element, address->param, address->channel, value);
    }

    static inline std::unique_ptr<PartPageInstrument> sharedInstrument;
    // Dereferenced when the fixture object of each test is built, which gtest does after
    // SetUpTestSuite has filled the pointer.
    PartPageInstrument& instrument = *sharedInstrument;
    PartCommonTest::RecordingPartPageWindow window;
};

TEST_F(ElementScalePages, EveryControlOfABreakPointSpotlightsItsGraphPoint)
{
    for (const PageKind& kind : pageKinds) {
        SCOPED_TRACE(kind.name);
        const auto page = open(kind, 0, 0);
        EXPECT_EQ(page->scaleGraph()->objectName(), QLatin1String(kind.names.graph));
        EXPECT_EQ(page->scaleGraph()->spotlight(), -1) << "a fresh page spotlights nothing";
        for (int k = 1; k <= ElementScaleForm::BreakPointCount; ++k)
            for (const QByteArray& name : ElementScaleForm::columnNames(kind.names, k)) {
                SCOPED_TRACE(name.constData());
                QWidget* target = control<QWidget>(*page, name);
                enter(target);
                // Control names count break points from 1, graph points count from 0: a control of
                // break point 1 spotlights point 0.
                EXPECT_EQ(page->scaleGraph()->spotlight(), k - 1);
                leave(target);
                EXPECT_EQ(page->scaleGraph()->spotlight(), -1);
            }
    }
}

TEST_F(ElementScalePages, AnOpenPopupKeepsItsPointUntilItClosesAndEachPageDrivesOnlyItsGraph)
{
    const auto filter = open(pageKinds[0], 0, 0);
    const auto amplitude = open(pageKinds[1], 0, 0);
    for (const bool filterFirst : {true, false}) {
        const PageKind& kind = pageKinds[filterFirst ? 0 : 1];
        SCOPED_TRACE(kind.name);
        ElementScalePage& page = filterFirst ? *filter : *amplitude;
        ElementScalePage& other = filterFirst ? *amplitude : *filter;
        auto* offset1 = control<CPopupDial_vst_kelta_keltb>(page, kind.names.offsetKnob + QByteArray("1"));
        auto* key4 = control<QWidget>(page, kind.names.keyKnob + QByteArray("4"));

        // The signal is emitted by hand, so no real popup opens and the test alone decides when it
        // closes.
        emit offset1->popupOpened(offset1);
        enter(key4);
        // The pointer is over key 4, which alone would give point 3, but the open popup of offset
        // 1 holds point 0.
        EXPECT_EQ(page.scaleGraph()->spotlight(), 0);
        emit offset1->popupClosed(offset1);
        // No new enter event is sent here: the page must have remembered that the pointer is still
        // over key 4, so the spotlight moves to 4 - 1 = 3.
        EXPECT_EQ(page.scaleGraph()->spotlight(), 3);
        EXPECT_EQ(other.scaleGraph()->spotlight(), -1);
        leave(key4);
        EXPECT_EQ(page.scaleGraph()->spotlight(), -1);
    }
}

TEST_F(ElementScalePages, ControlsAndGraphEditTheBoundElementOfTheBoundPart)
{
    for (const PageKind& kind : pageKinds) {
        SCOPED_TRACE(kind.name);
        const auto page = open(kind, 2, 3);
        auto* offsetKnob = control<CPopupDial_vst_kelta_keltb>(*page, kind.names.offsetKnob + QByteArray("2"));
        auto* offsetText = control<CTextSlider_vst_kelta_keltb>(*page, kind.names.offsetText + QByteArray("2"));
        const auto* address = dynamic_cast<MemAPI_vst_kelta_keltb::TMemProxy*>(offsetKnob)->getAddressList().at(0);
        EXPECT_EQ(address->channel, 2) << "the part";
        // Copied as a number now, so the comparison after the rebind doesn't depend on the old
        // address object.
        const int element3 = address->element;

        // The instrument's value reaches knob, text and graph point.
        setBound(offsetKnob, 64 + 20);
        QTest::qWait(0);
        EXPECT_EQ(offsetKnob->value(), 64 + 20);
        EXPECT_EQ(boundValue(offsetText), 64 + 20);

        // The wheel on the knob writes the same parameter.
        QWheelEvent wheel(QPointF(15, 15), offsetKnob->mapToGlobal(QPointF(15, 15)), {}, QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // An angle delta of 120 is one notch of an ordinary wheel. The checks ask only that the
        // value leaves 84 and that knob and instrument agree, not for a step size or direction.
        QCoreApplication::sendEvent(offsetKnob, &wheel);
        EXPECT_NE(boundValue(offsetKnob), 64 + 20);
        EXPECT_EQ(offsetKnob->value(), boundValue(offsetKnob));

        // Dragging point 1 of the graph upwards raises offset 2.
        CScaleGraph_vst_kelta_keltb* graph = page->scaleGraph();
        // Back to 64 so that the drag has a known start; the wait lets the graph take the value
        // over before its point is searched for.
        setBound(offsetKnob, 64);
        QTest::qWait(0);
        QPoint handle(-1, -1);
        // Scans the graph row by row for the first pixel that hits point 1. The break ends only
        // the inner loop; the test on handle.x() ends the outer one. A hit at (10, 20) gives a
        // press at (11, 23).
        for (int y = 0; y < graph->height() && handle.x() < 0; ++y)
            for (int x = 0; x < graph->width(); ++x)
                if (graph->findPoint(x, y) == 1) {
                    handle = QPoint(x, y) + QPoint(1, 3); // the graph hits 1 left and 3 above the pointer
                    break;
                }
        ASSERT_GE(handle.x(), 0) << "point 1 is drawn";
        QTest::mousePress(graph, Qt::LeftButton, {}, handle);
        // Widget y grows downwards, so subtracting 20 drags the point up.
        QTest::mouseMove(graph, handle - QPoint(0, 20));
        QTest::mouseRelease(graph, Qt::LeftButton, {}, handle - QPoint(0, 20));
        EXPECT_GT(boundValue(offsetKnob), 64);
        EXPECT_EQ(offsetKnob->value(), boundValue(offsetKnob));

        // Another element: the controls follow it.
        page->setPartElement(2, 5);
        const auto* rebound = dynamic_cast<MemAPI_vst_kelta_keltb::TMemProxy*>(offsetKnob)->getAddressList().at(0);
        EXPECT_EQ(rebound->channel, 2);
        EXPECT_NE(rebound->element, element3) << "element 5, not 3";
    }
}

} // namespace
