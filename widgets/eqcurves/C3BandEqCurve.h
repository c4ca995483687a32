#pragma once

#include "widgets/eqcurves/CEqCurve.h"
#include "widgets/eqcurves/EqNotifierList.h"

// The three-band part EQ curve: a low shelf, a peaking middle band with the
// EQ's one Q, a high shelf. The address list is the Q address, then a
// frequency and a gain address per band; Q values 0 to 31 select the rows.
#ifdef Q_MOC_RUN
class C3BandEqCurve : public CEqCurve
#else
class WIDGETS_EXPORT C3BandEqCurve_vst_kelta_keltb : public CEqCurve_vst_kelta_keltb
#endif
{
    Q_OBJECT

public:
    explicit C3BandEqCurve_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);

    QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> getAddressList() override;
    void polish() override;

public slots:
    // A second list replaces the notifiers of the first.
    void setNamedAddress(const QString& list) override { m_notifiers.parse(*this, list); setOwnAddress(list); }

protected:
    Notifier* getGainIndex(int band) override { return m_notifiers.gain(band, bandCount()); }
    Notifier* getFreqIndex(int band) override { return m_notifiers.frequency(band, bandCount()); }
    Notifier* getQIndex(int band) override { return band == 1 ? m_notifiers.q() : nullptr; }
    QList<Notifier*> getSimpleList() override { return m_notifiers.all(); }
    void setGain(unsigned char value, EQBand band) override { setRecordGain(value, band); }
    void setQ(unsigned char value, EQBand band) override;
    void setLinesColor() override;
    void setBandDefaultParameter() override;

private:
    EqCurves_vst_kelta_keltb::ChannelEqNotifiers m_notifiers;
};
using C3BandEqCurve = C3BandEqCurve_vst_kelta_keltb;
