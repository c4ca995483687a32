/*
 * Turns the EQ type into band records, handles, cursors and addresses for a two-band curve. Type 0
 * uses both bands as shelves, type 1 uses band 0 alone as a peak with a Q, and types 2 to 4
 * replace the curve by a straight boost line. The methods that differ by type read m_eqType when
 * called, and the drawing, dragging and notifiers come from the base class and the header's
 * notifier list.
 */
#include "widgets/eqcurves/C2BandEqCurve.h"

#include "widgets/eqcurves/EqQConversion.h"
#include "widgets/eqmath/EqBandCalculators.h"

#include "framework/memapi/CSimpleNotifier.h"

#include <QPainter>

using namespace EqMath_vst_kelta_keltb;

C2BandEqCurve_vst_kelta_keltb::C2BandEqCurve_vst_kelta_keltb(QWidget* parent, const char* name)
    : CEqCurve_vst_kelta_keltb(parent, name)
{
}

// Stores the type and redraws, without touching the band records itself; setType does the reverse,
// updating the records without asking for a redraw.
void C2BandEqCurve_vst_kelta_keltb::setTypeParameter(int type)
{
    m_eqType = type;
    redraw();
}

void C2BandEqCurve_vst_kelta_keltb::setType(unsigned char type)
{
    m_eqType = type;
    isSetTypeParameter();
}

// Despite its name this writes: it fits the records to m_eqType and always returns true. Both
// bands are switched off first, so types other than 0 and 1 leave them off and a change from 0 to
// 1 cannot keep the high shelf alive. A missing record is skipped.
bool C2BandEqCurve_vst_kelta_keltb::isSetTypeParameter()
{
    SEqBand* low = bandRecord(0);
    SEqBand* high = bandRecord(1);
    for (SEqBand* record : {low, high}) {
        if (record != nullptr)
            record->enable = 0;
    }
    if (m_eqType == 1 && low != nullptr) {
        low->type = Peaking;
        low->enable = 1;
    } else if (m_eqType == 0) {
        for (auto [record, type] : {std::pair{low, LowShelf}, std::pair{high, HighShelf}}) {
            if (record != nullptr) {
                record->type = type;
                record->enable = 1;
            }
        }
    }
    return true;
}

void C2BandEqCurve_vst_kelta_keltb::setCustomMinMax(bool on, int minimum, int maximum)
{
    m_customRange = on;
    m_customMinimum = on ? minimum : 0;
    m_customMaximum = on ? maximum : 0;
}

int C2BandEqCurve_vst_kelta_keltb::getFreqMinParameter(int band)
{
    // Band 1 keeps the base range even while the custom one is on.
    return m_customRange && band == 0 ? m_customMinimum : CEqCurve_vst_kelta_keltb::getFreqMinParameter(band);
}

int C2BandEqCurve_vst_kelta_keltb::getFreqMaxParameter(int band)
{
    return m_customRange && band == 0 ? m_customMaximum : CEqCurve_vst_kelta_keltb::getFreqMaxParameter(band);
}

bool C2BandEqCurve_vst_kelta_keltb::isDrawHandle(int band)
{
    if (eqData() == nullptr || band >= bandCount())
        return false;
    // With two bands, type 1 gives a handle to band 0 only, since the last band is off.
    return m_eqType == 0 || (m_eqType == 1 && band != bandCount() - 1);
}

void C2BandEqCurve_vst_kelta_keltb::drawBoostLine(QPainter& painter)
{
    // For a default gain of 64, type 3 draws its line at 64 + 32 = 96. Types without a boost
    // return below before the painter is touched.
    int const boost = m_eqType == 2 ? 16 : m_eqType == 3 ? 32 : m_eqType == 4 ? 48 : 0;
    int const level = getGainDefaultParameter(0) + boost;
    if (boost == 0 || level <= 0)
        return;
    painter.setPen(onColours().isEmpty() ? QColor() : onColours().last());
    if (eqData() == nullptr)
        return;
    int const y = GainMemToYPos(level, 0);
    QRect const area = graphArea();
    painter.drawLine(area.left() + 1, y, area.left() + 1 + (area.right() + 1 - area.left()), y);
}

bool C2BandEqCurve_vst_kelta_keltb::isSetQParameter(const QPoint& point)
{
    if (!peakingBandActive())
        return false;
    // Only band 0 has a Q to drag; the result tells the caller whether the point was used.
    setQParameter(0, valueFromPoint(point));
    return true;
}

bool C2BandEqCurve_vst_kelta_keltb::isQCursor()
{
    if (peakingBandActive())
        return true;
    // A refusal also resets the cursor to the arrow, so asking is not free of side effects.
    setArrowCursor();
    return false;
}

void C2BandEqCurve_vst_kelta_keltb::setQ(unsigned char value, EQBand band)
{
    // The record holds an index derived from the parameter's value, not the value itself.
    if (SEqBand* record = bandRecord(band))
        record->q = std::uint8_t(EqCurves_vst_kelta_keltb::channelEqQIndex(value));
}

QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> C2BandEqCurve_vst_kelta_keltb::getAddressList()
{
    int const band = activeBand();
    if (!memApiUsable() || band < 0 || bandCount() == 0 || m_eqType > 1)
        return {};
    QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> list;
    // The order is part of the result: frequency, gain, then the Q in type 1. Notifiers that are
    // not set are left out, so the list may be shorter.
    for (Notifier* n : {getFreqIndex(band), getGainIndex(band)}) {
        if (n != nullptr)
            list.append(n);
    }
    if (m_eqType == 1 && getQIndex(band) != nullptr)
        list.append(getQIndex(band));
    return list;
}

void C2BandEqCurve_vst_kelta_keltb::setBandDefaultParameter()
{
    int const band = activeBand();
    if (band < 0 || band > 1)
        return;
    // getQIndex ignores the band, so resetting either band also resets the shared Q.
    for (Notifier* n : {getGainIndex(band), getFreqIndex(band), getQIndex(band)})
        setDefaultParameter(n);
}

void C2BandEqCurve_vst_kelta_keltb::setLinesColor()
{
    // The last on colour, white, is the one drawBoostLine picks, so a colour appended here would
    // change the boost line.
    setOnColorList({QColor(255, 0, 0), QColor(204, 0, 255), QColor(255, 255, 255)});
    setOffColorList({QColor(120, 8, 10), QColor(107, 7, 137)});
}

void C2BandEqCurve_vst_kelta_keltb::polish()
{
    // The base goes first and polishEx last, so the latter finds the shelf types in place. They
    // are set whatever m_eqType is, and enable is left alone.
    CEqCurve_vst_kelta_keltb::polish();
    if (SEqBand* low = bandRecord(0))
        low->type = LowShelf;
    if (SEqBand* high = bandRecord(1))
        high->type = HighShelf;
    polishEx();
}
