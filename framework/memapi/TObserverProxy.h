#pragma once

#include "memapi_export.h"

#include <QEvent>
#include <QObject>

namespace MemAPI_vst_kelta_keltb {

// One per observed id, owned by the memory API's observer registry: its
// trigger signal fans a change out to every proxy of the id. The proxies'
// process slots are connected directly (pointer arguments are not queued),
// so an activation reaches them only on their own thread, the GUI thread.
class MEMAPI_EXPORT TObserverProxy : public QObject {
    Q_OBJECT
public:
    TObserverProxy() = default;

    // Emits trigger(data, 0, 0).
    virtual void activate(const quint8* data);

    // An event of type QEvent::User (a TObserverDataEvent) emits trigger with
    // a pointer to the low 16 bits of its data word; every other event is
    // answered false without the base class's handling.
    bool event(QEvent* e) override;

signals:
    void trigger(const quint8* pMsg, int operation, quint32 extra);
};

// The event an observer proxy answers: QEvent::User with a data word.
class MEMAPI_EXPORT TObserverDataEvent : public QEvent {
public:
    explicit TObserverDataEvent(quintptr data) : QEvent(QEvent::User), m_data(data) {}
    quintptr data() const { return m_data; }

private:
    quintptr m_data;
};

} // namespace MemAPI_vst_kelta_keltb
