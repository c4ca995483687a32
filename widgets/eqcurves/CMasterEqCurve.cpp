/*
 * Parses a semicolon list into notifiers, four per band, and turns their values into the band
 * records the curve is drawn from. setNamedAddress fills m_bands, and every per-band getter then
 * goes through bandNotifiers, so they return null until a list is set. Setters write to whatever
 * record bandRecord returns and do nothing without one. The shape parameter of an end band decides
 * whether that band has a Q, so the Q drag, the Q cursor and the address list all ask endBandPeaks
 * first.
 */
#include "widgets/eqcurves/CMasterEqCurve.h"

#include "widgets/eqcurves/EqNotifierList.h"
#include "widgets/eqcurves/EqQConversion.h"
#include "widgets/eqmath/EqBandCalculators.h"

#include "framework/memapi/CSimpleNotifier.h"

using namespace EqMath_vst_kelta_keltb;

CMasterEqCurve_vst_kelta_keltb::CMasterEqCurve_vst_kelta_keltb(QWidget* parent, const char* name)
    : CEqCurve_vst_kelta_keltb(parent, name)
{
}

void CMasterEqCurve_vst_kelta_keltb::setNamedAddress(const QString& list)
{
    // The pointers in m_bands dangle once the notifiers are deleted, so the two steps belong
    // together and come before any new notifier is made.
    EqCurves_vst_kelta_keltb::deleteNotifiers(*this);
    m_bands.clear();
    QStringList const parts = list.split(QLatin1Char(';'));
    auto make = [this](const QString& part) {
        return part.isEmpty() ? nullptr : EqCurves_vst_kelta_keltb::makeNotifier(*this, part);
    };
    // The list puts gain before frequency while the struct starts with frequency, hence the
    // swapped indices. An incomplete last group is dropped: 20 parts give five bands, 19 give
    // four.
    for (qsizetype first = 0; first + 3 < parts.size(); first += 4)
        m_bands.append(SINMPE_NOTIFIER{make(parts[first + 1]), make(parts[first]), make(parts[first + 2]),
                                       make(parts[first + 3])});
    setOwnAddress(list);
}

const CMasterEqCurve_vst_kelta_keltb::SINMPE_NOTIFIER* CMasterEqCurve_vst_kelta_keltb::bandNotifiers(int band) const
{
    // The band count and the parsed list are set independently, so both limit the index. The
    // returned pointer is good only until m_bands changes.
    return band >= 0 && band < bandCount() && band < m_bands.size() ? &m_bands[band] : nullptr;
}

CEqCurve_vst_kelta_keltb::Notifier* CMasterEqCurve_vst_kelta_keltb::getGainIndex(int band)
{
    const SINMPE_NOTIFIER* n = bandNotifiers(band);
    return n != nullptr ? n->gain : nullptr;
}

CEqCurve_vst_kelta_keltb::Notifier* CMasterEqCurve_vst_kelta_keltb::getFreqIndex(int band)
{
    const SINMPE_NOTIFIER* n = bandNotifiers(band);
    return n != nullptr ? n->frequency : nullptr;
}

CEqCurve_vst_kelta_keltb::Notifier* CMasterEqCurve_vst_kelta_keltb::getQIndex(int band)
{
    const SINMPE_NOTIFIER* n = bandNotifiers(band);
    return n != nullptr ? n->q : nullptr;
}

CEqCurve_vst_kelta_keltb::Notifier* CMasterEqCurve_vst_kelta_keltb::getShaIndex(int band)
{
    const SINMPE_NOTIFIER* n = bandNotifiers(band);
    // A shape address given for a middle band still gets its notifier and appears in
    // getSimpleList, but it is hidden here and so never affects the band's type.
    return n != nullptr && isShelfEnd(band) ? n->shape : nullptr;
}

int CMasterEqCurve_vst_kelta_keltb::getShaParameter(int band)
{
    return readParameter(getShaIndex(band));
}

QList<CEqCurve_vst_kelta_keltb::Notifier*> CMasterEqCurve_vst_kelta_keltb::getSimpleList()
{
    QList<Notifier*> list;
    for (const SINMPE_NOTIFIER& band : m_bands) {
        for (Notifier* n : {band.gain, band.frequency, band.q, band.shape}) {
            if (n != nullptr)
                list.append(n);
        }
    }
    return list;
}

void CMasterEqCurve_vst_kelta_keltb::setGain(unsigned char value, EQBand band)
{
    setRecordGain(value, band);
}

void CMasterEqCurve_vst_kelta_keltb::setQ(unsigned char value, EQBand band)
{
    // The record holds a row index rather than the parameter value: 40 is stored as 32, 120 as 42.
    if (SEqBand* record = bandRecord(band))
        record->q = std::uint8_t(EqCurves_vst_kelta_keltb::masterEqQIndex(value));
}

void CMasterEqCurve_vst_kelta_keltb::setShape(unsigned char shape, EQBand band)
{
    SEqBand* record = bandRecord(band);
    if (record == nullptr || shape > 1 || !isShelfEnd(band))
        return;
    // Shape 1 makes either end band peaking, while shape 0 gives band 0 the low shelf and band 4
    // the high shelf. Values above 1 have already returned, leaving the type as it was.
    record->type = shape != 0 ? Peaking : band == 0 ? LowShelf : HighShelf;
}

bool CMasterEqCurve_vst_kelta_keltb::isSetShaParameter(int band)
{
    if (bandRecord(band) == nullptr || !isShelfEnd(band))
        return false;
    setShape(static_cast<unsigned char>(getShaParameter(band)), band);
    return true;
}

bool CMasterEqCurve_vst_kelta_keltb::endBandPeaks(int band)
{
    // An end band without a shape notifier counts as a shelf, whatever readParameter would give
    // for it.
    return getShaIndex(band) != nullptr && getShaParameter(band) != 0;
}

bool CMasterEqCurve_vst_kelta_keltb::isSetQParameter(const QPoint& point)
{
    int const band = activeBand();
    if (eqData() == nullptr || (isShelfEnd(band) && !endBandPeaks(band)))
        return false;
    setQParameter(band, valueFromPoint(point));
    return true;
}

bool CMasterEqCurve_vst_kelta_keltb::isQCursor()
{
    int const band = activeBand();
    if (eqData() == nullptr || !isShelfEnd(band) || endBandPeaks(band))
        return true;
    setArrowCursor();
    return false;
}

QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> CMasterEqCurve_vst_kelta_keltb::getAddressList()
{
    int const band = activeBand();
    if (!memApiUsable() || band < 0 || bandCount() == 0)
        return {};
    QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> list;
    // Frequency goes before gain, and Q comes last and only while the band's present shape uses
    // it.
    for (Notifier* n : {getFreqIndex(band), getGainIndex(band)}) {
        if (n != nullptr)
            list.append(n);
    }
    if (getQIndex(band) != nullptr && (!isShelfEnd(band) || endBandPeaks(band)))
        list.append(getQIndex(band));
    return list;
}

void CMasterEqCurve_vst_kelta_keltb::setBandDefaultParameter()
{
    int const band = activeBand();
    if (band < 0 || band > kLastBand)
        return;
    // Some entries can be null, such as the shape of a middle band, and are passed on as they are.
    for (Notifier* n : {getGainIndex(band), getFreqIndex(band), getQIndex(band), getShaIndex(band)})
        setDefaultParameter(n);
}

void CMasterEqCurve_vst_kelta_keltb::setLinesColor()
{
    setOnColorList({QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0), QColor(0, 255, 255),
                    QColor(204, 0, 255), QColor(255, 255, 255)});
    setOffColorList({QColor(120, 8, 10), QColor(107, 110, 10), QColor(5, 110, 11), QColor(5, 110, 113),
                     QColor(107, 7, 137)});
}

void CMasterEqCurve_vst_kelta_keltb::polish()
{
    CEqCurve_vst_kelta_keltb::polish();
    polishEx();
}
