/*
 * Draws an equaliser curve and edits it with the pointer, while the values themselves stay in the
 * memory API. Drags write parameters; a change notice enters through process() and ends in a
 * redraw, and each repaint first copies all parameters into the band records from which the lines
 * are computed. Drawing and pointer code share the active band, the drag state and the handle
 * rectangles, which drawHandles() stores and bandAt() searches. Curves appear only once polish()
 * and then polishEx() have built their data.
 */
#include "widgets/eqcurves/CEqCurve.h"

#include "widgets/binding/DevicePixels.h"

#include "widgets/binding/BoundAccessible.h"
#include "widgets/eqmath/EqGain.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/ObserverEvents.h"
#include "framework/memapi/ParamInfoRecords.h"
#include "framework/utilities/GuiThread.h"
#include "framework/utilities/InputState.h"
#include "framework/utilities/PixmapHelpers.h"

#include <QDataStream>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

using MemAPI_vst_kelta_keltb::IMemAPI;
using MemAPI_vst_kelta_keltb::TParamInfoWriter;

namespace {

// The record every band starts from.
SEqBand defaultBand(int index)
{
    // Frequency, gain and Q are written again from the parameters at every repaint, so their
    // values here only last until then.
    return SEqBand{std::uint8_t(index), 1, 0, 0, 40, 1, 1, 1, 0};
}

} // namespace

CEqCurve_vst_kelta_keltb::CEqCurve_vst_kelta_keltb(QWidget* parent, const char* name)
    : DoubleBuffered<QWidget>(parent, Qt::Widget)
{
    if (name != nullptr)
        setObjectName(QString::fromLatin1(name));
    // Without tracking, Qt sends move events only while a button is down, and the hover handling
    // in mouseMoveEvent() would not run.
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::ClickFocus);
    Widgets_vst_kelta_keltb::markBoundWidget(*this);
    connect(this, &CEqCurve_vst_kelta_keltb::requestUpdateRecalc, this,
            &CEqCurve_vst_kelta_keltb::forceUpdateRecalc, Qt::AutoConnection);
}

CEqCurve_vst_kelta_keltb::~CEqCurve_vst_kelta_keltb() = default;

void CEqCurve_vst_kelta_keltb::setBandCount(int count)
{
    m_bandCount = std::clamp(count, 0, kMaxBands);
}

bool CEqCurve_vst_kelta_keltb::hasDrawableGraph() const
{
    // The height must exceed one and the gain limits must differ because the gain maps and
    // drawEQLine() divide by these spans.
    return graphWidth() > 0 && graphWidth() <= kMaxPoints && graphHeight() > 1 && m_gainMax != m_gainMin;
}

// Coordinate maps ----------------------------------------------------------

int CEqCurve_vst_kelta_keltb::XPosToFreqMem(int x) const
{
    if (graphWidth() <= 0)
        return kLowestIndex;
    // Spreads the 255 indices over the width. With a width of 510 and left edge 0, a pixel is half
    // an index, so x = 101 gives 100 * 0.5 = 50. The extra pixel taken off matches drawEQLine(),
    // which puts its first point at left + 1.
    float const perPixel = float(kHighestIndex + 1 - kLowestIndex) / float(graphWidth());
    return std::clamp(int(float(x - 1 - m_graphArea.left()) * perPixel), kLowestIndex, kHighestIndex);
}

int CEqCurve_vst_kelta_keltb::FreqMemToXPos(int index) const
{
    // With a width of 510 and left edge 10, k is 2 and index 127 lands at 10 + 254 = 264. Indices
    // outside 0 to 254 stop at the position of the nearest end.
    float const k = float(graphWidth()) / float(kHighestIndex + 1 - kLowestIndex);
    return m_graphArea.left() + std::min(std::max(int(float(kLowestIndex) * k), int(float(index - kLowestIndex) * k)),
                                         int(float(kHighestIndex) * k));
}

int CEqCurve_vst_kelta_keltb::handleX(int frequencyValue) const
{
    // The ratio turns a parameter value into a frequency index: at ratio 2, value 40 is index 80.
    // The drag code divides by the same ratio to get back.
    return FreqMemToXPos(int(double(frequencyValue) * m_ratio));
}

int CEqCurve_vst_kelta_keltb::YPosToGainMem(int y, int band)
{
    int g = 0;
    // Height above the middle, scaled to gain steps. With top 0, height 101 and limits -50 to 50,
    // y = 30 is 20 steps above the middle; a default of 64 makes the result 84.
    if (graphHeight() > 1)
        g = int(float(m_graphArea.top() - y + graphHeight() / 2) * (float(m_gainMax - m_gainMin) / float(graphHeight() - 1)));
    // Both ranges are offsets from the default gain, not absolute values, so the default must be
    // added after the two cuts.
    g = std::min(std::max(g, m_gainMin), m_gainMax);
    g = std::min(std::max(g, m_realGainMin), m_realGainMax);
    return g + getGainDefaultParameter(band);
}

int CEqCurve_vst_kelta_keltb::GainMemToYPos(int value, int band)
{
    // Reverse of YPosToGainMem(): in its example, value 84 is 20 steps over the default and gives
    // y = 30 again. Values beyond the display range stay at its edge, and a range without height
    // puts everything in the middle.
    float const k = m_gainMax != m_gainMin ? float(graphHeight() - 1) / float(m_gainMax - m_gainMin) : 0.0f;
    int const offset = std::min(int(k * float(m_gainMax)),
                                std::max(int(float(m_gainMin) * k), int(float(value - getGainDefaultParameter(band)) * k)));
    return graphHeight() / 2 + m_graphArea.top() - offset;
}

// Parameters ---------------------------------------------------------------

bool CEqCurve_vst_kelta_keltb::memApiUsable() const
{
    return m_memapi != nullptr && memAPIReady();
}

CEqCurve_vst_kelta_keltb::Notifier* CEqCurve_vst_kelta_keltb::usable(Notifier* notifier) const
{
    // The read, write, limit and default helpers all pass through this check, so they accept the
    // null a derived class returns for a band without that parameter.
    return memApiUsable() && notifier != nullptr && notifier->memAPIReady() ? notifier : nullptr;
}

int CEqCurve_vst_kelta_keltb::readParameter(Notifier* notifier)
{
    if (Notifier* n = usable(notifier))
        return m_memapi->MAPI_getIndParam(n->element, n->param, n->channel, false, nullptr);
    // A caller cannot tell this zero from a parameter whose value really is zero.
    return 0;
}

void CEqCurve_vst_kelta_keltb::writeParameter(Notifier* notifier, int value)
{
    if (Notifier* n = usable(notifier))
        m_memapi->MAPI_setIndParam(n->element, n->param, n->channel, value, m_memapi->MAPI_dirtyAllFlags(),
                                   IMemAPI::kPostDefault);
}

int CEqCurve_vst_kelta_keltb::getFreqParameter(int band) { return readParameter(getFreqIndex(band)); }
int CEqCurve_vst_kelta_keltb::getGainParameter(int band) { return readParameter(getGainIndex(band)); }
int CEqCurve_vst_kelta_keltb::getQParameter(int band) { return readParameter(getQIndex(band)); }
void CEqCurve_vst_kelta_keltb::setFreqParameter(int band, int value) { writeParameter(getFreqIndex(band), value); }
void CEqCurve_vst_kelta_keltb::setGainParameter(int band, int value) { writeParameter(getGainIndex(band), value); }
void CEqCurve_vst_kelta_keltb::setQParameter(int band, int value) { writeParameter(getQIndex(band), value); }

int CEqCurve_vst_kelta_keltb::limitOf(Notifier* notifier, bool maximum)
{
    Notifier* n = usable(notifier);
    if (n == nullptr)
        return 0;
    return maximum ? m_memapi->MAPI_getIndParamMax(n->element, n->param, n->channel, nullptr)
                   : m_memapi->MAPI_getIndParamMin(n->element, n->param, n->channel, nullptr);
}

int CEqCurve_vst_kelta_keltb::getGainMinParameter(int band) { return limitOf(getGainIndex(band), false); }
int CEqCurve_vst_kelta_keltb::getGainMaxParameter(int band) { return limitOf(getGainIndex(band), true); }
int CEqCurve_vst_kelta_keltb::getQMinParameter(int band) { return limitOf(getQIndex(band), false); }
int CEqCurve_vst_kelta_keltb::getQMaxParameter(int band) { return limitOf(getQIndex(band), true); }
int CEqCurve_vst_kelta_keltb::getFreqMinParameter(int band) { return limitOf(getFreqIndex(band), false); }
int CEqCurve_vst_kelta_keltb::getFreqMaxParameter(int band) { return limitOf(getFreqIndex(band), true); }

int CEqCurve_vst_kelta_keltb::getGainDefaultParameter(int band)
{
    Notifier* n = usable(getGainIndex(band));
    // Without a usable notifier the gain maps work around zero instead of the default.
    return n != nullptr ? m_memapi->MAPI_getIndParamDefault(n->element, n->param, n->channel, false, nullptr) : 0;
}

void CEqCurve_vst_kelta_keltb::setDefaultParameter(Notifier* notifier)
{
    if (Notifier* n = usable(notifier))
        writeParameter(n, m_memapi->MAPI_getIndParamDefault(n->element, n->param, n->channel, false, nullptr));
}

void CEqCurve_vst_kelta_keltb::getBandData(BAND_DATA& data, int band)
{
    // The values are positional, so their order must follow the members of BAND_DATA.
    data = BAND_DATA{getFreqParameter(band),    getGainParameter(band),    getQParameter(band),
                     getFreqMinParameter(band), getFreqMaxParameter(band), getGainMinParameter(band),
                     getGainMaxParameter(band), getQMinParameter(band),    getQMaxParameter(band)};
}

SEqBand* CEqCurve_vst_kelta_keltb::bandRecord(int band)
{
    // The limit is the count stored when the block was built, not m_bandCount, which
    // setBandCount() can change later without rebuilding the data.
    if (!m_curveData || band < 0 || band >= m_curveData->bands.bandCount)
        return nullptr;
    return &m_curveData->bands.bands[band];
}

void CEqCurve_vst_kelta_keltb::setOwnAddress(const QString& list)
{
    // For "a;b;c" this passes on "a"; a list without a semicolon is passed on whole.
    MemAPI_vst_kelta_keltb::TMemProxy::setNamedAddress(list.section(QLatin1Char(';'), 0, 0));
}

void CEqCurve_vst_kelta_keltb::setRecordGain(unsigned char value, EQBand band)
{
    // Value 70 becomes 600 and value 52 becomes -1200; the widening to int lets results go below
    // zero.
    if (SEqBand* record = bandRecord(band))
        record->gain = int(value) * 100 - 6400;
}

void CEqCurve_vst_kelta_keltb::setFreq(unsigned char index, EQBand band)
{
    if (SEqBand* record = bandRecord(band))
        record->frequency = index;
}

// A negative band clears the spotlight. While one is set, its handle is drawn lit, and hovering or
// releasing the button does not emit mouseOnHandle().
void CEqCurve_vst_kelta_keltb::setSpotlight(int band)
{
    if (band == m_spotlight)
        return;
    m_spotlight = band;
    redraw();
}

void CEqCurve_vst_kelta_keltb::redraw()
{
    updateErasePixmap();
    update();
}

// Q drags ------------------------------------------------------------------

void CEqCurve_vst_kelta_keltb::setValueBase(int value, int y)
{
    m_qValueBase = value;
    // The height is counted upwards from the middle, exactly as in valueFromPoint(); the two must
    // keep the same reference or the Q would jump when a drag starts.
    m_qHeightBase = m_graphArea.top() - y + graphHeight() / 2;
}

int CEqCurve_vst_kelta_keltb::valueFromPoint(const QPoint& point)
{
    // Starting from Q 10 at height 20, a pointer at height 26 gives 10 + 6 / 2 = 13. A single
    // pixel changes nothing, as the division drops the remainder.
    int const v = m_qValueBase + (graphHeight() / 2 + m_graphArea.top() - point.y() - m_qHeightBase) / 2;
    int const maximum = getQMaxParameter(m_activeBand);
    // The upper limit is tested first. If the band has no usable Q notifier, both limits read 0
    // and so the result is 0.
    return maximum < v ? maximum : std::max(v, getQMinParameter(m_activeBand));
}

bool CEqCurve_vst_kelta_keltb::isSetQParameter(const QPoint& point)
{
    // Also rejects -1, no active band. With three bands only band 1 passes; with two or fewer,
    // none does.
    if (m_activeBand <= 0 || m_activeBand >= m_bandCount - 1)
        return false;
    setQParameter(m_activeBand, valueFromPoint(point));
    return true;
}

bool CEqCurve_vst_kelta_keltb::isQCursor()
{
    if (m_activeBand > 0 && m_activeBand < m_bandCount - 1)
        return true;
    // The arrow makes the following showCursor() remove the override cursor, so a band without Q
    // shows no drag cursor.
    setArrowCursor();
    return false;
}

// Data and polish ----------------------------------------------------------

std::unique_ptr<SEqData> CEqCurve_vst_kelta_keltb::makeData(int count) const
{
    auto data = std::make_unique<SEqData>();
    int const points = std::clamp(graphWidth(), 0, kMaxPoints);
    // The buffer has at least two entries even for an empty graph, while the curve keeps the real
    // point count.
    data->points.assign(std::max(points, 2), 0);
    // The curve holds a raw pointer into the vector, so the vector must not be resized afterwards.
    // The point count is also fixed here: a graph area changed later needs new data.
    data->curve = SEqCurve{data->points.data(), points, kLowestIndex, kHighestIndex};
    data->bands.bandCount = std::uint8_t(std::clamp(count, 0, kMaxBands));
    for (int band = 0; band < data->bands.bandCount; ++band)
        data->bands.bands[band] = defaultBand(band);
    return data;
}

void CEqCurve_vst_kelta_keltb::polish()
{
    // Every call replaces the records, which discards any band types set on the old ones.
    m_curveData = makeData(m_bandCount);
    connectMemAPI();
}

int CEqCurve_vst_kelta_keltb::handleFrameHeight() const
{
    // The image stacks two frames per band, unlit above lit, so 96 pixels for 3 bands make frames
    // 16 high. The test also keeps a count of zero out of the division.
    return m_handleImages > 0
               ? Widgets_vst_kelta_keltb::logicalSize(m_handleImage).height() / (2 * m_handleImages)
               : 0;
}

void CEqCurve_vst_kelta_keltb::polishEx()
{
    // One band is enough here: drawBandLine() uses this block to compute the line of a single band
    // at a time.
    m_scratchData = makeData(1);
    setLinesColor();
    if (m_curveData) {
        int const h = handleFrameHeight();
        for (int band = 0; band < m_bandCount; ++band) {
            // These first rectangles let bandAt() find handles before anything is painted. They
            // reach two pixels past the frame: a handle at y = 50 with h = 16 covers 42 to 57, its
            // rectangle 40 to 59.
            int const x0 = handleX(getFreqParameter(band)) - h / 2;
            int const y0 = GainMemToYPos(getGainParameter(band), band) - h / 2;
            m_handleRects.append(QRect(
                QPoint(x0 - 2, y0 - 2),
                QPoint(x0 + Widgets_vst_kelta_keltb::logicalSize(m_handleImage).width() + 1, y0 + h + 1)));
        }
    }
    // Freezes whatever size the widget has now, so the size has to be set before this step.
    setFixedSize(size());
}

// Drawing ------------------------------------------------------------------

void CEqCurve_vst_kelta_keltb::updateBandRecords()
{
    // The records only mirror the parameters and are refreshed in full here, which is why a change
    // notice needs no more than a redraw.
    for (int band = 0; band < m_bandCount; ++band) {
        int const gain = getGainParameter(band);
        double const frequency = getFreqParameter(band);
        int const q = getQParameter(band);
        setFreq(static_cast<unsigned char>(int(frequency * m_ratio)), band);
        setGain(static_cast<unsigned char>(gain), band);
        setQ(static_cast<unsigned char>(q), band);
        isSetShaParameter(band);
        isSetTypeParameter();
    }
}

void CEqCurve_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    if (!memApiUsable())
        return;
    updateBandRecords();
    if (!m_pixmap.isNull())
        painter.drawPixmap(0, 0, m_pixmap);
    // The background is already painted at this point, so an undrawable graph still shows its
    // picture.
    if (!hasDrawableGraph() || !m_curveData || !m_scratchData)
        return;
    if (isDrawEqLine()) {
        bool const dragging = m_pressed && m_activeBand >= 0 && m_activeBand < m_bandCount;
        for (int band = 0; band < m_bandCount; ++band) {
            // The dragged band is left out here and drawn after the loop, so that its line in the
            // on colour lies over the other band lines.
            if (isDrawHandle(band) && !(dragging && band == m_activeBand))
                drawBandLine(band, m_offColours.value(band), painter);
        }
        if (dragging)
            drawBandLine(m_activeBand, m_onColours.value(m_activeBand), painter);
        Calc_EQGain(&m_curveData->curve, &m_curveData->bands);
        // The summed response goes over the band lines and takes the last on colour, so the list
        // needs one entry more than there are bands.
        drawEQLine(*m_curveData, m_onColours.isEmpty() ? QColor() : m_onColours.last(), painter);
    } else {
        drawBoostLine(painter);
    }
    int heldBack = -1;
    // Painting runs from the highest band down, so of two overlapping handles the lower band lies
    // on top, which is also the one bandAt() finds first.
    for (int band = m_bandCount - 1; band >= 0; --band) {
        if (m_curveData->bands.bands[band].type == 0)
            continue;
        bool const prominent = (m_pressed && band == m_activeBand) || band == m_spotlight;
        // One pressed or spotlit handle is kept for the end so that it covers the rest. If two
        // different bands qualify, the higher one is kept and the other is painted in its turn.
        if (prominent && heldBack < 0) {
            heldBack = band;
            continue;
        }
        drawHandles(painter, band, handleX(getFreqParameter(band)), GainMemToYPos(getGainParameter(band), band));
    }
    if (heldBack >= 0)
        drawHandles(painter, heldBack, handleX(getFreqParameter(heldBack)),
                    GainMemToYPos(getGainParameter(heldBack), heldBack));
}

void CEqCurve_vst_kelta_keltb::drawBandLine(int band, const QColor& colour, QPainter& painter)
{
    // Works on a copy, so clearing the group leaves the real record, needed for the summed curve,
    // unchanged.
    SEqBand record = m_curveData->bands.bands[band];
    record.group = 0;
    m_scratchData->bands.bands[0] = record;
    Calc_EQGain(&m_scratchData->curve, &m_scratchData->bands);
    drawEQLine(*m_scratchData, colour, painter);
}

void CEqCurve_vst_kelta_keltb::drawEQLine(const SEqData& data, const QColor& colour, QPainter& painter)
{
    // The clip stays set on the painter, so handles painted after a line are cut at the graph area
    // too.
    painter.setClipRect(m_graphArea);
    int const middle = m_graphArea.top() + graphHeight() / 2;
    // One gain step is 512 units of the curve. With 100 pixels between the edges and a gain range
    // of 100, a point of 10240 lies 20 pixels above the middle.
    float const scale = float(m_graphArea.bottom() - m_graphArea.top()) / float((m_gainMax - m_gainMin) * 512);
    int const count = data.curve.pointCount;
    // The index is held at the last point, so the final segment starts and ends there and a curve
    // of one point still draws.
    auto at = [&](int i) {
        return QPoint(m_graphArea.left() + 1 + i, middle - int(float(data.points[std::min(i, count - 1)]) * scale));
    };
    for (int i = 0; i < count; ++i) {
        painter.setPen(colour);
        painter.drawLine(at(i), at(std::min(i + 1, count - 1)));
    }
}

void CEqCurve_vst_kelta_keltb::drawHandles(QPainter& painter, int band, int x, int y)
{
    while (m_handleRects.size() <= band)
        m_handleRects.append(QRect());
    if (!isDrawHandle(band)) {
        // An empty rectangle contains no point, so a hidden handle cannot be hovered or pressed.
        m_handleRects[band] = QRect();
        return;
    }
    if (m_handleImage.isNull()) {
        painter.drawEllipse(QRect(QPoint(x, y), QPoint(x + 5, y + 5)));
        return;
    }
    int const h = handleFrameHeight();
    int const w = Widgets_vst_kelta_keltb::logicalSize(m_handleImage).width();
    int const top = y - h / 2;
    m_handleRects[band] = QRect(QPoint(x - w / 2 - 2, top - 2), QPoint(x - w / 2 + w + 1, top + h + 1));
    bool const lit = band == m_activeBand || band == m_spotlight;
    painter.translate(x - 2, top);
    // The image is read as one column of frames, two rows per band: band 1 uses row 2 unlit and
    // row 3 lit.
    NS_Utilities_vst_kelta_keltb::drawPartialPixmap(painter, QPoint(0, 2 * band + (lit ? 1 : 0)), m_handleImage,
                                                    QSize(1, 2 * std::max(m_handleImages, 0)), nullptr);
    painter.translate(-(x - 2), -top);
}

// Pointer ------------------------------------------------------------------

QPoint CEqCurve_vst_kelta_keltb::pointerOf(const QMouseEvent& event) const
{
    return event.position().toPoint() - QPoint(1, 3);
}

int CEqCurve_vst_kelta_keltb::bandAt(const QPoint& point) const
{
    if (!hasDrawableGraph())
        return -1;
    // The two counts can differ, since the band count may change between repaints, so the smaller
    // one limits the search.
    for (int band = 0; band < std::min<int>(m_bandCount, int(m_handleRects.size())); ++band) {
        if (m_handleRects[band].contains(point))
            return band;
    }
    return -1;
}

int CEqCurve_vst_kelta_keltb::getCursorPixmapIndex(Drag_State state)
{
    BAND_DATA d;
    getBandData(d, m_activeBand);
    // Frame 1 means the value is at its maximum, 2 at its minimum, 0 between them. If both limits
    // are equal, the maximum wins.
    auto ends = [](int value, int minimum, int maximum) { return value == maximum ? 1 : value == minimum ? 2 : 0; };
    switch (state) {
    case FrequencyOnly:
        return ends(d.frequency, d.frequencyMin, d.frequencyMax);
    case GainOnly:
        return ends(d.gain, d.gainMin, d.gainMax);
    case QOnly:
        return ends(d.q, d.qMin, d.qMax);
    case FrequencyAndGain:
        // Each bit marks a direction that is still open: 1 gain down, 2 frequency up, 4 frequency
        // down, 8 gain up. All open gives frame 15, and gain at its maximum gives 7, so this strip
        // needs 16 frames.
        return (d.gain != d.gainMin ? 1 : 0) | (d.frequency != d.frequencyMax ? 2 : 0) |
               (d.frequency != d.frequencyMin ? 4 : 0) | (d.gain != d.gainMax ? 8 : 0);
    }
    return 0;
}

void CEqCurve_vst_kelta_keltb::setMouseStatus(const QPixmap& strip, int frames, Drag_State state)
{
    // Without a strip the previous cursor stays, for instance the pointing hand from hovering.
    if (frames <= 0 || strip.isNull())
        return;
    int const frameHeight = strip.height() / frames;
    m_cursorFrame = getCursorPixmapIndex(state);
    QPixmap const frame = strip.copy(0, m_cursorFrame * frameHeight, strip.width(), frameHeight);
    if (!frame.isNull())
        m_cursor = QCursor(frame, frame.width() / 2, frame.height() / 2);
}

void CEqCurve_vst_kelta_keltb::mouseCursorKind()
{
    switch (m_dragState) {
    case FrequencyOnly:
        setMouseStatus(m_crossLrCursor, m_crossLrCursorCount, m_dragState);
        break;
    case GainOnly:
        setMouseStatus(m_crossUpDownCursor, m_crossUpDownCursorCount, m_dragState);
        break;
    case QOnly:
        if (isQCursor())
            setMouseStatus(m_upDownCursor, m_upDownCursorCount, m_dragState);
        break;
    case FrequencyAndGain:
        setMouseStatus(m_crossCursor, m_crossCursorCount, m_dragState);
        break;
    }
}

void CEqCurve_vst_kelta_keltb::showCursor()
{
    // The old override is popped before a new one is pushed, so the widget has at most one of its
    // own on the cursor stack.
    m_override.pop();
    if (m_cursor.shape() == Qt::ArrowCursor)
        return;
    m_override.push(m_cursor);
    m_overrideShape = m_cursor.shape();
    m_overrideFrame = m_cursorFrame;
}

void CEqCurve_vst_kelta_keltb::hoverCursor()
{
    if (m_activeBand >= 0) {
        m_cursor = QCursor(Qt::PointingHandCursor);
        showInformation();
    } else {
        setArrowCursor();
        hideInformation();
    }
    // Skips the pop and push while the same shape is already showing, since this runs on every
    // hover move.
    if (!(m_override.isPushed() && m_overrideShape == m_cursor.shape()))
        showCursor();
}

void CEqCurve_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || (event->modifiers() & Qt::ControlModifier) || !hasDrawableGraph())
        return;
    QPoint const p = pointerOf(*event);
    m_pressed = true;
    m_pressPoint = p;
    m_activeBand = bandAt(p);
    // A press beside the handles still counts as pressed, so the moves that follow neither hover
    // nor pick up a handle until the release.
    if (m_activeBand < 0)
        return;
    m_firstMove = true;
    redraw();
    int const g0 = getGainParameter(m_activeBand);
    int const f0 = getFreqParameter(m_activeBand);
    // Remembers where inside the handle it was gripped. With the pointer at x = 103 and the handle
    // at 100 the offset is 3; without it the handle would jump to the pointer.
    m_grabOffset = QPoint(p.x() - handleX(f0), p.y() - GainMemToYPos(g0, m_activeBand));
    Qt::KeyboardModifiers const modifiers = NS_Utilities_vst_kelta_keltb::modifierState() | event->modifiers();
    m_shiftAtPress = modifiers & Qt::ShiftModifier;
    m_altAtPress = modifiers & Qt::AltModifier;
    // Alt alone settles the drag kind at once. With Shift the kind depends on the direction, which
    // only the first move can tell.
    if (m_altAtPress && !m_shiftAtPress) {
        m_dragState = QOnly;
        m_qValueBase = getQParameter(m_activeBand);
        m_qHeightBase = m_graphArea.top() - p.y() + graphHeight() / 2;
    }
    mouseCursorKind();
    showCursor();
}

void CEqCurve_vst_kelta_keltb::mouseMoveEvent(QMouseEvent* event)
{
    QPoint const p = pointerOf(*event);
    if (!m_pressed) {
        m_activeBand = bandAt(p);
        redraw();
        hoverCursor();
        if (m_spotlight < 0)
            emit mouseOnHandle(m_activeBand);
        return;
    }
    if (m_activeBand < 0 || !hasDrawableGraph()) {
        hideInformation();
        return;
    }
    if (m_firstMove) {
        // The larger distance decides, and a tie goes to gain: 3 right and 3 down is a gain drag.
        // The choice holds until the release, even if the direction changes.
        if (m_shiftAtPress)
            m_dragState = std::abs(m_pressPoint.x() - p.x()) <= std::abs(m_pressPoint.y() - p.y()) ? GainOnly
                                                                                                : FrequencyOnly;
        else if (!m_altAtPress)
            m_dragState = FrequencyAndGain;
        m_firstMove = false;
    }
    float const perPixel = float(kHighestIndex + 1 - kLowestIndex) / float(graphWidth());
    int const index =
        std::clamp(int(float(int(event->position().x()) + 2 - m_grabOffset.x() - m_graphArea.left()) * perPixel),
                   kLowestIndex, kHighestIndex);
    int const gain = YPosToGainMem(p.y() - m_grabOffset.y(), m_activeBand);
    if (!memApiUsable())
        return;
    if (m_activeBand < m_bandCount) {
        if (m_dragState == FrequencyOnly || m_dragState == FrequencyAndGain) {
            // Undoes the ratio of handleX(): at ratio 2, index 81 becomes value 40. The
            // parameter's own limits are applied afterwards because the index range can reach past
            // them.
            int value = int(double(index) / m_ratio);
            value = std::max(value, getFreqMinParameter(m_activeBand));
            value = std::min(value, getFreqMaxParameter(m_activeBand));
            setFreqParameter(m_activeBand, value);
        }
        if (m_dragState == QOnly)
            isSetQParameter(p);
        if (m_dragState == GainOnly || m_dragState == FrequencyAndGain)
            setGainParameter(m_activeBand, gain);
    }
    bool const sameShape = m_override.isPushed() && m_overrideShape == m_cursor.shape();
    // A bitmap cursor of the same shape is still renewed when its frame changes, for example when
    // the value reaches a limit.
    if (sameShape && !(m_cursor.shape() == Qt::BitmapCursor && m_overrideFrame != getCursorPixmapIndex(m_dragState)))
        return;
    mouseCursorKind();
    showCursor();
}

void CEqCurve_vst_kelta_keltb::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QPoint const p = pointerOf(*event);
    m_pressed = false;
    // The active band becomes the one under the pointer, which need not be the band that was
    // dragged.
    m_activeBand = bandAt(p);
    redraw();
    m_grabOffset = QPoint(-100, -100);
    m_pressPoint = QPoint(-1, -1);
    // The next press relies on this default: without Alt alone it does not set the drag kind
    // itself.
    m_dragState = FrequencyAndGain;
    m_firstMove = false;
    hoverCursor();
    showCursor();
    if (m_spotlight < 0)
        emit mouseOnHandle(m_activeBand);
}

void CEqCurve_vst_kelta_keltb::focusOutEvent(QFocusEvent*)
{
    if (m_activeBand >= 0) {
        m_activeBand = -1;
        redraw();
    }
    setArrowCursor();
    // Losing focus also ends a drag, so later moves are treated as hovering.
    m_pressed = false;
    m_override.pop();
    emit mouseOnHandle(-1);
}

// A pointer that leaves over a handle takes the widget's override cursor away
// with it, unless a drag goes on outside.
void CEqCurve_vst_kelta_keltb::leaveEvent(QEvent*)
{
    if (!m_pressed)
        m_override.pop();
}

// Binding ------------------------------------------------------------------

void CEqCurve_vst_kelta_keltb::connectMemAPI()
{
    if (!memApiUsable())
        return;
    // Drops earlier registrations first, so that a repeated call does not register the widget
    // twice.
    disconnectMemAPI();
    ++m_silent;
    for (Notifier* notifier : getSimpleList()) {
        if (notifier != nullptr && notifier->memAPIReady()) {
            // The id is stored because the notifiers may have been given another address by the
            // time disconnectMemAPI() has to unregister it.
            m_registeredIds.append(notifier->observerIdOfAddress());
            m_memapi->MAPI_registerObserver(this, m_registeredIds.last(), nullptr);
        }
    }
    --m_silent;
}

void CEqCurve_vst_kelta_keltb::disconnectMemAPI()
{
    if (m_memapi != nullptr) {
        for (unsigned int id : std::as_const(m_registeredIds))
            m_memapi->MAPI_unregisterObserver(this, id);
    }
    m_registeredIds.clear();
}

void CEqCurve_vst_kelta_keltb::process(const quint8* data, int operation, quint32)
{
    if (!memApiUsable())
        return;
    if (!NS_Utilities_vst_kelta_keltb::mainThreadRunning()) {
        // Only the widget is handed on, not the data pointer, so the data need not outlive this
        // call.
        MemAPI_vst_kelta_keltb::MAPI_postObserverEvent(m_memapi, this);
        return;
    }
    switch (operation) {
    case MemAPI_vst_kelta_keltb::kProcessCopy:
        if (data == nullptr)
            return;
        for (Notifier* notifier : getSimpleList()) {
            // For a copy, data is really the address of a QDataStream, hence the casts. The values
            // are written in the order of getSimpleList().
            if (Notifier* n = usable(notifier))
                TParamInfoWriter(*n, readParameter(n), reinterpret_cast<QDataStream*>(const_cast<quint8*>(data)), -1);
        }
        return;
    case MemAPI_vst_kelta_keltb::kProcessPaste:
        return;
    case MemAPI_vst_kelta_keltb::kProcessReset:
        // A reset with an active band affects that band alone; otherwise every parameter returns
        // to its default.
        if (m_activeBand >= 0 && m_activeBand < m_bandCount) {
            setBandDefaultParameter();
        } else {
            for (Notifier* notifier : getSimpleList())
                setDefaultParameter(notifier);
        }
        return;
    default:
        if (!m_recalcPending) {
            // The flag must be set before the signal: on this thread the auto connection runs
            // forceUpdateRecalc() inside the emit, and that clears it. Set afterwards, it would
            // stay true and block all later updates.
            m_recalcPending = true;
            emit requestUpdateRecalc();
        }
    }
}

void CEqCurve_vst_kelta_keltb::forceUpdateRecalc()
{
    m_recalcPending = false;
    redraw();
}
