#pragma once

#include "console/bulk/BulkProtocolPort.h"
#include "console/sync/SyncProtocolPort.h"

#include <QByteArray>

#include <span>

namespace Console_vst_kelta_keltb {
class EditorPorts;
}
namespace J7REditorMidi_vst_kelta_keltb {
class CAutoSyncManager;
class CDataSyncManager;
class CIdentityRequest;
class CMidiReceive;
class CSynchronousBulkSender;
class CTotalRecall;
} // namespace J7REditorMidi_vst_kelta_keltb

namespace ConsoleStartup_vst_kelta_keltb {

// The objects of the MIDI ports, protocol and synchronisation that one
// memory API owns: the port-name manager (made with this object, before
// the model service starts), the receive dispatcher with its receive and
// pre-receive threads and the synchronous bulk sender (made at the end of
// start-up), and, on the GUI thread, the identity request, the automatic
// and data synchronisation managers and the total recall. The memory API
// reaches them only through this port (the bulk transfers and the
// synchronisation hooks through the ports it extends). Destroying this
// object tears them down: the receive threads and the bulk sender's thread
// stop (joined) before the objects they use go; then, under the memory
// API's lock, the total recall, the synchronisation managers, the
// dispatcher and the identity request; the port-name manager last. The
// memory API closes its MIDI input first, so that nothing is handed in
// meanwhile.
class ProtocolObjects : public ConsoleBulk_vst_kelta_keltb::BulkProtocolPort,
                        public ConsoleSync_vst_kelta_keltb::SyncProtocolPort {
public:
    ~ProtocolObjects() override = default;

    // The receive dispatcher, its receive threads and the synchronous bulk sender.
    virtual void createReceiveSide() = 0;
    // GUI thread: identity request, automatic and data synchronisation managers, total recall.
    virtual void createSyncObjects() = 0;

    // The synchronisation objects; null before they exist (and in objects
    // that have none).
    virtual J7REditorMidi_vst_kelta_keltb::CAutoSyncManager* autoSyncManager() const { return nullptr; }
    virtual J7REditorMidi_vst_kelta_keltb::CDataSyncManager* dataSyncManager() const { return nullptr; }
    virtual J7REditorMidi_vst_kelta_keltb::CTotalRecall* totalRecall() const { return nullptr; }
    virtual J7REditorMidi_vst_kelta_keltb::CSynchronousBulkSender* synchronousBulkSender() const { return nullptr; }

    // The receive dispatcher and the identity request; null before they
    // exist (and in objects that have none).
    virtual J7REditorMidi_vst_kelta_keltb::CMidiReceive* receiveDispatcher() const { return nullptr; }
    virtual J7REditorMidi_vst_kelta_keltb::CIdentityRequest* identityRequest() const { return nullptr; }

    // Whether the dispatcher and both receive threads exist.
    virtual bool hasReceiveSide() const = 0;
    // Stops both receive threads for good (joined), before the memory API's
    // destruction begins: messages queued later are dropped, and the
    // threads are not made again. [waits]
    virtual void stopReceiveSide() = 0;
    bool hasReceiveDispatcher() const override { return hasReceiveSide(); }
    // Each queue takes its own copy; the pre-receive thread counts
    // heartbeats and bulk replies, the receive thread dispatches. A message
    // for the receive thread alone (a note from the host side).
    virtual void enqueueReceive(const unsigned char* data, int length) = 0;
    // The messages of one packet from the instrument, in order, to both
    // queues, the pre-receive thread's first: every one is noted as arrived
    // before any is queued, so that what acts on the first already knows
    // of those that came with it (an acknowledge repeated in the packet is
    // told from the next step's). False, queued nowhere, without a receive
    // side.
    virtual bool enqueueFromInstrument(std::span<const QByteArray> messages) = 0;
    // The instrument's echo of a mode change the editor sent is expected.
    virtual void expectModeChangeEcho() = 0;

    // The MIDI and audio ports of this memory API; null when it has none.
    virtual Console_vst_kelta_keltb::EditorPorts* ports() const { return nullptr; }
    // Gives the ports of this memory API back to the process's lists.
    virtual void releaseMidiPort() = 0;
    // The port-name manager knows both editor ports.
    virtual bool isEditorPortConnection() const = 0;
    // Ends a running synchronisation at once and drops its remaining
    // steps; false without an automatic synchronisation manager.
    virtual bool abortSynchronisation() = 0;
};

} // namespace ConsoleStartup_vst_kelta_keltb
