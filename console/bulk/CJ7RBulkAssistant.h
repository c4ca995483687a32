#pragma once

#include "console/bulk/BulkAddressList.h"
#include "console/bulk/BulkOutput.h"
#include "console_export.h"

#include <memory>
#include <optional>
#include <vector>

namespace BDA_vst_kelta_keltb {
class BulkDumpAssistant;
class BulkExecuterRegistry;
class ReceivedBlocks;
} // namespace BDA_vst_kelta_keltb
namespace CMA_vst_kelta_keltb {
class Assistant;
class JobReceiver;
} // namespace CMA_vst_kelta_keltb
namespace EvtSrv_vst_kelta_keltb {
class EventPortManager;
}
class CEditorSendBulk_vst_kelta_keltb;

// The bulk transfers of one memory API: an ordered list of bulk addresses
// (BulkAddressList), walked one step at a time in either direction.
// Receiving, each block is requested from the instrument, whose dumps the
// bulk dump engine writes into the model; transmitting, the engine makes
// each block from the model as if the instrument had requested it and the
// dumps go out. Owns the engine (built on the hub's reflect and store jobs,
// bulk job list, tools and content work) and its send bridge.
//
// Calls must not overlap: the memory API calls under its lock.
class CONSOLE_EXPORT CJ7RBulkAssistant_vst_kelta_keltb {
public:
    CJ7RBulkAssistant_vst_kelta_keltb(CMA_vst_kelta_keltb::Assistant* hub,
                                      EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                                      const ConsoleBulk_vst_kelta_keltb::BulkOutput& output);
    // With the engine's block executers taken from `registry`.
    CJ7RBulkAssistant_vst_kelta_keltb(const BDA_vst_kelta_keltb::BulkExecuterRegistry& registry,
                                      CMA_vst_kelta_keltb::Assistant* hub,
                                      EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                                      const ConsoleBulk_vst_kelta_keltb::BulkOutput& output);
    ~CJ7RBulkAssistant_vst_kelta_keltb();

    CJ7RBulkAssistant_vst_kelta_keltb(const CJ7RBulkAssistant_vst_kelta_keltb&) = delete;
    CJ7RBulkAssistant_vst_kelta_keltb& operator=(const CJ7RBulkAssistant_vst_kelta_keltb&) = delete;

    // Appends the list of a kind; kind 3 follows part 1's voice type (drum
    // or normal). False for kinds 10 and 13 and above.
    bool makeAddressList(Bulk_vst_kelta_keltb::BulkType kind);
    // Appends one voice of a bank (ConsoleBulk_vst_kelta_keltb::TransferBank); false for
    // another bank.
    bool makeAddressList(int bank, int number);
    // Empties the list; receiving again.
    void clearAddressList();

    // One receiving step: requests the next block (and every multi part's
    // voice before it, without waiting); store markers are skipped. True
    // when a request went out that awaits its answer.
    bool requestNextBulk();
    // One transmitting step: the engine sends the next block, or the store
    // marker sends the store to flash. True when something went out.
    bool sendNextBulk();
    // The last step goes out again, when its answer is still awaited, at
    // most kStepRepeats times a step; true when it went out. Receiving, its
    // requests; transmitting, its block or set made again from the model
    // (a block written twice holds what it held after the first write) or
    // the store to flash.
    bool repeatStep();
    // Whether repeatStep would send the last step again.
    bool mayRepeat() const;
    // The requests whose answers the last receiving step awaits (a multi's
    // part voices and the block after them, or one block); none after a
    // transmitting step or when the list ran out.
    const std::vector<J7REditorMidi_vst_kelta_keltb::Address>& awaitedRequests() const { return m_stepRequests; }
    static constexpr int kStepRepeats = 3;

    int getRemainingWeight() const { return m_list.remainingWeight(); }
    int getPercent() const { return m_list.percent(); }
    const ConsoleBulk_vst_kelta_keltb::BulkAddressList& addressList() const { return m_list; }
    // False while transmitting.
    bool isBulkReceive() const { return m_receiving; }
    // The kind of the block last taken; 14 when none.
    Bulk_vst_kelta_keltb::BulkType currentKind() const { return m_currentKind; }

    // A dump of this instrument goes to the engine (true); anything else
    // is refused (false).
    bool receiveBulk(const unsigned char* data, int length);
    // The bulk dump without data to 11 00 00 that makes the instrument keep
    // its data; true when written.
    bool sendStoreToFlash();
    // Hands a parameter request for `address` to the hub as if the
    // instrument had asked: the hub sends the parameter's value to the
    // instrument. True when the hub took it.
    bool sendParameterChange(const J7REditorMidi_vst_kelta_keltb::Address& address);
    // Writes a parameter request for `address`; true when written.
    bool sendParameterRequest(const J7REditorMidi_vst_kelta_keltb::Address& address);
    // The blocks as the instrument last sent them, which every block sent
    // starts from.
    BDA_vst_kelta_keltb::ReceivedBlocks& receivedBlocks();
    // The device number of every message (its low four bits are used).
    void setDeviceNumber(int device) { m_deviceNumber = device; }

private:
    // The front entry, reporting a change of kind (0-8, 11, 12) on the way.
    std::optional<ConsoleBulk_vst_kelta_keltb::AddressHasBulktype> takeNext();
    bool isPart1Drum() const;

    CMA_vst_kelta_keltb::Assistant* m_hub;
    const ConsoleBulk_vst_kelta_keltb::BulkOutput& m_output;
    // The engine keeps a pointer to it.
    std::vector<CMA_vst_kelta_keltb::JobReceiver*> m_jobReceivers;
    std::unique_ptr<BDA_vst_kelta_keltb::BulkDumpAssistant> m_engine;
    std::unique_ptr<CEditorSendBulk_vst_kelta_keltb> m_sendBridge;
    ConsoleBulk_vst_kelta_keltb::BulkAddressList m_list;
    // Sends a transmitting step's entry: the engine's dumps of its block or
    // set, or the store to flash.
    bool send(const ConsoleBulk_vst_kelta_keltb::AddressHasBulktype& entry);

    // The requests of the last receiving step (a multi's part voices and
    // the block after them at most), or the entry of the last transmitting
    // step, and how often the step may go out again.
    std::vector<J7REditorMidi_vst_kelta_keltb::Address> m_stepRequests;
    std::optional<ConsoleBulk_vst_kelta_keltb::AddressHasBulktype> m_sentStep;
    int m_repeatsLeft = 0;
    int m_deviceNumber = 0;
    bool m_receiving = true;
    Bulk_vst_kelta_keltb::BulkType m_currentKind = Bulk_vst_kelta_keltb::kPlainAddress;
};
using CJ7RBulkAssistant = CJ7RBulkAssistant_vst_kelta_keltb;
