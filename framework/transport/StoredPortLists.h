#pragma once

#include "transport_export.h"

#include <QList>
#include <QStringList>
#include <QUuid>

class QSettings;

namespace Transport_vst_kelta_keltb {

// The lasting identities of the ports of one direction, as the settings
// store keeps them for every accessor of the process (the transport's own
// and the editor shell's proxies):
//
//   "/preferences/SystemPorts/<Input|Output>/portNames"  "<number>;<identifier><[Inp]>" (or "<[Out]>")
//   "/preferences/SystemPorts/<Input|Output>/portIds"    the identity of each, QUuid text, same order
//
// A port is known by its identifier alone, so it keeps its identity when it
// moves to another number. Several ports of one identifier take the stored
// identities of that identifier in stored order, so the lists grow only by
// ports never seen before. Names written without the direction marker read
// as well.
//
// Lists that do not fit (unequal lengths, an id that is no identity, a name
// without an identifier) are discarded whole when read: their ports get new
// identities.
class TRANSPORT_EXPORT StoredPortLists {
public:
    static QString namesKey(bool output);
    static QString idsKey(bool output);
    static QString marker(bool output);

    static StoredPortLists read(const QSettings& settings, bool output);
    // Sets the lists that differ from the stored ones (discarded lists
    // included); lists the store holds already are left alone, so the store
    // has nothing to save.
    void write(QSettings& settings) const;

    // The stored identity of the next port bearing `identifier`; the entry
    // is taken, so a second port of that identifier gets the next one. Null
    // when none is left.
    QUuid take(const QString& identifier);
    // Remembers a port seen with a new identity.
    void append(int number, const QString& identifier, const QUuid& identity);
    bool contains(const QUuid& identity) const;

    const QStringList& names() const { return m_names; }
    const QStringList& ids() const { return m_ids; }

private:
    explicit StoredPortLists(bool output) : m_output(output) {}

    bool m_output;
    QStringList m_names;
    QStringList m_ids;
    // The entries not taken yet, in stored order.
    QStringList m_freeIdentifiers;
    QList<QUuid> m_freeIdentities;
};

} // namespace Transport_vst_kelta_keltb
