#pragma once

#include "console/ports/IMidiPortNameManager.h"
#include "console/ports/PortData.h"
#include "console/ports/PortNameHost.h"
#include "console/ports/PortNameStrategies.h"
#include "console_export.h"

#include "framework/transport/TMIDIPortList.h"

namespace Console_vst_kelta_keltb {

// The port-name manager of one memory API. `renew` enumerates the system's
// ports through the transport (the port accessor of proxy 0) and the host's
// MIDI outputs, keeps each list plain (enumeration order), sorted by the USB
// strategies and sorted by the network strategies, and merges the devices
// with the USB strategies. The strategies see each port under the
// instrument's own name (instrumentPortName: without the client name JACK
// puts first); the lists keep the names as listed. It opens, closes and
// chooses no port.
//
// Not safe for concurrent use: the memory API serialises its callers. No
// operation throws or reports an error; lookups that find nothing answer -1,
// the null GUID or an empty text.
class CONSOLE_EXPORT CMidiPortNameManager : public IMidiPortNameManager {
public:
    // `host` outlives the manager.
    explicit CMidiPortNameManager(const PortNameHost& host);
    ~CMidiPortNameManager() override;
    CMidiPortNameManager(const CMidiPortNameManager&) = delete;
    CMidiPortNameManager& operator=(const CMidiPortNameManager&) = delete;

    // Without a port accessor every list keeps its content. A system port
    // whose name is empty once its direction marker ("<[Inp]>", "<[Out]>")
    // is removed is left out.
    void renew() override;
    // Frees the transport's port records.
    void portRelease();

    QStringList getMergedPortNameList() const override;
    QStringList getPortNameList(bool output) const override;
    QStringList getRealPortNameList(bool output) const override;
    QStringList getUSBSortedPortNameList(bool output) const override;
    QStringList getUSBSortedRealPortNameList(bool output) const override;
    QStringList getFENLINKSortedPortNameList(bool output) const override;
    QStringList getFENLINKSortedRealPortNameList(bool output) const override;
    QStringList getVSTOutPortNameList() const override;
    QStringList getVSTOutRealPortNameList() const override;
    QStringList getUSBSortedVSTOutPortNameList() const override;
    QStringList getUSBSortedVSTOutRealPortNameList() const override;
    QStringList getFENLINKSortedVSTOutPortNameList() const override;
    QStringList getFENLINKSortedVSTOutRealPortNameList() const override;

    int getInputPort1FromMergedPort(int index) const override;
    int getInputPort4FromMergedPort(int index) const override;
    int getOutputPort1FromMergedPort(int index) const override;
    int getOutputPort4FromMergedPort(int index) const override;

    QString getPortShortName(const QString& name) const override;

    QUuid getValidPortGUID(const QUuid& guid, const QString& name, bool output) const override;
    QString getValidVSTOutPortIdentifier(const QString& identifier, const QString& name) const override;

    QUuid getPortGUID(int index, bool output) const override;
    QUuid getPortGUIDFromUSBSortedList(int index, bool output) const override;
    QUuid getPortGUIDFromFENLINKSortedList(int index, bool output) const override;
    QString getVSTOutPortIdentifier(int index) const override;
    QString getVSTOutPortIdentifierFromUSBSortedList(int index) const override;
    QString getVSTOutPortIdentifierFromFENLINKSortedList(int index) const override;

    int getPortIndex(const QUuid& guid, bool output) const override;
    int getPortIndexFromUSBSortedList(const QUuid& guid, bool output) const override;
    int getPortIndexFromFENLINKSortedList(const QUuid& guid, bool output) const override;
    int getVSTOutPortIndex(const QString& identifier) const override;
    int getVSTOutPortIndexFromUSBSortedList(const QString& identifier) const override;
    int getVSTOutPortIndexFromFENLINKSortedList(const QString& identifier) const override;

    // The shared sort: entry 0 stays; adjacent pairs from index 1 on are
    // swapped, pass after pass, while the first strategy that decides says so
    // (ports by their instrument names, instrumentPortName).
    static CPortList createSortInputPortList(const CPortList& list, const PortNameStrategies& strategies);
    static CPortList createSortOutputPortList(const CPortList& list, const PortNameStrategies& strategies);
    static CMergedPortList createSortMergedPortList(const CMergedPortList& list,
                                                    const PortNameStrategies& strategies);

private:
    CPortList systemPorts(const Transport_vst_kelta_keltb::TMIDIPortList& records, const QString& marker) const;
    CPortList hostOutPorts() const;
    QStringList shortNames(const QStringList& names) const;
    const CMergedPortData* merged(int index) const;

    const PortNameHost& m_host;
    Transport_vst_kelta_keltb::TMIDIPortList m_inputPortRecords{0, nullptr};
    Transport_vst_kelta_keltb::TMIDIPortList m_outputPortRecords{0, nullptr};
    const PortNameStrategies& m_usbStrategies;
    const PortNameStrategies& m_networkStrategies;
    CPortList m_inputPorts;
    CPortList m_outputPorts;
    CPortList m_vstOutPorts;
    CPortList m_usbSortedInputPorts;
    CPortList m_usbSortedOutputPorts;
    CPortList m_usbSortedVstOutPorts;
    CPortList m_fenlinkSortedInputPorts;
    CPortList m_fenlinkSortedOutputPorts;
    CPortList m_fenlinkSortedVstOutPorts;
    CMergedPortList m_mergedPorts;
};

} // namespace Console_vst_kelta_keltb
