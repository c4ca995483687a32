/*
 * Creates the notifiers that link a curve to its parameter addresses, and finds them again for
 * deletion by a shared object name. ChannelEqNotifiers keeps plain pointers to them by band, while
 * the curve owns them as its children.
 */
#include "widgets/eqcurves/EqNotifierList.h"

#include "framework/memapi/CSimpleNotifier.h"

namespace EqCurves_vst_kelta_keltb {

namespace {

constexpr char kEqNotifierName[] = "eqCurveNotifier";

} // namespace

Notifier* makeNotifier(CEqCurve_vst_kelta_keltb& curve, const QString& address)
{
    auto* notifier = new Notifier(&curve, kEqNotifierName);
    notifier->setObjectName(QLatin1String(kEqNotifierName));
    // Connecting before the address is set means that a change signalled during setNamedAddress
    // already reaches the curve.
    QObject::connect(notifier, &Notifier::valueChanged, &curve, &CEqCurve_vst_kelta_keltb::memapiChangeEvent);
    notifier->setNamedAddress(address);
    return notifier;
}

void deleteNotifiers(CEqCurve_vst_kelta_keltb& curve)
{
    // The name spares other notifiers among the curve's children. Pointers held elsewhere dangle
    // afterwards, so callers must drop theirs.
    qDeleteAll(curve.findChildren<Notifier*>(QLatin1String(kEqNotifierName), Qt::FindDirectChildrenOnly));
}

void ChannelEqNotifiers::parse(CEqCurve_vst_kelta_keltb& curve, const QString& list)
{
    deleteNotifiers(curve);
    m_bands.clear();
    QStringList const parts = list.split(QLatin1Char(';'));
    // Splitting an empty list still yields one empty part, so first() is valid.
    m_q = makeNotifier(curve, parts.first());
    for (qsizetype first = 1; first + 1 < parts.size(); first += 2)
        m_bands.append(SINMPE_NOTIFIER{makeNotifier(curve, parts[first]), makeNotifier(curve, parts[first + 1])});
}

Notifier* ChannelEqNotifiers::frequency(int band, int bands) const
{
    return band >= 0 && band < bands && band < m_bands.size() ? m_bands[band].frequency : nullptr;
}

Notifier* ChannelEqNotifiers::gain(int band, int bands) const
{
    return band >= 0 && band < bands && band < m_bands.size() ? m_bands[band].gain : nullptr;
}

QList<Notifier*> ChannelEqNotifiers::all() const
{
    QList<Notifier*> list{m_q};
    for (const SINMPE_NOTIFIER& band : m_bands)
        list << band.frequency << band.gain;
    return list;
}

} // namespace EqCurves_vst_kelta_keltb
