#pragma once

#include "framework/memapi/TMemProxy.h"
#include "memapi_export.h"

#include <QObject>
#include <QString>

#include <atomic>

namespace MemAPI_vst_kelta_keltb {

// Mirrors a name into a line edit. A name lies in consecutive parameters of
// one element and channel from the address's param on, four 8-bit
// characters per 32-bit value, the first in the most significant byte: one
// parameter for a short name (4 characters), four for a long one (16).
// Characters above 255 are stored as 0, positions after the text as blanks.
//
// process() may be called on any thread: reports between two turns of the
// GUI thread post one name update there. Reading and writing the name run
// on the GUI thread.
class MEMAPI_EXPORT TNameObserver_vst_kelta_keltb : public QObject, public TMemProxy {
    Q_OBJECT
public:
    // first and count are character positions: the name's parameters are
    // count / 4 from first / 4.
    TNameObserver_vst_kelta_keltb(QObject* parent, QString namedAddress, int first, int count);

    // An observer of a long (16) or short (4) name, child of the line edit:
    // Return and accepted edits write the name, an aborted edit reloads it,
    // and name changes set the line edit's text. Null without a line edit.
    static TNameObserver_vst_kelta_keltb* CreateAndConnect(QObject* lineEdit, const QString& namedAddress,
                                                           bool longName);

    // Registers the name's parameters, reads the name and posts one update.
    void connectMemAPI() override;
    void disconnectMemAPI() override;
    // Emits the name when an update is pending.
    void emitChanges() const;
    // Reads the name from the model; a changed name posts an update.
    void doReloadValues(bool) const;
    int firstIndex() const { return m_firstIndex; }
    int nameParams() const { return m_nameParams; }

public slots:
    void process(const quint8* rawData, int operation, quint32 extra) override;
    void setLongName(const QString& text) { setName(false, text); }
    void setShortName(const QString& text) { setName(true, text); }
    void setShortNameFromParent() { setNameFromParent(true); }
    void setLongNameFromParent() { setNameFromParent(false); }
    // Writes the name's parameters under the lock with notifications
    // suspended, so observers hear of one change.
    void setName(bool shortName, const QString& text);
    QString getName() const { return m_name; }
    void reloadValues() { process(nullptr, 0, 0); }

signals:
    void nameChange(bool bShortName, const QString& v) const;
    void nameChange(const QString& v) const;

private:
    void postUpdate() const;
    // Reads the name from the model; true when it changed.
    bool readName() const;
    void setNameFromParent(bool shortName);
    void emitName() const;

    unsigned char m_firstIndex;
    unsigned char m_nameParams;
    mutable std::atomic<int> m_pendingEmit{0};
    mutable QString m_name;
};
using TNameObserver = TNameObserver_vst_kelta_keltb;

// The posted name update's callback on the GUI thread.
MEMAPI_EXPORT void emitChanges_bridge(QObject* observer);

} // namespace MemAPI_vst_kelta_keltb
