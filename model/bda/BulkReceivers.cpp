/*
 * Takes bulk dumps and bulk requests that arrive as raw bytes and routes them through the block
 * table. A dump is checked, its address looked up and its data handed to that block, and a
 * finished set may be acknowledged. A request is checked, resolved to a list of blocks, and
 * answered with the messages those blocks build. Both receivers write their output through the
 * registered bridge and refuse input while there is none; results are bit flags, which is why they
 * are tested with masks and can be combined.
 */
#include "model/bda/BulkReceivers.h"

#include "model/bda/BdaLog.h"
#include "model/bda/BulkDumpBridge.h"
#include "model/bda/BulkMessage.h"
#include "model/bda/BulkTable.h"

#include "model/cma/jobs/JobTools.h"
#include "model/cma/transmit/SysExIds.h"

namespace BDA_vst_kelta_keltb {

namespace {

constexpr const char* ReceiverLogUnit = "Receiver";

bool isAcknowledgePort(DevicePortNum port) { return port == DevicePort_Acknowledge || port == DevicePort_Remote; }

bool isRemoteBank(unsigned char bank) { return bank == 0x60 || bank == 0x6F; }

} // namespace

BulkDumpReceiver::BulkDumpReceiver(BulkTable* table, CMA_vst_kelta_keltb::JobTools* tools, BulkDumpBridge* bridge,
                                   MessageModelInterfaceWrapper* messages)
    : m_table(table),
      m_tools(tools),
      m_acknowledge{SysEx_Start, CMA_vst_kelta_keltb::sysExManufacturerId, Status_Acknowledge, 0x02, SysEx_End},
      m_messages(messages)
{
    // A virtual call made during construction does not reach an override in a derived class; here
    // the base version runs and stores the pointer. The bridge stays owned by the caller and must
    // outlive its registration.
    registerBulkDumpBridge(bridge);
}

uint32_t BulkDumpReceiver::receiveBulkDump(const unsigned char* message, unsigned int length, DevicePortNum port)
{
    if (!isWellFormedDump(message, length)) {
        bdaError(ReceiverLogUnit, __LINE__, "error : invalid length ! [ length = %d ]\n", static_cast<int>(length));
        return BDA_ERROR_MSG_SIZE;
    }
    if (bridge() == nullptr) {
        bdaError(ReceiverLogUnit, __LINE__, "error : bda bridge is NULL !\n");
        return BDA_ERROR_ALL;
    }
    const Address address(message[BulkLayout::AddressHigh], message[BulkLayout::AddressMid],
                          message[BulkLayout::AddressLow]);
    BulkBlock* block = m_table->getBulkBlockForBulkDump(address);
    if (block == nullptr) {
        bdaError(ReceiverLogUnit, __LINE__, "error : not found block [ %02x, %02x, %02x ]\n", address.getHi(), address.getMid(),
                 address.getLo());
        return BDA_ERROR_NOT_FOUND_ADRS;
    }
    // The executer works on its own copy of the data, never on the caller's.
    std::vector<unsigned char> data(message + BulkLayout::Data, message + length - 2);
    // The data is what remains after the 13 bytes of overhead, so a 13-byte dump calls the block
    // with a size of 0.
    const uint32_t result = block->setBulkDumpMessage(data.data(), static_cast<unsigned>(data.size()));
    if (isBdaError(result)) {
        bdaError(ReceiverLogUnit, __LINE__, "error : setBulkDumpMessage() ! [ BDAErr = 0x%02x ] \n", result);
        return result;
    }
    // A block that was accepted but did not complete a set or a file dump is not acknowledged; the
    // sender hears nothing until the flag comes up.
    if ((result & (BDA_SUCCESS_SET_COMPLETE | BDA_SUCCESS_RECEIVED_FILEDUMP)) == 0)
        return result;
    // Dumps to 0F 60 xx and 0F 6F xx are acknowledged on the remote port whatever port they came
    // in on. Other addresses are answered on their own port, and only if it is an acknowledge
    // port.
    DevicePortNum answer = port;
    if (address.getHi() == 0x0F && isRemoteBank(address.getMid()))
        answer = DevicePort_Remote;
    else if (!isAcknowledgePort(port))
        return result;
    sendAcknowledge(answer);
    return result;
}

// Returns true on every path, also when nothing was sent, so the result does not tell whether an
// acknowledgement went out.
bool BulkDumpReceiver::sendAcknowledge(DevicePortNum port)
{
    if (!isAcknowledgePort(port) || bridge() == nullptr)
        return true;
    unsigned char device = 0;
    // With the device number off the instrument stays silent. For a number outside 0-15 that is
    // not off, device is 0 and the acknowledgement goes out as device 0.
    if (Utility_vst_kelta_keltb::getDeviceNumber(*m_tools, &device) == DeviceNumber_Off)
        return true;
    // Only the status byte varies between acknowledgements, so the message built in the
    // constructor is reused; device 3 gives 0x63.
    m_acknowledge[BulkLayout::Status] = static_cast<unsigned char>(Status_Acknowledge | device);
    bridge()->sendBulkDumpFromBDA(m_acknowledge.data(), static_cast<unsigned>(m_acknowledge.size()), port);
    return true;
}

BulkRequestReceiver::BulkRequestReceiver(BulkTable* table, CMA_vst_kelta_keltb::JobTools* tools,
                                         BulkDumpBridge* bridge, ContSrv_vst_kelta_keltb::Work* work)
    : m_table(table), m_tools(tools), m_work(work)
{
    registerBulkDumpBridge(bridge);
}

uint32_t BulkRequestReceiver::receiveBulkRequest(const unsigned char* message, unsigned int length, DevicePortNum port)
{
    if (!isWellFormedRequest(message, length))
        return BDA_ERROR_MSG_SIZE;
    if (bridge() == nullptr) {
        bdaError(ReceiverLogUnit, __LINE__, "error : bda bridge is NULL ! \n");
        return BDA_ERROR_ALL;
    }
    const unsigned char hi = message[BulkLayout::RequestAddressHigh];
    const unsigned char mid = message[BulkLayout::RequestAddressHigh + 1];
    const unsigned char lo = message[BulkLayout::RequestAddressHigh + 2];
    BulkTable::Holder blocks;
    if (m_table->getBulkBlockHolderForBulkReq(Address(hi, mid, lo), blocks) != 0) {
        bdaError(ReceiverLogUnit, __LINE__, "error : not found address ! [ %02x %02x %02x ]\n", hi, mid, lo);
        return BDA_ERROR_NOT_FOUND_ADRS;
    }
    // An address that is known but yields no blocks is not an error: nothing is sent, and the
    // caller can tell this from BDA_ERROR_NOT_FOUND_ADRS.
    if (blocks.empty())
        return BDA_SUCCESS_DO_NOTHING;
    // Requests carry 0E as the high address byte where dumps carry 0F, so 0E 60 xx and 0E 6F xx
    // are the ones answered on the remote port.
    const DevicePortNum output = hi == 0x0E && isRemoteBank(mid) ? DevicePort_Remote : port;

    uint32_t result = BDA_SUCCESS;
    std::vector<std::vector<unsigned char>> answer;
    std::vector<std::vector<unsigned char>> messages;
    for (BulkBlock* block : blocks) {
        // The flags of the blocks are gathered into one result. An error in a later block returns
        // before the sending loop, so the messages already built for earlier blocks are dropped.
        result |= block->getBulkDumpMessage(messages);
        if (isBdaError(result)) {
            bdaError(ReceiverLogUnit, __LINE__, "error : getBulkDumpMessage() ! [ BDAErr = 0x%02x ]\n", result);
            return result;
        }
        for (std::vector<unsigned char>& built : messages)
            answer.push_back(std::move(built));
    }
    for (const std::vector<unsigned char>& built : answer)
        bridge()->sendBulkDumpFromBDA(built.data(), static_cast<unsigned>(built.size()), output);
    return result;
}

} // namespace BDA_vst_kelta_keltb
