/*
 * Shows a filter's response curve with handles for its parameters. A table gives the handles of
 * each filter type, and setType builds points from it. The notifiers feed setFreq, setReso and
 * setDistance, which store the curve's inputs and then refresh the matching handle axis. On a
 * paint, UpdatePoints places the handles and draw computes the gains anew from the stored inputs,
 * so curve and handles reach the screen by separate paths. No curve is drawn before polish has
 * run.
 */
#include "widgets/graphs/CFilterEdit.h"

#include <QPainter>

#include <cmath>

using namespace Widgets_vst_kelta_keltb;

namespace {

// Where a handle axis takes its notifier: an index into the list (0
// resonance, 1 cutoff, 2 distance), kFirst for notifier 0, kNone for none.
enum Source : char { kResonance = 0, kCutoff = 1, kDistance = 2, kFirst = 4, kNone = 5 };

// The notifier source for the horizontal and the vertical axis of one handle.
struct HandleSpec {
    Source x, y;
};

// One row of the handle table. count must match the entries written out: the rest of handles is
// zero-filled, and zero reads as kResonance on both axes, not as an empty entry.
struct FilterSpec {
    const char* name;
    int type;
    int count;
    HandleSpec handles[4];
};

// Produces no point, so the entries after it move down. In DualBEF the third entry becomes point 0
// and the fourth point 1, the indices the rest of the class expects.
constexpr HandleSpec skipped{kNone, kNone};
constexpr HandleSpec cutoffResonance{kCutoff, kResonance};
constexpr HandleSpec distanceOnly{kDistance, kNone};

// Searched by the type field, so the order of the rows does not matter. Lpf6 has no vertical
// source, and its handle moves sideways only.
constexpr FilterSpec s_MasterFilterList[] = {
    {"Lpf24D", kLpf24D, 2, {skipped, cutoffResonance}},
    {"Lpf24A", kLpf24A, 2, {skipped, cutoffResonance}},
    {"Lpf18", kLpf18, 2, {skipped, cutoffResonance}},
    {"Lpf18S", kLpf18S, 2, {skipped, cutoffResonance}},
    {"Lpf12", kLpf12, 2, {skipped, cutoffResonance}},
    {"Lpf6", kLpf6, 2, {skipped, {kCutoff, kNone}}},
    {"Hpf24D", kHpf24D, 2, {skipped, cutoffResonance}},
    {"Hpf12A", kHpf12A, 2, {skipped, cutoffResonance}},
    {"Bpf12D", kBpf12D, 2, {skipped, cutoffResonance}},
    {"Bpf6", kBpf6, 2, {skipped, cutoffResonance}},
    {"Bpfw", kBpfw, 2, {skipped, cutoffResonance}},
    {"Bef12", kBef12, 3, {skipped, skipped, cutoffResonance}},
    {"Bef6", kBef6, 3, {skipped, skipped, cutoffResonance}},
    {"DualLPF", kDualLpf, 3, {skipped, cutoffResonance, distanceOnly}},
    {"DualHPF", kDualHpf, 3, {skipped, cutoffResonance, distanceOnly}},
    {"DualBPF", kDualBpf, 3, {skipped, cutoffResonance, distanceOnly}},
    {"DualBEF", kDualBef, 4, {skipped, skipped, cutoffResonance, distanceOnly}},
    {"Lpf12_Bpf6", kLpf12Bpf6, 3, {skipped, {kCutoff, kFirst}, distanceOnly}},
    {"Thru", kThru, 1, {skipped}},
};

// A range test: it holds as long as the dual types are numbered without a gap from kDualLpf to
// kLpf12Bpf6.
bool isDualType(int type)
{
    return type >= kDualLpf && type <= kLpf12Bpf6;
}

} // namespace

// The base calls this with the address's position in the list, which has to match CALCULATE_VALUE.
// Addresses past the third are left unconnected.
void CFilterEdit_vst_kelta_keltb::connectNotifier(CSimpleNotifier* notifier, int index)
{
    switch (index) {
    case kCalcResonance:
        connect(notifier, &CSimpleNotifier::valueChanged, this, &CFilterEdit_vst_kelta_keltb::setReso);
        break;
    case kCalcFrequency:
        connect(notifier, &CSimpleNotifier::valueChanged, this, &CFilterEdit_vst_kelta_keltb::setFreq);
        break;
    case kCalcDistance:
        connect(notifier, &CSimpleNotifier::valueChanged, this, &CFilterEdit_vst_kelta_keltb::setDistance);
        break;
    default:
        break;
    }
}

void CFilterEdit_vst_kelta_keltb::setType(int type)
{
    m_type = type;
    ClearPoints();
    const auto list = getSimpleNotifireList();
    auto notifierOf = [&](Source source) -> CSimpleNotifier* {
        int const index = source == kFirst ? 0 : source;
        // A list that is too short gives the axis no notifier; the handle is still added.
        return source == kNone || index >= list.size() ? nullptr : list[index];
    };
    for (const FilterSpec& spec : s_MasterFilterList) {
        if (spec.type != type)
            continue;
        for (int i = 0; i < spec.count; ++i) {
            const HandleSpec& handle = spec.handles[i];
            if (handle.x == kNone && handle.y == kNone)
                continue;
            GraphPoint point;
            if (!list.isEmpty()) {
                point.xNotifier = notifierOf(handle.x);
                point.yNotifier = notifierOf(handle.y);
            }
            AddPoint(point);
        }
        break;
    }
    connectMemAPI();
    // Repainted here as well because getValues skips the paint when the point values are
    // unchanged, while the curve depends on the type too.
    updateErasePixmap();
    update();
}

void CFilterEdit_vst_kelta_keltb::setFreq(int freq)
{
    // The curve input is stored before getCalcValue asks for the repaint that uses it. The slot
    // does not look at m_silent, so a change signalled during a drag still reaches the curve.
    m_cutoff = static_cast<quint16>(freq);
    getCalcValue(kCalcFrequency);
}

void CFilterEdit_vst_kelta_keltb::setReso(int q)
{
    // Kept in eight bits, so the value has to lie between 0 and 255.
    m_resonance = static_cast<quint8>(q);
    getCalcValue(kCalcResonance);
}

void CFilterEdit_vst_kelta_keltb::setDistance(int dist)
{
    m_distance = static_cast<quint8>(dist);
    getCalcValue(kCalcDistance);
}

void CFilterEdit_vst_kelta_keltb::getCalcValue(CALCULATE_VALUE which)
{
    if (points.empty())
        return;
    // Distance is the horizontal axis of point 1; cutoff and resonance are the two axes of point
    // 0.
    int const index = which == kCalcDistance ? 1 : 0;
    if (!validPointIndex(index))
        return;
    GraphPoint& point = points[static_cast<size_t>(index)];
    CSimpleNotifier* notifier = which == kCalcResonance ? point.yNotifier : point.xNotifier;
    double value = 0;
    double minimum = 0;
    double maximum = 0;
    bool valid = false;
    if (notifier != nullptr && notifier->getInformation(value, minimum, maximum, valid)) {
        int& shown = which == kCalcResonance ? point.yValue : point.xValue;
        int& low = which == kCalcResonance ? point.yMin : point.xMin;
        int& high = which == kCalcResonance ? point.yMax : point.xMax;
        shown = static_cast<int>(value);
        low = static_cast<int>(minimum);
        high = static_cast<int>(maximum);
    }
    // Reached even if the axis has no notifier, as the curve input may have changed without it.
    updateErasePixmap();
    update();
}

void CFilterEdit_vst_kelta_keltb::polish()
{
    m_polished = true;
    m_gains.assign(static_cast<size_t>(width() + 1), 0);
    updateErasePixmap();
}

void CFilterEdit_vst_kelta_keltb::UpdatePoints(PointList& list)
{
    int const w = width();
    int const h = graphHeight();
    // Maps 0 to 255 onto 2 to w - 4, whatever range the point itself holds. With w = 261, value
    // 128 gives 255 * 128 / 255 + 2 = 130.
    auto xOf = [w](const GraphPoint& point) { return (w - 6) * point.xValue / 255 + 2; };
    if (m_type < 0 || m_type > kLpf12Bpf6 || list.empty())
        return;
    list[0].screenX = xOf(list[0]);
    // Resonance 0 sits on the middle line and 127 at y = 2. With h = 100, value 64 gives 50 + (-48
    // * 64) / 127 = 26.
    list[0].screenY = h / 2 + ((2 - h / 2) * list[0].yValue) / 127;
    if (isDualType(m_type) && list.size() > 1) {
        list[1].screenX = xOf(list[1]);
        list[1].screenY = h - 4;
    }
}

// The base calls this only when there are points, so a type without handles shows no curve.
void CFilterEdit_vst_kelta_keltb::DrawLines(QPainter& painter, PointList&)
{
    draw(painter);
}

void CFilterEdit_vst_kelta_keltb::draw(QPainter& painter)
{
    if (!m_polished)
        return;
    // The buffer follows the width: one gain a column and one more.
    m_gains.resize(static_cast<size_t>(width() + 1));
    // The pointer is taken after the resize, which may move the buffer.
    T_GAINGRAPH_AREA_J7R area;
    area.gains = m_gains.data();
    area.pointCount = static_cast<int>(m_gains.size());
    Calc_EQGain_J7R(&area, static_cast<EFilterType>(m_type), m_cutoff, m_resonance, m_distance);

    int const h = graphHeight();
    auto const middle = static_cast<qint16>(h / 2);
    QPolygon curve;
    for (int x = 0; x < area.pointCount; ++x) {
        // Converts 1/512 dB to pixels, with 120 dB over h - 1. With h = 121, a gain of 3072 (6 dB)
        // gives 6 pixels, so the curve is at y = 60 - 6 = 54.
        double const scaled = static_cast<double>(m_gains[static_cast<size_t>(x)]) * (h - 1) / 120.0 / 512.0;
        curve.append(QPoint(x, static_cast<qint16>(middle - static_cast<qint16>(std::trunc(scaled)))));
    }
    // The clip stays on the painter and also bounds the handles and value text drawn afterwards.
    painter.setClipRect(QRect(QPoint(0, 0), graphRect().size()));
    painter.drawPolyline(curve);
}

// Lists cutoff before resonance, horizontal axis first, although the address list holds them the
// other way round.
QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> CFilterEdit_vst_kelta_keltb::getAddressList()
{
    QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> list;
    int const index = addressListHandle();
    if (index < 0 || m_type < 0 || m_type > kLpf12Bpf6)
        return list;
    std::vector<int> wanted;
    if (index == 0)
        wanted = {kCalcFrequency, kCalcResonance};
    else if (index == 1 && isDualType(m_type))
        wanted = {kCalcDistance};
    for (int i : wanted) {
        if (i < notifiers.size())
            list.append(notifiers[i]);
    }
    return list;
}
