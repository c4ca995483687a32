#pragma once

#include "widgets/eqcurves/CEqCurve.h"

// The five-band master EQ curve. The address list holds four parts per band,
// gain, frequency, Q and shape (an empty part: no such parameter). Bands 0
// and 4 are shelves (low, high) while their shape is 0 and peaking bands
// otherwise, with a Q only then; bands 1 to 3 are peaking bands with a Q.
// Q parameter values 1 to 120 select the Q rows.
#ifdef Q_MOC_RUN
class CMasterEqCurve : public CEqCurve
#else
class WIDGETS_EXPORT CMasterEqCurve_vst_kelta_keltb : public CEqCurve_vst_kelta_keltb
#endif
{
    Q_OBJECT

public:
    struct SINMPE_NOTIFIER {
        Notifier* frequency = nullptr;
        Notifier* gain = nullptr;
        Notifier* q = nullptr;
        Notifier* shape = nullptr;
    };

    explicit CMasterEqCurve_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);

    Notifier* getShaIndex(int band);
    int getShaParameter(int band);
    void setShape(unsigned char shape, EQBand band);
    QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> getAddressList() override;
    void polish() override;

public slots:
    // A second list replaces the notifiers of the first.
    void setNamedAddress(const QString& list) override;

protected:
    bool isSetShaParameter(int band) override;
    bool isSetQParameter(const QPoint& point) override;
    bool isQCursor() override;
    Notifier* getGainIndex(int band) override;
    Notifier* getFreqIndex(int band) override;
    Notifier* getQIndex(int band) override;
    QList<Notifier*> getSimpleList() override;
    void setGain(unsigned char value, EQBand band) override;
    void setQ(unsigned char value, EQBand band) override;
    void setLinesColor() override;
    void setBandDefaultParameter() override;

private:
    const SINMPE_NOTIFIER* bandNotifiers(int band) const;
    bool isShelfEnd(int band) const { return band == 0 || band == kLastBand; }
    // A shelving end band with a shape other than 0 (a peaking band).
    bool endBandPeaks(int band);

    static constexpr int kLastBand = 4;
    QList<SINMPE_NOTIFIER> m_bands;
};
using CMasterEqCurve = CMasterEqCurve_vst_kelta_keltb;
