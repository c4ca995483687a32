#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>

namespace Console_vst_kelta_keltb {

// The lists of MIDI ports through which the editor can reach the instrument:
// system inputs and outputs (by GUID), the host's MIDI outputs of the plug-in
// (VST-out ports, by identifier) and the instrument devices merged from their
// port 1 and port 4 (see CMidiPortNameManager). Every list begins with
// "Not Assigned" at index 0. `output` selects the output list, else the input
// list. Name lists without "Real" give the short names of the ports.
class IMidiPortNameManager {
public:
    virtual ~IMidiPortNameManager() = default;

    // Enumerates all ports again and rebuilds every list.
    virtual void renew() = 0;

    virtual QStringList getMergedPortNameList() const = 0;
    virtual QStringList getPortNameList(bool output) const = 0;
    virtual QStringList getRealPortNameList(bool output) const = 0;
    virtual QStringList getUSBSortedPortNameList(bool output) const = 0;
    virtual QStringList getUSBSortedRealPortNameList(bool output) const = 0;
    virtual QStringList getFENLINKSortedPortNameList(bool output) const = 0;
    virtual QStringList getFENLINKSortedRealPortNameList(bool output) const = 0;
    virtual QStringList getVSTOutPortNameList() const = 0;
    virtual QStringList getVSTOutRealPortNameList() const = 0;
    virtual QStringList getUSBSortedVSTOutPortNameList() const = 0;
    virtual QStringList getUSBSortedVSTOutRealPortNameList() const = 0;
    virtual QStringList getFENLINKSortedVSTOutPortNameList() const = 0;
    virtual QStringList getFENLINKSortedVSTOutRealPortNameList() const = 0;

    // Indices into the plain lists of a merged device's ports; -1 for a port
    // the device lacks or an index outside the merged list. Port 1's input
    // is -1 outside the standalone host.
    virtual int getInputPort1FromMergedPort(int index) const = 0;
    virtual int getInputPort4FromMergedPort(int index) const = 0;
    virtual int getOutputPort1FromMergedPort(int index) const = 0;
    virtual int getOutputPort4FromMergedPort(int index) const = 0;

    // The display name: the maker's word and a repeated device prefix removed.
    virtual QString getPortShortName(const QString& name) const = 0;

    // A stored port checked against the current ports: the GUID (identifier)
    // when a port still has it, else that of the first port of that name,
    // else the null GUID (an empty text).
    virtual QUuid getValidPortGUID(const QUuid& guid, const QString& name, bool output) const = 0;
    virtual QString getValidVSTOutPortIdentifier(const QString& identifier, const QString& name) const = 0;

    // Identity of the entry at `index`; the null GUID (an empty text) for an
    // index outside the list.
    virtual QUuid getPortGUID(int index, bool output) const = 0;
    virtual QUuid getPortGUIDFromUSBSortedList(int index, bool output) const = 0;
    virtual QUuid getPortGUIDFromFENLINKSortedList(int index, bool output) const = 0;
    virtual QString getVSTOutPortIdentifier(int index) const = 0;
    virtual QString getVSTOutPortIdentifierFromUSBSortedList(int index) const = 0;
    virtual QString getVSTOutPortIdentifierFromFENLINKSortedList(int index) const = 0;

    // Index of the first entry with that identity, -1 when none has it; the
    // null GUID and the empty identifier find "Not Assigned" (0).
    virtual int getPortIndex(const QUuid& guid, bool output) const = 0;
    virtual int getPortIndexFromUSBSortedList(const QUuid& guid, bool output) const = 0;
    virtual int getPortIndexFromFENLINKSortedList(const QUuid& guid, bool output) const = 0;
    virtual int getVSTOutPortIndex(const QString& identifier) const = 0;
    virtual int getVSTOutPortIndexFromUSBSortedList(const QString& identifier) const = 0;
    virtual int getVSTOutPortIndexFromFENLINKSortedList(const QString& identifier) const = 0;
};

} // namespace Console_vst_kelta_keltb
