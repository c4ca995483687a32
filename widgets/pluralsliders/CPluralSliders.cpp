/*
 * Edits a row of parameter values shown as vertical bars, by pointer, keys, wheel or preset. An
 * edit changes m_values first, and setValue then writes the addressed values to the model. Changes
 * in the model come back through valueChange, which reads the values again and redraws at once or
 * after a short delay; m_silent keeps the two directions apart while a write is running. BarRow is
 * built by polish and turns pointer columns into bars, while m_sliderCount decides how many of the
 * built bars are in use.
 */
#include "widgets/pluralsliders/CPluralSliders.h"

#include "widgets/binding/DevicePixels.h"

#include "widgets/pluralsliders/SawTemplates.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/ParamInfoRecords.h"
#include "framework/utilities/GuiThread.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <ctime>

using namespace MemAPI_vst_kelta_keltb;
using namespace Widgets_vst_kelta_keltb;

namespace {

// The hot spot of the pointer lies this far from the position Qt reports.
const QPoint kPointerOffset(-1, -3);

// How many domains apart two points must lie before the bars between them
// are set: both in gaps, both on bars, one of each.
constexpr int kPathThrough[3] = {2, 4, 3};
// Same order as above. Each distance means that the line covers at least two bars: gaps 0 and 4
// enclose bars 0 and 1, domains 1 and 3 are neighbouring bars, and gap 0 to domain 3 takes in
// both.
constexpr int kRideOnLine[3] = {4, 2, 3};

constexpr double kRandomScale = 4.656612873077393e-10; // 2^-31

// An exact comparison: Shift together with Ctrl does not start a line.
bool isShiftAlone(Qt::KeyboardModifiers modifiers)
{
    return modifiers == Qt::ShiftModifier;
}

} // namespace

// The binding's update callback does nothing because values arrive through the notifiers and
// valueChange; the binding serves for copying alone.
CPluralSliders_vst_kelta_keltb::CPluralSliders_vst_kelta_keltb(QWidget* parent, const char* name)
    : DoubleBuffered<QWidget>(parent), m_binding(*this, *this, [](const ValueUpdate&) {})
{
    setObjectName(QString::fromLatin1(name));
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves with no button held would not arrive, and the information could not
    // follow the pointer.
    setMouseTracking(true);
    // Gathers a burst of model changes into one signal and one redraw, see valueChange.
    m_updateTimer.setSingleShot(true);
    m_updateTimer.setInterval(10);
    connect(&m_updateTimer, &QTimer::timeout, this, &CPluralSliders_vst_kelta_keltb::sliderUpdate);
    m_binding.setCopyRule([this](QDataStream& stream) { writeCopyRecords(stream); });
}

CPluralSliders_vst_kelta_keltb::~CPluralSliders_vst_kelta_keltb() = default;

// --- bars and values ---------------------------------------------------------------------

void CPluralSliders_vst_kelta_keltb::polish()
{
    // Built once: a second polish keeps the bars (and their values) as they are.
    if (!m_built) {
        // The number of bars is fixed here. A later step change alters m_sliderCount but not this
        // row, so activeBars has to limit the one by the other.
        m_bars = BarRow(m_sliderCount, m_sliderRect.size(), m_sliderInterval, m_startSliderPoint, width());
        m_values = QList<int>(m_bars.count(), 0);
        m_built = true;
    }
    redraw();
}

// The step count can be larger than the row that was built. Loops over bars in use take this limit
// so as to stay within m_bars and m_values.
int CPluralSliders_vst_kelta_keltb::activeBars() const
{
    return std::clamp(m_sliderCount, 0, m_bars.count());
}

// An index below this count is valid in both lists; with an empty value list nothing is read from
// or written to the model.
int CPluralSliders_vst_kelta_keltb::addressedCount() const
{
    return static_cast<int>(std::min<qsizetype>(m_notifiers.size(), m_values.size()));
}

// The result can be null, so callers test it before using the address.
CPluralSliders_vst_kelta_keltb::Notifier* CPluralSliders_vst_kelta_keltb::addressedNotifier(int index) const
{
    return m_notifiers.ready(index, addressedCount());
}

int CPluralSliders_vst_kelta_keltb::valueFromPosition(int y) const
{
    // The pointer marks the middle of the knob, while the range is counted from its upper edge.
    const int half = m_knobSlider.height() / 2;
    const int value = RangeControl::valueFromPosition(y - half, m_sliderRange.height());
    if (!m_flipValues)
        return value;
    const int min = minValue();
    const int max = maxValue();
    // Mirrors the value within its range. For 0..127 a value of 100 becomes 0 + 127 - 100 = 27;
    // for a range that ends at 0, such as -127..0, the last line turns -100 into 100 - 127 = -27.
    if (min >= 0 && max > 0)
        return min + max - value;
    if (min < 0 && max > 0)
        return -value;
    return -value - std::abs(max - min);
}

int CPluralSliders_vst_kelta_keltb::drawLinePositionFromValue(int value) const
{
    // One pixel per value, with the maximum on top. For a maximum of 127, value 100 and a knob 10
    // high this is 127 - 100 + 5 = 32, the middle of the knob.
    return maxValue() - bound(value) + m_knobSlider.height() / 2;
}

void CPluralSliders_vst_kelta_keltb::setValue()
{
    if (!hasMemAPI())
        return;
    // A write may call valueChange back before the loop is done. Reading the model then would
    // replace values not yet written with their old ones, so the counter suspends the reading.
    ++m_silent;
    for (int i = 0; i < addressedCount(); ++i) {
        if (const Notifier* notifier = addressedNotifier(i))
            m_memapi->MAPI_setIndParam(notifier->element, notifier->param, notifier->channel, m_values[i],
                                       m_memapi->MAPI_dirtyAllFlags(), IMemAPI::kPostDefault);
    }
    --m_silent;
}

// The values are read at once in either mode; only the signal and the redraw can wait. While
// setValue is writing, m_values is kept as it is and taken as the newest state.
void CPluralSliders_vst_kelta_keltb::valueChange(bool singleShot)
{
    if (hasMemAPI() && m_silent == 0) {
        for (int i = 0; i < addressedCount(); ++i) {
            if (const Notifier* notifier = addressedNotifier(i))
                m_values[i] = m_memapi->MAPI_getIndParam(notifier->element, notifier->param, notifier->channel,
                                                         false, nullptr);
        }
    }
    if (!singleShot) {
        // The values just read supersede a deferred update of earlier ones.
        m_updateTimer.stop();
        m_updatePending = false;
        emit sliderValueChanged(m_values);
        redraw();
        return;
    }
    // Further changes neither queue a second update nor restart the timer, so a steady stream of
    // changes cannot put off the redraw.
    if (m_updatePending)
        return;
    m_updatePending = true;
    m_updateTimer.start();
}

void CPluralSliders_vst_kelta_keltb::sliderUpdate()
{
    // Cleared before the signal, so that a change made by a receiver can start the timer again.
    m_updatePending = false;
    emit sliderValueChanged(m_values);
    redraw();
}

// --- preset slots ------------------------------------------------------------------------

template <class Rule> void CPluralSliders_vst_kelta_keltb::applyPreset(Rule rule)
{
    if (!hasMemAPI())
        return;
    // Saved before the first write, so the undo step holds the values from before the preset.
    if (!disabledUI() && isUndoEnable())
        m_memapi->MAPI_save4undo(this);
    // Runs over all built bars, also those beyond the present step count. The rule gets null for a
    // bar without a usable address and has to cope with it.
    for (int i = 0; i < m_values.size(); ++i)
        m_values[i] = rule(i, addressedNotifier(i));
    setValue();
}

// Takes each parameter's own maximum, whatever the number in the name; a bar without an address
// keeps its value.
void CPluralSliders_vst_kelta_keltb::sliderAll63()
{
    applyPreset([this](int i, const Notifier* n) {
        return n != nullptr ? m_memapi->MAPI_getIndParamMax(n->element, n->param, n->channel) : m_values[i];
    });
}

// The counterpart, with each parameter's own minimum.
void CPluralSliders_vst_kelta_keltb::sliderAllMinus64()
{
    applyPreset([this](int i, const Notifier* n) {
        return n != nullptr ? m_memapi->MAPI_getIndParamMin(n->element, n->param, n->channel) : m_values[i];
    });
}

// The same 64 for every bar, without asking for the parameter's range.
void CPluralSliders_vst_kelta_keltb::sliderDefault()
{
    applyPreset([](int, const Notifier*) { return 64; });
}

void CPluralSliders_vst_kelta_keltb::sliderSawup()
{
    const SawTemplates::Row row = SawTemplates::sawUp(m_sliderCount);
    // Bars beyond the template get the top value 127. Capturing the row by reference is fine
    // because applyPreset has finished with the rule when it returns.
    applyPreset([&row](int i, const Notifier*) { return i < SawTemplates::Entries ? row[i] : 127; });
}

void CPluralSliders_vst_kelta_keltb::sliderSawdown()
{
    const SawTemplates::Row row = SawTemplates::sawDown(m_sliderCount);
    // Past its end the falling template goes on with 0.
    applyPreset([&row](int i, const Notifier*) { return i < SawTemplates::Entries ? row[i] : 0; });
}

void CPluralSliders_vst_kelta_keltb::sliderEvenOdd(bool even)
{
    applyPreset([this, even](int i, const Notifier* n) {
        if (n == nullptr)
            return m_values[i];
        // Counts from 0: with even set, bars 0, 2, 4 go to the maximum and 1, 3, 5 to the minimum;
        // otherwise the other way round.
        const bool high = (i % 2 == 0) == even;
        return high ? m_memapi->MAPI_getIndParamMax(n->element, n->param, n->channel)
                    : m_memapi->MAPI_getIndParamMin(n->element, n->param, n->channel);
    });
}

void CPluralSliders_vst_kelta_keltb::sliderEvenstep()
{
    sliderEvenOdd(true);
}

void CPluralSliders_vst_kelta_keltb::sliderOddstep()
{
    sliderEvenOdd(false);
}

void CPluralSliders_vst_kelta_keltb::sliderRandom()
{
    if (!hasMemAPI())
        return;
    if (!disabledUI() && isUndoEnable())
        m_memapi->MAPI_save4undo(this);
    for (int i = 0; i < m_values.size(); ++i) {
        const Notifier* n = addressedNotifier(i);
        if (n == nullptr)
            continue;
        const int min = m_memapi->MAPI_getIndParamMin(n->element, n->param, n->channel);
        const int max = m_memapi->MAPI_getIndParamMax(n->element, n->param, n->channel);
        // With RAND_MAX at 2^31 - 1 the scaled number stays below 1, so the added 1.0 lets the
        // maximum come up too: for 0..127, a scaled 0.5 gives 128 * 0.5 = 64.
        m_values[i] = min + static_cast<int>((max - min + 1.0) * std::rand() * kRandomScale);
    }
    // Under the same condition this is a whole number from 0 to 3.
    m_sliderSlope = static_cast<SLIDERSLOPE>(static_cast<int>(std::rand() * 4.0 * kRandomScale));
    emit slopeChanged(m_sliderSlope);
    redraw();
    setValue();
}

void CPluralSliders_vst_kelta_keltb::sliderStepChange(int index)
{
    // Changes only how many bars are in use. Values of bars that drop out are kept and show again
    // when the count grows. The signal carries the index, not the count.
    m_sliderCount = SawTemplates::stepCount(index);
    emit stepChanged(index);
    redraw();
}

void CPluralSliders_vst_kelta_keltb::sliderSlopeChange(int slope)
{
    m_sliderSlope = slope >= kOff && slope <= kDown ? static_cast<SLIDERSLOPE>(slope) : kUpandDown;
    emit slopeChanged(slope);
    redraw();
}

// --- pointer, keys and wheel ------------------------------------------------------------

bool CPluralSliders_vst_kelta_keltb::isSliderReact(const QPoint& from, const QPoint& to, const int* thresholds) const
{
    if (thresholds == nullptr)
        return false;
    // From bar 0 (domain 1) to bar 2 (domain 5) the distance is 4, which meets the second entry of
    // kPathThrough: bar 1 was jumped over. While no bars are built both domains are None, the
    // distance is 0 and no threshold is met.
    const int d1 = m_bars.domainOf(from.x());
    const int d2 = m_bars.domainOf(to.x());
    const int apart = std::abs(d1 - d2);
    const bool bar1 = d1 % 2 != 0;
    const bool bar2 = d2 % 2 != 0;
    if (!bar1 && !bar2)
        return apart >= thresholds[0];
    if (bar1 && bar2)
        return apart >= thresholds[1];
    return apart >= thresholds[2];
}

void CPluralSliders_vst_kelta_keltb::arrangesOnLine(const QPoint& from, const QPoint& to)
{
    // A vertical path has no slope, and the division below would be by 0.
    if (from.x() == to.x())
        return;
    const int d1 = m_bars.domainOf(from.x());
    const int d2 = m_bars.domainOf(to.x());
    for (int d = std::min(d1, d2); d <= std::max(d1, d2); ++d) {
        // Domain 5 is bar 2. Gaps, bars not in use and the None of an empty row are skipped before
        // the index is used.
        const int bar = (d - 1) / 2;
        if (d % 2 == 0 || d < 0 || bar >= activeBars())
            continue;
        const int x = m_bars.domainCentre(d);
        // The height of the path at the bar's centre: from (0, 10) to (100, 60), x = 40 gives 40 *
        // 50 / 100 + 10 = 30.
        const int y = (x - from.x()) * (to.y() - from.y()) / (to.x() - from.x()) + from.y();
        m_values[bar] = valueFromPosition(y);
    }
    // One write after the loop, since setValue sends the whole row each time.
    setValue();
    redraw();
}

// Sets the bar under the pointer to the pointer's height. Beside the bars no value changes, but
// the row is still written and redrawn.
void CPluralSliders_vst_kelta_keltb::moveSlider(const QPoint& point)
{
    const int bar = m_bars.reactingBar(point.x(), activeBars());
    if (bar != BarRow::None)
        m_values[bar] = valueFromPosition(point.y());
    infoState(point);
    setValue();
    redraw();
}

void CPluralSliders_vst_kelta_keltb::infoState(const QPoint& point)
{
    if (m_bars.reactingBar(point.x(), activeBars()) != BarRow::None) {
        // Stored before the information is shown, because getAddressList picks the bar from this
        // position.
        m_infoPos = point;
        showInformation();
    } else {
        hideInformation();
    }
}

void CPluralSliders_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint() + kPointerOffset;
    // The key handler looks for its bar at this position.
    m_mousePos = point;
    m_lineStart = point;
    m_mousePressed = true;
    // A press with Shift only marks where the line starts; the values change when the button is
    // released.
    if (isShiftAlone(event->modifiers())) {
        m_lineMode = true;
        redraw();
        return;
    }
    m_lineMode = false;
    m_previousMousePos = point;
    moveSlider(point);
}

void CPluralSliders_vst_kelta_keltb::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint() + kPointerOffset;
    // Hovering updates the information but not m_mousePos, so keys stay with the bar last pressed,
    // dragged over or turned with the wheel.
    if (!m_mousePressed) {
        infoState(point);
        return;
    }
    const bool wasLineMode = m_lineMode;
    if (isShiftAlone(event->modifiers()))
        m_lineMode = true;
    m_mousePos = point;
    if (m_lineMode) {
        // A line that Shift starts during a drag begins where Shift met it.
        if (!wasLineMode && m_lineEnd == QPoint(-1, -1))
            m_lineStart = point;
        m_lineEnd = point;
        infoState(point);
    } else if (isSliderReact(m_previousMousePos, point, kPathThrough)) {
        // A fast move can jump over bars between two events; they get their values from the
        // straight path.
        arrangesOnLine(m_previousMousePos, point);
    } else {
        moveSlider(point);
    }
    // Followed in line mode too, so that a drag which goes on after Shift is let go starts from
    // here and not from where the line began.
    m_previousMousePos = point;
    if (m_lineMode)
        redraw();
}

void CPluralSliders_vst_kelta_keltb::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_mousePressed)
        return;
    const QPoint point = event->position().toPoint() + kPointerOffset;
    // A line too short to cover two bars is dropped without changing a value.
    if (m_lineMode && isSliderReact(m_lineStart, point, kRideOnLine))
        arrangesOnLine(m_lineStart, point);
    // m_lineMode may stay set until Shift is let go or the next plain press; the painter therefore
    // also asks whether the button is held.
    m_mousePressed = false;
    m_lineStart = QPoint(-1, -1);
    m_lineEnd = QPoint(-1, -1);
    redraw();
}

void CPluralSliders_vst_kelta_keltb::keyReleaseEvent(QKeyEvent* event)
{
    // Letting go of Shift discards the line without applying it. Clearing the end point lets a
    // second Shift within the same drag start a new line at its own position.
    if (event->key() == Qt::Key_Shift && m_lineMode) {
        m_lineMode = false;
        m_lineStart = QPoint(-1, -1);
        m_lineEnd = QPoint(-1, -1);
        redraw();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void CPluralSliders_vst_kelta_keltb::keyPressEvent(QKeyEvent* event)
{
    const int bar = m_bars.barAt(m_mousePos, activeBars());
    if (bar == BarRow::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int old = m_values[bar];
    int value = old;
    switch (event->key()) {
    case Qt::Key_Home:
        // Home and End jump to the limits and write even if the value is already there, unlike the
        // stepping keys below.
        m_values[bar] = minValue();
        setValue();
        redraw();
        return;
    case Qt::Key_End:
        m_values[bar] = maxValue();
        setValue();
        redraw();
        return;
    case Qt::Key_Left:
    case Qt::Key_Down:
        value -= lineStep();
        break;
    case Qt::Key_Up:
    case Qt::Key_Right:
        value += lineStep();
        break;
    case Qt::Key_PageUp:
        value += pageStep();
        break;
    case Qt::Key_PageDown:
        value -= pageStep();
        break;
    default:
        event->ignore();
        return;
    }
    value = bound(value);
    // At the end of the range nothing has changed, so nothing is written.
    if (value == old)
        return;
    m_values[bar] = value;
    setValue();
    redraw();
}

void CPluralSliders_vst_kelta_keltb::wheelEvent(QWheelEvent* event)
{
    const QPoint point = event->position().toPoint();
    const int bar = m_bars.barAt(point, activeBars());
    if (bar != BarRow::None) {
        // Qt reports 120 for a usual notch: a delta of 240 adds 2.
        const int value = bound(m_values[bar] + event->angleDelta().y() / 120);
        if (value != m_values[bar]) {
            m_values[bar] = value;
            setValue();
            redraw();
        }
    }
    // Also directs the following key presses to the bar under the wheel.
    m_mousePos = point;
    QWidget::wheelEvent(event);
}

void CPluralSliders_vst_kelta_keltb::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    hideInformation();
}

// --- binding ---------------------------------------------------------------------------------

void CPluralSliders_vst_kelta_keltb::setNamedAddress(const QString& list)
{
    // valueChange is overloaded; qOverload<> picks the one without arguments as the notifiers'
    // callback.
    TMemProxy::setNamedAddress(
        m_notifiers.bind(this, list, qOverload<>(&CPluralSliders_vst_kelta_keltb::valueChange)));
}

void CPluralSliders_vst_kelta_keltb::connectMemAPI()
{
    if (memAPIReady() && hasMemAPI())
        m_notifiers.registerObservers(*m_memapi, this, addressedCount());
}

void CPluralSliders_vst_kelta_keltb::disconnectMemAPI()
{
    // The same conditions and count as in connectMemAPI. The lists must not change length in
    // between, or the two calls would cover different notifiers.
    if (memAPIReady() && hasMemAPI())
        m_notifiers.unregisterObservers(*m_memapi, this, addressedCount());
}

QList<IMemAPI::TSingleAddress*> CPluralSliders_vst_kelta_keltb::getAddressList()
{
    if (!hasMemAPI() || !m_bound || !memAPIReady())
        return {};
    // The widget has many addresses but offers just one, that of the bar the pointer last touched;
    // beside the bars the list is empty.
    if (Notifier* notifier = addressedNotifier(m_bars.reactingBar(m_infoPos.x(), activeBars())))
        return {notifier};
    return {};
}

void CPluralSliders_vst_kelta_keltb::process(const quint8* data, int operation, quint32 extra)
{
    // Only a copy request goes on to the binding; other operations end here. The test for a model
    // also protects writeCopyRecords, which uses m_memapi without asking.
    if (operation == kProcessCopy && data != nullptr && hasMemAPI() &&
        NS_Utilities_vst_kelta_keltb::mainThreadRunning())
        m_binding.process(data, operation, extra);
}

void CPluralSliders_vst_kelta_keltb::writeCopyRecords(QDataStream& stream)
{
    m_notifiers.writeCopyRecords(*m_memapi, stream, addressedCount());
}

// --- drawing ---------------------------------------------------------------------------------

void CPluralSliders_vst_kelta_keltb::redraw()
{
    updateErasePixmap();
    update();
}

void CPluralSliders_vst_kelta_keltb::drawConnection(QPainter& painter, int bar, int last) const
{
    // The row is cyclic: after the last bar comes the first again.
    const int next = bar == last ? 0 : bar + 1;
    const int yi = drawLinePositionFromValue(m_values[bar]);
    const int yj = drawLinePositionFromValue(m_values[next]);
    const int sx = m_startSliderPoint.x();
    const int xa = m_bars.bar(bar).right() + 2;
    const int xb = m_bars.bar(next).left() - 1;
    const int y0 = drawLinePositionFromValue(m_values[0]);
    const int tailX = m_bars.bar(last).right() + 2;
    const int headX = m_bars.bar(0).left() - 1;

    // Holds this bar's height across the gap and jumps at the next bar's edge.
    const auto step = [&] {
        painter.drawLine(xa, yi, xb, yi);
        painter.drawLine(xb, yi, xb, yj);
    };
    const auto slope = [&] { painter.drawLine(xa, yi, xb, yj); };
    // The connection from the last bar round to the first.
    const auto wrapSlope = [&] {
        painter.setPen(m_firstAuxLineColor);
        // The wrap is drawn as two halves that meet at mid height, one leaving on the right and
        // one entering on the left: from y = 20 to y = 60 both touch 40.
        const int middle = (y0 + yi) / 2;
        painter.drawLine(tailX, yi, tailX + sx, middle);
        painter.drawLine(0, middle, headX, y0);
        painter.setPen(m_lineColor);
    };
    const auto wrapStep = [&] {
        painter.setPen(m_firstAuxLineColor);
        painter.drawLine(tailX, yi, tailX + sx, yi);
        painter.drawLine(0, yi, headX, yi);
        painter.drawLine(headX, yi, headX, y0);
        painter.setPen(m_lineColor);
    };

    bool stepped = true;
    switch (m_sliderSlope) {
    case kOff:
        stepped = true;
        break;
    case kUp:
        // y grows downwards, so yi < yj means that the next value is smaller. Going from 100 to 40
        // is therefore drawn as a step here, and a rise as a slope; kDown does the opposite.
        stepped = yi < yj;
        break;
    case kDown:
        stepped = yj < yi;
        break;
    case kUpandDown:
        stepped = false;
        break;
    }
    if (bar == last)
        stepped ? wrapStep() : wrapSlope();
    else
        stepped ? step() : slope();
}

void CPluralSliders_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    if (m_sliderRect.width() <= 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(m_lineColor);
    const int bars = activeBars();
    if (!m_sliderBackImage.isNull()) {
        // Cuts the background to the bars in use, each with the margin on both sides. Only the
        // width of the converted rectangle matters, hence the height of 0.
        const int stripWidth = (m_sliderRect.width() + 2 * m_startSliderPoint.x()) * bars;
        const QRect part = Widgets_vst_kelta_keltb::devicePart(m_sliderBackImage, QRect(0, 0, stripWidth, 0));
        painter.drawPixmap(QPoint(0, 0), m_sliderBackImage,
                           QRect(0, 0, part.width(), m_sliderBackImage.height()));
    }
    for (int i = 0; i < bars; ++i) {
        if (m_drawAuxiliaryLine)
            drawConnection(painter, i, bars - 1);
        if (!m_sliderImage.isNull()) {
            const int min = minValue();
            const int max = maxValue();
            const int v = m_values[i];
            // For 0..127 the top is 127 - v, so 100 gives 27. drawLinePositionFromValue adds half
            // a knob to that, which makes the connecting lines meet the picture's middle.
            const int top = min >= 0 && max > 0 ? max - v : (min < 0 && max > 0 ? -v : -v - std::abs(max - min));
            painter.drawPixmap(m_bars.bar(i).left(), top, m_sliderImage);
        }
    }
    // Drawn last so that it lies over the bars. The point (-1, -1) means that no position is set,
    // as after a press without a move.
    if (m_lineMode && m_mousePressed && m_lineStart != QPoint(-1, -1) && m_lineEnd != QPoint(-1, -1)) {
        painter.setPen(QColor(150, 150, 150));
        painter.drawLine(m_lineStart, m_lineEnd);
    }
}
