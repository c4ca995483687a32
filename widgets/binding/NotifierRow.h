#pragma once

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/IMemAPI.h"

#include "widgets_export.h"

#include <QList>
#include <QPointer>
#include <QString>

class QDataStream;

namespace Widgets_vst_kelta_keltb {

// A widget bound to a row of parameters: one notifier per part of a
// ";"-separated address list (item i of the widget bound to part i), each a
// child of the widget that tells it of every change. Binding a new list
// deletes the earlier notifiers, so none stays registered or signalling for
// an address the widget no longer shows; the row's own end deletes them
// too, before the widget's. The widget decides how many of the
// notifiers it uses (limit: its bars, buttons...). GUI thread only.
class WIDGETS_EXPORT NotifierRow {
public:
    using Notifier = MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;

    NotifierRow() = default;
    // The notifiers go with the row, before the widget they belong to.
    ~NotifierRow() { clear(); }
    NotifierRow(const NotifierRow&) = delete;
    NotifierRow& operator=(const NotifierRow&) = delete;

    // Replaces the notifiers with one per part of list, each connected to
    // owner's changed (a slot or callable); returns the first part.
    template <class Owner, class Changed> QString bind(Owner* owner, const QString& list, Changed changed)
    {
        clear();
        const QStringList parts = list.split(QLatin1Char(';'));
        for (const QString& part : parts) {
            auto* notifier = new Notifier(owner, nullptr);
            QObject::connect(notifier, &Notifier::valueChanged, owner, changed);
            notifier->setNamedAddress(part);
            notifier->setAlwaysUpdate(true);
            m_notifiers.append(notifier);
        }
        return parts.first();
    }

    int size() const { return int(m_notifiers.size()); }
    // Notifier index when index is below limit and the notifier is bound to
    // a memory API that is ready; null otherwise.
    Notifier* ready(int index, int limit) const;

    // Each ready notifier below limit registered with (or unregistered from)
    // memapi as observed by proxy.
    void registerObservers(MemAPI_vst_kelta_keltb::IMemAPI& memapi,
                           MemAPI_vst_kelta_keltb::TMemProxyBasic* proxy, int limit) const;
    void unregisterObservers(MemAPI_vst_kelta_keltb::IMemAPI& memapi,
                             MemAPI_vst_kelta_keltb::TMemProxyBasic* proxy, int limit) const;
    // A copy record per ready notifier below limit, with the value memapi holds.
    void writeCopyRecords(MemAPI_vst_kelta_keltb::IMemAPI& memapi, QDataStream& stream, int limit) const;

private:
    void clear();

    QList<QPointer<Notifier>> m_notifiers;
};

} // namespace Widgets_vst_kelta_keltb
