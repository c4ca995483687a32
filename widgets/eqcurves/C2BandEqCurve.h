#pragma once

#include "widgets/eqcurves/CEqCurve.h"
#include "widgets/eqcurves/EqNotifierList.h"

// The two-band element EQ curve, shaped by the EQ type the page passes in:
// 0 a low and a high shelf, 1 one peaking band (band 0, with the Q), 2 to 4
// a fixed boost drawn as a line 16, 32 or 48 gain steps above the default,
// 5 flat; other types draw no curve. The address list is as the three-band
// curve's; band 0 may drag within a range of the page's own.
#ifdef Q_MOC_RUN
class C2BandEqCurve : public CEqCurve
#else
class WIDGETS_EXPORT C2BandEqCurve_vst_kelta_keltb : public CEqCurve_vst_kelta_keltb
#endif
{
    Q_OBJECT

public:
    explicit C2BandEqCurve_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);

    int getTypeParameter() const { return m_eqType; }
    void setType(unsigned char type);
    // Band 0's frequency range for drags and cursor frames; off sets 0 to 0.
    void setCustomMinMax(bool on, int minimum, int maximum);
    int getFreqMinParameter(int band) override;
    int getFreqMaxParameter(int band) override;
    QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> getAddressList() override;
    void polish() override;

public slots:
    // A second list replaces the notifiers of the first.
    void setNamedAddress(const QString& list) override { m_notifiers.parse(*this, list); setOwnAddress(list); }
    void setTypeParameter(int type);

protected:
    void drawBoostLine(QPainter& painter) override;
    bool isDrawEqLine() override { return m_eqType == 0 || m_eqType == 1 || m_eqType == 5; }
    bool isDrawHandle(int band) override;
    bool isSetTypeParameter() override;
    bool isSetQParameter(const QPoint& point) override;
    bool isQCursor() override;
    Notifier* getGainIndex(int band) override { return m_notifiers.gain(band, bandCount()); }
    Notifier* getFreqIndex(int band) override { return m_notifiers.frequency(band, bandCount()); }
    Notifier* getQIndex(int) override { return m_notifiers.q(); }
    QList<Notifier*> getSimpleList() override { return m_notifiers.all(); }
    void setGain(unsigned char value, EQBand band) override { setRecordGain(value, band); }
    void setQ(unsigned char value, EQBand band) override;
    void setLinesColor() override;
    void setBandDefaultParameter() override;

private:
    bool peakingBandActive() const { return activeBand() == 0 && m_eqType == 1; }

    EqCurves_vst_kelta_keltb::ChannelEqNotifiers m_notifiers;
    int m_eqType = 0;
    bool m_customRange = false;
    int m_customMaximum = 0;
    int m_customMinimum = 0;
};
using C2BandEqCurve = C2BandEqCurve_vst_kelta_keltb;
