/*
 * Turns a list of parameter notifiers into envelope handles, places them on screen and draws the
 * lines between them. readyGraph clears the handles and lets the builder for the current type pick
 * its notifiers by position. On a paint, UpdatePoints lays the handles out from left to right and
 * DrawLines then joins them at those positions. The builders, UpdatePoints, DrawLines and
 * getAddressList rely on the same handle numbers, so a change to the handle order in one has to be
 * made in the others.
 */
#include "widgets/graphs/CEnvelopeEdit.h"

#include <QPainter>

using MemAPI_vst_kelta_keltb::CSimpleNotifier;

CEnvelopeEdit_vst_kelta_keltb::CEnvelopeEdit_vst_kelta_keltb(QWidget* parent, const char* name)
    : CGraphEdit_vst_kelta_keltb(parent, name)
{
}

CEnvelopeEdit_vst_kelta_keltb::~CEnvelopeEdit_vst_kelta_keltb() = default;

void CEnvelopeEdit_vst_kelta_keltb::setEnvelopeType(EnvType type)
{
    if (m_kindNotifier != nullptr && (type == kAmplitudeEnv || type == kAmplitudeHalfDamperEnv)) {
        // A switch not read yet counts as off.
        int const value = m_kindNotifier->getValue();
        // Going through the slot rebuilds the handles only if the kind differs from the current
        // one. Asking for type 2 while the switch is off gives type 1.
        setAmplituedKind(value != CSimpleNotifier::NoValue ? value : 0);
        return;
    }
    m_type = type;
    readyGraph();
}

void CEnvelopeEdit_vst_kelta_keltb::setAmplituedKind(int halfDamper)
{
    EnvType const kind = halfDamper != 0 ? kAmplitudeHalfDamperEnv : kAmplitudeEnv;
    if (m_type == kind)
        return;
    m_type = kind;
    readyGraph();
}

// The type decides how the list is read, so an amplitude type must be set before the address;
// under another type the last address stays an ordinary notifier. With "a;b;c" in an amplitude
// type, c goes to the switch and the base gets "a;b".
void CEnvelopeEdit_vst_kelta_keltb::setNamedAddress(const QString& list)
{
    if (!isAmplitude()) {
        CGraphEdit_vst_kelta_keltb::setNamedAddress(list);
        return;
    }
    QStringList parts = list.split(QLatin1Char(';'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    m_kindNotifier = std::make_unique<CSimpleNotifier>(this, nullptr);
    // Connected before the address is set, so a value signalled during the binding already reaches
    // the slot.
    connect(m_kindNotifier.get(), &CSimpleNotifier::valueChanged, this,
            &CEnvelopeEdit_vst_kelta_keltb::setAmplituedKind);
    m_kindNotifier->setNamedAddress(parts.last());
    m_kindNotifier->setAlwaysUpdate(true);
    parts.removeLast();
    CGraphEdit_vst_kelta_keltb::setNamedAddress(parts.join(QLatin1Char(';')));
}

void CEnvelopeEdit_vst_kelta_keltb::readyGraph()
{
    ClearPoints();
    switch (m_type) {
    case kPitchEnv:
    case kFilterEnv:
        buildPitchFilter();
        break;
    case kAmplitudeEnv:
    case kAmplitudeHalfDamperEnv:
        buildAmplitude();
        break;
    case kDrumAmplitudeEnv:
        buildDrum();
        break;
    }
}

// Even positions are times and odd ones levels; a point is added when its level arrives, so a time
// left over at the end gets no handle.
void CEnvelopeEdit_vst_kelta_keltb::buildPitchFilter()
{
    const auto list = getSimpleNotifireList();
    GraphPoint point;
    for (int k = 0; k < list.size(); ++k) {
        if (k % 2 == 0) {
            point.xNotifier = list[k];
        } else {
            point.yNotifier = list[k];
            AddPoint(point);
            point = GraphPoint();
        }
    }
    connectMemAPI();
}

// With nine notifiers, 0 becomes handle 0 (level only), the pairs 1-2, 3-4 and 5-6 become handles
// 1 to 3, and 7 becomes handle 4 (time only). Notifier 8 is left out of the loop and gets handle 5
// in type 2 alone.
void CEnvelopeEdit_vst_kelta_keltb::buildAmplitude()
{
    const auto list = getSimpleNotifireList();
    int const n = static_cast<int>(list.size());
    GraphPoint point;
    for (int k = 0; k <= n - 2; ++k) {
        if (k % 2 == 0) {
            point.yNotifier = list[k];
            AddPoint(point);
        } else {
            point.xNotifier = list[k];
            if (k == n - 2) {
                point.yNotifier = nullptr;
                AddPoint(point);
            }
        }
    }
    if (m_type == kAmplitudeHalfDamperEnv && !list.isEmpty()) {
        GraphPoint sustain;
        sustain.xNotifier = list.last();
        AddPoint(sustain);
    }
    connectMemAPI();
}

// Notifiers 0 and 2 get no handle. A list shorter than six leaves the graph without points, as
// readyGraph has already cleared them.
void CEnvelopeEdit_vst_kelta_keltb::buildDrum()
{
    const auto list = getSimpleNotifireList();
    if (list.size() < 6)
        return;
    GraphPoint attack;
    attack.xNotifier = list[1];
    GraphPoint decay1;
    decay1.xNotifier = list[3];
    decay1.yNotifier = list[4];
    GraphPoint decay2;
    decay2.xNotifier = list[5];
    for (const auto& point : {attack, decay1, decay2})
        AddPoint(point);
    connectMemAPI();
}

void CEnvelopeEdit_vst_kelta_keltb::UpdatePoints(PointList& list)
{
    int const h = graphHeight();
    int const segment = m_type == kPitchEnv || m_type == kFilterEnv ? 50 : 62;
    // The x position that the next segment is measured from; it starts two pixels inside the left
    // edge.
    int r = 2;
    for (size_t i = 0; i < list.size(); ++i) {
        GraphPoint& point = list[i];
        point.screenX = r + scaleXPos(point, 0, segment);
        // The lowest level lands on h - 4 and the highest on 2. With h = 100 and a range of 0 to
        // 127, level 64 gives 96 + (-94 * 64) / 127 = 49. An empty range goes to the bottom line,
        // which also avoids a division by zero.
        point.screenY = point.yMax == point.yMin
                            ? h - 4
                            : (h - 4) + ((6 - h) * (point.yValue - point.yMin)) / (point.yMax - point.yMin);
        if (m_type == kDrumAmplitudeEnv && i == 0)
            point.screenY = 2;
        if (m_type == kDrumAmplitudeEnv && i == 2)
            point.screenY = h - 4;
        if (isAmplitude() && i == 0)
            point.screenX = 2;
        if (m_type == kAmplitudeHalfDamperEnv && i == 4)
            point.screenY = h - 4;
        // Handles 4 and 5 of type 2 both start at the end of the sustain segment. With handle 3 at
        // x = 100, each is measured from 145, not one from the other.
        if (i == 3)
            r = point.screenX + sustainWidth;
        else if (!(m_type == kAmplitudeHalfDamperEnv && i == 4))
            r = point.screenX;
        else
            r = list[3].screenX + sustainWidth;
    }
}

void CEnvelopeEdit_vst_kelta_keltb::DrawLines(QPainter& painter, PointList& list)
{
    if (list.empty())
        return;
    int const h = graphHeight();
    auto at = [&](size_t i) { return QPoint(list[i].screenX, list[i].screenY); };
    // The drum envelope rises from this bottom left corner; the other types move the start to or
    // level with handle 0.
    QPoint current(2, h - 4);
    size_t first = 0;
    if (isAmplitude()) {
        current = at(0);
        first = 1;
    } else if (m_type == kPitchEnv || m_type == kFilterEnv) {
        current.setY(at(0).y());
    }

    if (m_type == kAmplitudeHalfDamperEnv) {
        // With fewer than six handles the three corners stay at the origin, so the polygon has no
        // area.
        QPolygon triangle(3);
        if (list.size() >= 6)
            triangle = QPolygon({at(3) + QPoint(sustainWidth, 0), at(4), at(5)});
        QColor fill = isEditable() ? lineColor() : QColor(128, 128, 128);
        if (isEditable())
            fill.setAlpha(m_alpha);
        // The outline is switched off for the fill, so the line pen has to be kept and put back
        // for the segments below.
        QPen const pen = painter.pen();
        painter.setBrush(fill);
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(triangle, Qt::OddEvenFill);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
    }

    bool stopped = false;
    for (size_t i = first; i < list.size(); ++i) {
        // A last handle at its longest time counts as no decay: its falling line is left out and a
        // level line from the handle before it runs to the right edge.
        if (m_type == kDrumAmplitudeEnv && i == 2 && list.back().xValue == list.back().xMax) {
            stopped = true;
            break;
        }
        painter.drawLine(current, at(i));
        current = at(i);
        if (i == 3) {
            QPoint const sustainEnd = at(3) + QPoint(sustainWidth, 0);
            painter.drawLine(at(3), sustainEnd);
            current = sustainEnd;
        }
        // Goes back to the sustain end, so the line to handle 5 does not start at the release
        // handle.
        if (m_type == kAmplitudeHalfDamperEnv && i == 4 && list.size() > 3)
            current = at(3) + QPoint(sustainWidth, 0);
    }

    if (m_type == kPitchEnv || m_type == kFilterEnv)
        painter.drawLine(at(list.size() - 1), QPoint(width(), at(list.size() - 1).y()));
    else if (stopped && list.size() >= 2)
        painter.drawLine(at(list.size() - 2), QPoint(width(), at(list.size() - 2).y()));
}

// Mirrors the builders' positions: amplitude handle 2 gives notifiers 3 and 4, handle 4 gives 7.
// The two addresses of a pair are listed together or not at all, and the list is empty when no
// handle is hovered or pressed.
QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> CEnvelopeEdit_vst_kelta_keltb::getAddressList()
{
    QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> list;
    int const i = addressListHandle();
    if (i < 0)
        return list;
    int const count = static_cast<int>(notifiers.size());
    auto add = [&](int index, int needed) {
        if (needed <= count)
            list.append(notifiers[index]);
    };
    switch (m_type) {
    case kPitchEnv:
    case kFilterEnv:
        if (2 * i + 1 < count) {
            add(2 * i, count);
            add(2 * i + 1, count);
        }
        break;
    case kAmplitudeEnv:
    case kAmplitudeHalfDamperEnv:
        if (i == 0) {
            add(0, 1);
        } else if (i <= 3) {
            if (2 * i < count) {
                add(2 * i - 1, count);
                add(2 * i, count);
            }
        } else {
            add(i + 3, i + 4);
        }
        break;
    case kDrumAmplitudeEnv:
        if (i == 0) {
            add(1, 2);
        } else if (i == 1) {
            add(3, 5);
            add(4, 5);
        } else {
            add(5, 6);
        }
        break;
    }
    return list;
}
