#pragma once

#include "console/ports/PortData.h"
#include "console/ports/PortPattern.h"
#include "console_export.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace Console_vst_kelta_keltb {

// One naming scheme under which a driver presents the instrument's MIDI
// ports: it recognises the instrument's ports by name, orders two ports or
// two devices, and merges each device's port 1 and port 4 into one device
// entry. Comparisons answer < 0 (a first), > 0 (b first) or 0 (this scheme
// does not decide; the next one is asked). Strategies hold no state.
//
// `hostType` is the memory API's host type: 1 in the standalone host, where
// port 1's output is a system port; otherwise port 1's output is one of the
// host's MIDI outputs (`vstOuts`).
class CONSOLE_EXPORT CPortNameStrategy {
public:
    // Whether this scheme names the instrument's port: an output port
    // (`output`) or an input port.
    virtual bool recognises(const QString& name, bool output) const = 0;
    virtual int compareInputPort(const CPortData& a, const CPortData& b) const = 0;
    virtual int compareOutputPort(const CPortData& a, const CPortData& b) const = 0;
    // A scheme that merges devices overrides these three; by default it never
    // merges (an empty list) and does not order devices.
    virtual bool canMerge(int hostType, const CPortList& inputs, const CPortList& outputs,
                          const CPortList& vstOuts) const;
    virtual CMergedPortList mergePortList(int hostType, const CPortList& inputs, const CPortList& outputs,
                                          const CPortList& vstOuts) const;
    virtual int compareMergedPort(const CMergedPortData& a, const CMergedPortData& b) const;

    // Maps the key of every port of `list` whose name `match` matches whole
    // (the name without the matches of `key`) to its index, a later port
    // replacing an earlier one of the same key, and appends each new device
    // name (the key without the matches of `device`) to `deviceNames`.
    static QHash<QString, int> getPortNameMap(const CPortList& list, const PortPattern& match,
                                              const PortPattern& device, QStringList* deviceNames,
                                              const PortPattern& key);

protected:
    ~CPortNameStrategy() = default;

    // Recognised names go first: 1 when only b is recognised, -1 when only a
    // is, 0 when neither; `both` decides when both are.
    template <typename Both>
    static int recognisedFirst(bool a, bool b, Both both)
    {
        if (!a)
            return b ? 1 : 0;
        if (!b)
            return -1;
        return both();
    }
};

// The names of the expressions of one USB scheme (see the strategy classes).
struct UsbSchemeNames {
    QString input;              // an input port of the instrument, whole name
    QString output;             // an output or host output port, whole name
    QString key;                // removed from a name to form its key
    QString portNumber;         // removed from a key to form the device name
    QString merged;             // a merged device's name, whole
    QString deviceNumber;       // capture 1: a port's device number
    QString mergedDeviceNumber; // capture 1: a device's number
    QString port1Suffix;        // appended to a device name: its port 1 key
    QString port4Suffix;        // ... its port 4 key
};

// The schemes of USB drivers: they sort ports and devices and merge devices.
class CONSOLE_EXPORT UsbPortNameStrategy : public CPortNameStrategy {
public:
    explicit UsbPortNameStrategy(const UsbSchemeNames& names);

    bool recognises(const QString& name, bool output) const override;
    bool canMerge(int hostType, const CPortList& inputs, const CPortList& outputs,
                  const CPortList& vstOuts) const override;
    CMergedPortList mergePortList(int hostType, const CPortList& inputs, const CPortList& outputs,
                                  const CPortList& vstOuts) const override;
    int compareInputPort(const CPortData& a, const CPortData& b) const override;
    int compareOutputPort(const CPortData& a, const CPortData& b) const override;
    int compareMergedPort(const CMergedPortData& a, const CMergedPortData& b) const override;

protected:
    ~UsbPortNameStrategy() = default;

    virtual int portDeviceNumber(const QString& name) const;
    virtual int mergedDeviceNumber(const QString& name) const;
    // The keys of port 1 and port 4 of a device.
    virtual QPair<QString, QString> portKeys(const QString& device) const;

private:
    int comparePorts(const PortPattern& recognised, const CPortData& a, const CPortData& b) const;

    PortPattern m_input;
    PortPattern m_output;
    PortPattern m_key;
    PortPattern m_portNumber;
    PortPattern m_merged;
    PortPattern m_deviceNumber;
    PortPattern m_mergedDeviceNumber;
    QString m_port1Suffix;
    QString m_port4Suffix;
};

// The schemes of network drivers: they sort ports by device number only,
// never merge and never order devices.
class CONSOLE_EXPORT NetworkPortNameStrategy : public CPortNameStrategy {
public:
    NetworkPortNameStrategy(const QString& basicName, const QString& deviceNumber);

    bool recognises(const QString& name, bool output) const override;
    int compareInputPort(const CPortData& a, const CPortData& b) const override;
    int compareOutputPort(const CPortData& a, const CPortData& b) const override;

protected:
    ~NetworkPortNameStrategy() = default;

private:
    int compareBothPort(const CPortData& a, const CPortData& b) const;

    PortPattern m_basicName;
    PortPattern m_deviceNumber;
};

} // namespace Console_vst_kelta_keltb
