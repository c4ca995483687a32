#pragma once

#include "framework/memapi/TMemProxy.h"
#include "memapi_export.h"

#include <QObject>
#include <QString>

namespace MemAPI_vst_kelta_keltb {

class CSimpleNotifier_vst_kelta_keltb;
using CSimpleNotifier = CSimpleNotifier_vst_kelta_keltb;

// An invisible proxy bound to one address: model changes become the signal
// valueChanged (and valueChangedObj), setValue writes the model. Receivers
// hear every change of the value and, with alwaysUpdate, every notification.
// process() may be called on any thread (off the GUI thread it posts itself
// there); setValue() and the reads act on the GUI thread only.
class MEMAPI_EXPORT CSimpleNotifier_vst_kelta_keltb : public QObject, public TMemProxy {
    Q_OBJECT
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)
    Q_PROPERTY(bool alwaysUpdate READ alwaysUpdate WRITE setAlwaysUpdate)
public:
    static constexpr int NoValue = static_cast<int>(0xDEADBEEF);

    CSimpleNotifier_vst_kelta_keltb(QObject* parent, const char* name);

    // Makes (or takes) a notifier, connects its signal to the receiver's slot
    // (Qt's encoded slot text: valueChangedObj when the text names
    // CSimpleNotifier, else valueChanged), sets the named address and, for a
    // server index of 0 or more, binds it at once. The receiver defaults to
    // the notifier's parent.
    static CSimpleNotifier* Create(IMemAPI& memapi, QObject* receiver, const QString& namedAddress, int serverIndex,
                                   const char* slot, CSimpleNotifier* notifier = nullptr, void* userData = nullptr);
    // The same for a numeric address.
    static CSimpleNotifier* Create(IMemAPI& memapi, QObject* receiver, const IMemAPI::TSingleAddress* address,
                                   int serverIndex, const char* slot, CSimpleNotifier* notifier = nullptr,
                                   void* userData = nullptr);

    void connectMemAPI() override;
    QString namedAddress() const override { return TMemProxy::namedAddress(); }
    bool isUndoEnable() const override { return TMemProxy::isUndoEnable(); }
    int numDefaultKind() const override { return TMemProxy::numDefaultKind(); }
    virtual int getValue() const;
    virtual void triggerValueChanged();
    virtual int clipWithinRange(int v) const { return v; }
    virtual bool inActiveMode() const { return true; }

    bool alwaysUpdate() const { return m_alwaysUpdate; }
    void* userData() const { return m_userData; }
    // True when the memory API reports another edit state than last seen.
    bool visibilityChanged();

public slots:
    void process(const quint8* rawData, int operation, quint32 extra) override;
    void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
    void setUndoEnable(bool enable) override { TMemProxy::setUndoEnable(enable); }
    void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
    void setAlwaysUpdate(bool always) { m_alwaysUpdate = always; }
    virtual void setValue(int v);

signals:
    void valueChanged(int value);
    void valueChangedObj(int value, CSimpleNotifier* notifier);

protected:
    // Registers the observer id of every channel from channel + count - 1 down to channel.
    void registerChannels(int count);
    // Unregisters the same ids when bound; unbound in every case.
    void unregisterChannels(int count);

    bool m_enabledSeen = true;
    bool m_visibleSeen = true;
    mutable int m_value = NoValue;
    void* m_userData = nullptr;
    bool m_alwaysUpdate = false;

private:
    // Steps 1 to 3 of Create: the notifier and its receiver, or null receiver.
    static QObject* prepare(QObject* receiver, CSimpleNotifier*& notifier);
    void connectTo(QObject* receiver, const char* slot);
};

} // namespace MemAPI_vst_kelta_keltb
