/*
 * Fits the shared curve widget to a three-band EQ, deciding which parameters belong to the active
 * band and which types and colours the bands get. The base class calls setLinesColor() while
 * polishing, setQ() for every band in a repaint and setBandDefaultParameter() when a reset finds
 * an active band.
 */
#include "widgets/eqcurves/C3BandEqCurve.h"

#include "widgets/eqcurves/EqQConversion.h"
#include "widgets/eqmath/EqBandCalculators.h"

#include "framework/memapi/CSimpleNotifier.h"

using namespace EqMath_vst_kelta_keltb;

C3BandEqCurve_vst_kelta_keltb::C3BandEqCurve_vst_kelta_keltb(QWidget* parent, const char* name)
    : CEqCurve_vst_kelta_keltb(parent, name)
{
}

void C3BandEqCurve_vst_kelta_keltb::setQ(unsigned char value, EQBand band)
{
    if (SEqBand* record = bandRecord(band))
        record->q = std::uint8_t(EqCurves_vst_kelta_keltb::channelEqQIndex(value));
}

QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> C3BandEqCurve_vst_kelta_keltb::getAddressList()
{
    int const band = activeBand();
    if (!memApiUsable() || band < 0 || bandCount() == 0)
        return {};
    QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> list;
    if (getFreqIndex(band) != nullptr && getGainIndex(band) != nullptr)
        list.append({getFreqIndex(band), getGainIndex(band)});
    if (band == 1 && getQIndex(band) != nullptr)
        list.append(getQIndex(band));
    return list;
}

void C3BandEqCurve_vst_kelta_keltb::setBandDefaultParameter()
{
    int const band = activeBand();
    if (band < 0 || band > 2)
        return;
    for (Notifier* n : {getGainIndex(band), getFreqIndex(band), getQIndex(band)})
        setDefaultParameter(n);
}

void C3BandEqCurve_vst_kelta_keltb::setLinesColor()
{
    // Both lists go by band; the fourth on colour, white, is the last entry and therefore colours
    // the summed curve.
    setOnColorList({QColor(255, 0, 0), QColor(0, 255, 0), QColor(204, 0, 255), QColor(255, 255, 255)});
    setOffColorList({QColor(120, 8, 10), QColor(5, 110, 11), QColor(107, 7, 137)});
}

void C3BandEqCurve_vst_kelta_keltb::polish()
{
    // The base polish builds fresh band records, so the shelf types must be written after it or
    // they would be lost.
    CEqCurve_vst_kelta_keltb::polish();
    if (SEqBand* low = bandRecord(0))
        low->type = LowShelf;
    if (SEqBand* high = bandRecord(2))
        high->type = HighShelf;
    polishEx();
}
