#pragma once

#include "console_export.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace Console_vst_kelta_keltb {

// The name of the first entry of every port list: index 0 means "no port".
inline const QString kNotAssignedPortName = QStringLiteral("Not Assigned");

// One port: a system port (by GUID), a host's MIDI output (by identifier) or
// the "Not Assigned" entry (null GUID, empty identifier).
struct CPortData {
    QString name;
    QUuid guid;
    QString identifier;

    friend bool operator==(const CPortData&, const CPortData&) = default;
};

// One instrument device: its port 1 and port 4 inputs and outputs as
// indices into the plain port lists, -1 where a port is missing. The output
// of port 1 indexes the host's MIDI outputs outside the standalone host.
struct CMergedPortData {
    QString name;
    int inputPort1 = -1;
    int inputPort4 = -1;
    int outputPort1 = -1;
    int outputPort4 = -1;

    friend bool operator==(const CMergedPortData&, const CMergedPortData&) = default;
};

class CONSOLE_EXPORT CPortList : public QList<CPortData> {
public:
    using QList<CPortData>::QList;
    QStringList getNameList() const;
};

class CONSOLE_EXPORT CMergedPortList : public QList<CMergedPortData> {
public:
    using QList<CMergedPortData>::QList;
    QStringList getNameList() const;
};

} // namespace Console_vst_kelta_keltb
