#pragma once

#include "widgets/eqcurves/CEqCurve.h"

#include <QList>
#include <QString>

namespace EqCurves_vst_kelta_keltb {

using Notifier = CEqCurve_vst_kelta_keltb::Notifier;

// A notifier of the curve for one address: a child of the curve, reporting
// to its memapiChangeEvent slot.
Notifier* makeNotifier(CEqCurve_vst_kelta_keltb& curve, const QString& address);
// Deletes the notifiers that makeNotifier gave the curve.
void deleteNotifiers(CEqCurve_vst_kelta_keltb& curve);

// The notifiers of the part and element EQ curves: the list starts with the
// Q address, then a frequency and a gain address per band. Every part, an
// empty one too, gets a notifier; a band without both parts is dropped.
class WIDGETS_EXPORT ChannelEqNotifiers {
public:
    struct SINMPE_NOTIFIER {
        Notifier* frequency = nullptr;
        Notifier* gain = nullptr;
    };

    // Replaces the notifiers (and deletes the earlier ones).
    void parse(CEqCurve_vst_kelta_keltb& curve, const QString& list);
    Notifier* q() const { return m_q; }
    // Null outside 0 to bands - 1 and the parsed bands.
    Notifier* frequency(int band, int bands) const;
    Notifier* gain(int band, int bands) const;
    // The Q notifier (null too), then frequency and gain per band.
    QList<Notifier*> all() const;

private:
    Notifier* m_q = nullptr;
    QList<SINMPE_NOTIFIER> m_bands;
};

} // namespace EqCurves_vst_kelta_keltb
