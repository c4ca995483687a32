#pragma once

#include "framework/memapi/IMemAPI.h"
#include "framework/memapi/TMemProxyBasic.h"
#include "memapi_export.h"

#include <QList>
#include <QString>

class QDataStream;
class QMouseEvent;
class QWidget;

namespace MemAPI_vst_kelta_keltb {

// Binds one widget or notifier to one memory-API address. The address comes
// in two forms: the named address of the page's form and the numeric
// address (the TSingleAddress base) that a server assignment resolves it to.
// The proxy registers and unregisters itself as observer, shows and hides
// its widget as the assignment decides, and turns copy, paste and reset
// requests into process() calls.
//
// A concrete proxy derives from its Qt class and from this class, and
// implements process() (as a Qt slot) and connectMemAPI().
class MEMAPI_EXPORT TMemProxy_vst_kelta_keltb : public TMemProxyBasic, public IMemAPI::TSingleAddress {
public:
    // The short name inside every bound widget, so that the widget's cast by
    // name (qt_metacast("TMemProxy"), the base its moc declaration names)
    // answers this base.
    using TMemProxy = TMemProxy_vst_kelta_keltb;

    TMemProxy_vst_kelta_keltb();
    ~TMemProxy_vst_kelta_keltb() override;

    virtual TMemProxy_vst_kelta_keltb* realMemoryProxy(QMouseEvent*) { return this; }
    // Registers the proxy's observer id(s).
    virtual void connectMemAPI() = 0;
    // Unregisters when bound with a complete address; unbound in every case.
    virtual void disconnectMemAPI();
    virtual void copyParameters(QDataStream& stream, unsigned int extra);
    virtual void pasteParameters(const QDataStream& stream, unsigned int extra);
    virtual void reset2defaults(unsigned int extra);
    virtual void reset2AltDefaults(unsigned int extra);
    // The value, minimum and maximum of a complete address; false and the
    // outputs untouched otherwise.
    virtual bool getInformation(double& value, double& minimum, double& maximum, bool& valid);
    // Writes the value truncated toward zero; false for an incomplete address.
    virtual bool setInformation(const double& value);
    // The last step of a server assignment: a bound proxy shows its widget
    // and registers; an unbound one with a named address hides its widget.
    virtual void applyConnection(int serverIndex);
    // The last step of moving a bound proxy to another address it is bound
    // to (another part): it registers at the new address; its widget keeps
    // the visibility its page gave it.
    virtual void applyRepoint(int serverIndex);
    virtual bool disableAutoHide() const { return false; }
    virtual QString namedAddress() const { return m_namedAddress; }
    // Stores the text, disconnects and, with a memory API, parses it; the
    // numeric address is set by the next server assignment.
    virtual void setNamedAddress(const QString& address);
    virtual bool isUndoEnable() const { return m_undoEnable; }
    virtual void setUndoEnable(bool enable) { m_undoEnable = enable; }
    virtual int numDefaultKind() const { return m_numDefaultKind; }
    virtual void setNumDefaultKind(int kind) { m_numDefaultKind = kind; }
    virtual bool disabledUI() const { return m_disabledUI; }
    virtual void setDisabledUI(bool disabled) { m_disabledUI = disabled; }
    // The proxy's own address when bound with a complete address, else empty.
    virtual QList<IMemAPI::TSingleAddress*> getAddressList();

    // Disconnects, then sets element and param, and channel unless it is -1.
    void setMemAPIaddress(short element, short param, short channel);
    // Element, param and channel are all 0 or more.
    bool memAPIReady() const { return element >= 0 && param >= 0 && channel >= 0; }
    unsigned int observerIdOfAddress() const;
    // Applies the memory API's edit state to the widget when it answers 0.
    void setWidgetShowState(QWidget* widget);
    void showInformation();
    void hideInformation();

    IMemAPI::TCompleteAddress m_completeAddress;
    QString m_namedAddress;
    bool m_disabledUI = false;
    bool m_undoEnable = true;
    unsigned char m_silent = 0; // above 0: the proxy writes no value to the memory API
    int m_numDefaultKind = 1;
    bool m_informationShown = false;
};

} // namespace MemAPI_vst_kelta_keltb
