#pragma once

#include "genericeditor/midiports/ProxyReceiver.h"
#include "genericeditor_export.h"

#include "framework/memapi/TMIDIProxyInOut.h"
#include "framework/transport/EndpointsListenerRegistration.h"
#include "framework/transport/IMIDIPortAccessor.h"
#include "framework/transport/MidiDrivers.h"
#include "framework/transport/TMIDITransport.h"
#include "framework/transport/TMIDIReaderRefConInterface.h"
#include "framework/utilities/EditorSettings.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace MemAPI_vst_kelta_keltb {
class IMemAPI;
}

namespace GenericEditor_vst_kelta_keltb {

// Where the proxies keep the ports' lasting identities (StoredPortLists):
// the user's settings store of this organisation and application, by
// default the one store of the editor's preferences.
struct PortStore {
    QString organisation = QString::fromLatin1(NS_Utilities_vst_kelta_keltb::EditorSettings::kOrganisation);
    QString application = QString::fromLatin1(NS_Utilities_vst_kelta_keltb::EditorSettings::kApplication);
};

// The editor shell's MIDI proxy of one memory-API port (index 0 the host
// side, 1 the instrument side): one transport of its own over the MIDI
// service, whose ports it offers to the transport and the console as their
// port accessor, each with a lasting identity from the stored port lists.
// It adopts into those lists only the instrument's ports (by their names
// wherever the MIDI service puts its client's name,
// Console_vst_kelta_keltb::isInstrumentPortName) and ports it opens: another
// program's port keeps an identity for this run only.
// It opens the ports the memory API selects, hands what its input reads to
// the connected memory API and writes what the memory API sends.
//
// Threads: read() runs on the transport's threads; write() on any thread
// that sends through the memory API; construction, connect(), selection,
// updates and the accessor's queries on the GUI thread, under the document's
// mutex where the document calls them. A read under way has ended before a
// port of the proxy closes, before connect() returns and before the proxy
// goes; connect() and port selection must not be called from within a read.
// The proxy takes no lock of the memory API.
class GENERICEDITOR_EXPORT TInputOutput : public QObject,
                                          public MemAPI_vst_kelta_keltb::TMIDIProxyInOut,
                                          public Transport_vst_kelta_keltb::IMIDIPortAccessor,
                                          public Transport_vst_kelta_keltb::TMIDIReaderRefConInterface {
public:
    enum Direction { Input = 0, Output = 1 };

    TInputOutput(int index, PortStore store = {},
                 std::shared_ptr<Transport_vst_kelta_keltb::MidiDriver> driver =
                     Transport_vst_kelta_keltb::MidiDrivers::current());
    ~TInputOutput();
    TInputOutput(const TInputOutput&) = delete;
    TInputOutput& operator=(const TInputOutput&) = delete;

    // Hands the input to this memory API from now on; null disconnects.
    // Returns once a read under way has ended.
    void connect(MemAPI_vst_kelta_keltb::IMemAPI* memapi);
    void connect(std::unique_ptr<ProxyReceiver> receiver);

    // TMIDIReaderRefConInterface, on the transport's threads: 0 without a
    // receiver or when it refused the message, else `length`. With MIDI thru
    // wanted on the host side, a channel message leaves through the output
    // first (system-exclusive messages never do) and is dropped when it
    // could not.
    int read(int length, const void* data, bool first, bool channel) override;
    // The system-exclusive messages of one packet, to the receiver together.
    void readPacket(std::span<const QByteArray> messages) override;

    // TMIDIProxyInOut
    // False without a receiver or an open output, or when the send failed.
    bool write(int length, const void* data) override;
    void setReceiveChannelMessages(bool on) override;
    // Selects ports[1] as output, then ports[0] as input; 0.
    int selectPorts(const QUuid* ports, int count) override;
    QUuid portIdentity(int direction) const override;
    bool receiveChannelMessages() const;

    // IMIDIPortAccessor over the ports seen at the last update.
    void Release() override;
    QUuid portIdentity(const QString& name, bool output) const override;
    QString portName(const QUuid& id) const override;
    int numberOfPlugs(bool output) const override;
    const Transport_vst_kelta_keltb::TMIDIPortMap* plugs(bool output) const override;

    // What the transport's input dropped so far.
    Transport_vst_kelta_keltb::TMIDIInputCounters inputCounters() const;

    // The MIDI service's name, and what keeps it from running, for the
    // window (Setup's port list, the online button's information); the
    // problem is empty while it runs. A change reaches the receiver
    // (serviceChanged) on the GUI thread.
    QString serviceName() const override;
    QString serviceProblem() const override;

    // The service's ports now, read at each call.
    int getNumPorts(int direction) const;
    QString identifierForIndex(int direction, int index) const;

    // Follows the service's ports: the identities (from and into the stored
    // port lists), then the port lists and plugs of both directions. An open
    // port stays open on its number until it is selected again.
    void updatePortInformation();
    // The number of the port of that identity; false (and 0) when it is not
    // among the ports of the last update.
    bool referPort(const QUuid& identity, int direction, unsigned long* portNumber) const;
    // Opens the port of that identity, closing another one open in the
    // direction; an identity not present leaves the direction closed.
    void selectPort(const QUuid& identity, int direction);

private:
    struct PortRecord {
        unsigned long number = 0;
        QUuid identity;
        QString identifier;
    };
    struct Selection {
        unsigned long number = 0;
        QUuid identity;
        bool open = false;
    };

    struct ReleaseTransport {
        void operator()(Transport_vst_kelta_keltb::TMIDITransport* transport) const;
    };

    // On the service's thread: a service that came is followed on the GUI
    // thread (the port lists updated, the receiver told); one that went is
    // told there too, in the order they happened.
    bool serviceNotice();
    void followService();
    void tellServiceWent();
    // The receiver now; it changes on the GUI thread only.
    ProxyReceiver* receiver();
    // On the service's thread: whether the problem differs from the one
    // last told, which it then becomes.
    bool problemChanged();
    void tellServiceChanged();
    void updateIdentities(int direction);
    void buildPortList(int direction);
    void closePort(int direction);
    // Stores the identity of a port given one for this run only, once it is opened.
    void adopt(const QUuid& identity, int direction);

    int m_index;
    PortStore m_store;
    std::shared_ptr<Transport_vst_kelta_keltb::MidiDriver> m_driver;
    // Held by a read for its whole length; connect() takes it to swap the receiver.
    std::mutex m_readMutex;
    std::unique_ptr<ProxyReceiver> m_receiver;
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_receiveChannelMessages{false};
    std::atomic<bool> m_outputOpen{false};
    // Per direction: identity -> port text, the port list and the plugs.
    Transport_vst_kelta_keltb::TMIDIPortMap m_identities[2];
    // Per direction: the identities of this run's ports that are not stored
    // (not the instrument's by name and never opened), by identifier, in port order.
    QHash<QString, QList<QUuid>> m_passing[2];
    std::vector<PortRecord> m_ports[2];
    Transport_vst_kelta_keltb::TMIDIPortMap m_plugs[2];
    Selection m_selected[2];
    std::atomic<bool> m_serviceRan{false};
    std::mutex m_problemMutex;
    QString m_toldProblem;
    // Before the transport and after the members it reaches: no notice
    // runs once the proxy starts to go.
    std::unique_ptr<Transport_vst_kelta_keltb::EndpointsListenerRegistration> m_serviceListener;
    // Last, so it goes first: its ports close, and its deliveries end,
    // before the members above go.
    std::unique_ptr<Transport_vst_kelta_keltb::TMIDITransport, ReleaseTransport> m_transport;
};

} // namespace GenericEditor_vst_kelta_keltb
