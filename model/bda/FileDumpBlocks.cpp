/*
 * Sends and receives whole contents as file dumps, each made of a packed name and a packed
 * data-file payload. For a request, readFileDump reads the content from the store and
 * getBulkDumpMessageImplement wraps it in a SysEx message. Received dumps are collected in
 * m_buffers and reach the store when the closing address arrives, which runs writeFileDumps and,
 * for each buffer, writeFileDump. A running mixing voice count and a list of contents to remove
 * are passed along that loop by reference.
 */
#include "model/bda/FileDumpBlocks.h"

#include "model/bda/BdaLog.h"
#include "model/bda/BulkMessage.h"

#include "model/cma/jobs/JobTools.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/clients/Work.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"
#include "servers/contsrv/files/File.h"

#include <new>

namespace BDA_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;
using CMA_vst_kelta_keltb::JobTools;

namespace {

constexpr const char* FileDumpLogUnit = "BulkExecuterFileDump.cpp";
// An address with this high byte names no content. When sending it gives a block without dump
// data, and when received it starts the writing of the kept dumps.
constexpr unsigned char CloseHigh = 0x11;
constexpr unsigned char CloseRemovingMixingVoices = 0x01;
constexpr uint32_t MultiSum = 128;
constexpr uint32_t MixingVoiceMultiType = ContType_MultiTemplate;

// The voice bank index of each voice file-dump block type.
constexpr unsigned char BankGm = 14;
// The block index is added to this, so index 2 selects bank 11.
constexpr unsigned char BankUserFirst = 9;
constexpr unsigned char BankDrumPreset = 12;
constexpr unsigned char BankDrumUser = 13;
constexpr unsigned char BankDrumGm = 15;
constexpr unsigned char BankMixingVoices = 16;

// Block types 37-47.
enum : uint32_t {
    FileDump_VoicePreset = 37,
    FileDump_VoiceGm = 38,
    FileDump_VoiceUser = 39,
    FileDump_DrumPreset = 40,
    FileDump_DrumUser = 41,
    FileDump_DrumGm = 42,
    FileDump_MixingVoiceBank = 43,
    FileDump_MixingVoice = 44,
    FileDump_Multi = 45,
    FileDump_System = 46,
};

// Decides which types may be received. The preset and GM types can be read out but are refused
// here.
bool acceptedWhenReceived(uint32_t type)
{
    switch (type) {
    case FileDump_VoiceUser:
    case FileDump_DrumUser:
    case FileDump_MixingVoiceBank:
    case FileDump_MixingVoice:
    case FileDump_Multi:
    case FileDump_System:
        return true;
    default:
        return false;
    }
}

} // namespace

BulkExecuterFileDump::BulkExecuterFileDump(const BulkExecuterContext& context, Work* work)
    : BulkExecuter(context, 0), m_work(work)
{
}

BulkExecuterFileDump::~BulkExecuterFileDump() = default;

// Any type other than multi or system comes out as voice, so a received block has to pass
// acceptedWhenReceived before this result is relied on.
uint32_t BulkExecuterFileDump::getContentsType() const
{
    switch (static_cast<uint32_t>(getBulkBlockType())) {
    case FileDump_Multi:
        return ContType_MultiTemplate;
    case FileDump_System:
        return ContType_System;
    default:
        return ContType_Voice;
    }
}

// Turns the block type, index and address into the store's content number. Voice types go through
// a bank number and the low address byte, while a multi uses that byte directly. The system block
// and unlisted types give 0, and the return value is 0 in every case.
uint32_t BulkExecuterFileDump::getContentsNumber(uint32_t* number) const
{
    const unsigned char lo = address().getLo();
    switch (static_cast<uint32_t>(getBulkBlockType())) {
    case FileDump_VoicePreset:
        *number = JobTools::getVoiceContentNumber(getIndex(), lo);
        break;
    case FileDump_VoiceGm:
        *number = JobTools::getVoiceContentNumber(BankGm, lo);
        break;
    case FileDump_VoiceUser:
        *number = JobTools::getVoiceContentNumber(static_cast<unsigned char>(getIndex() + BankUserFirst), lo);
        break;
    case FileDump_DrumPreset:
        *number = JobTools::getVoiceContentNumber(BankDrumPreset, lo);
        break;
    case FileDump_DrumUser:
        *number = JobTools::getVoiceContentNumber(BankDrumUser, lo);
        break;
    case FileDump_DrumGm:
        *number = JobTools::getVoiceContentNumber(BankDrumGm, lo);
        break;
    case FileDump_MixingVoiceBank:
        *number = JobTools::getVoiceContentNumber(BankMixingVoices, lo);
        break;
    // The low address byte picks the multi and the low four bits of the middle byte the voice
    // within it, so a middle byte of 0x23 gives 3.
    case FileDump_MixingVoice:
        *number = m_work->getMixingVoiceNumber(MixingVoiceMultiType, lo, address().getMid() & 0x0F);
        break;
    case FileDump_Multi:
        *number = lo;
        break;
    default:
        *number = 0;
        break;
    }
    return 0;
}

// Tests two number ranges: 0x3F8000 to 0x3FFFFF, where the low 15 bits are free, and 0x3F3C00 to
// 0x3F3C0F, where the low 4 bits are free. The type must be voice, since numbers of other types
// could have the same value.
bool BulkExecuterFileDump::isMixingVoice(uint32_t type, uint32_t number)
{
    return type == ContType_Voice && ((number & ~0x7FFFu) == 0x3F8000u || (number & ~0xFu) == 0x3F3C00u);
}

uint32_t BulkExecuterFileDump::getBulkDumpMessageImplement(std::vector<unsigned char>* message)
{
    message->clear();
    message->reserve(BULK_DUMP_LENGTH_MIN);
    uint32_t result = setBulkDumpStatus(message) | BDA_SUCCESS_RECEIVED_FILEDUMP;
    if (isBdaError(result))
        return result;
    message->insert(message->end(), {0x00, 0x00, 0x00, address().getHi(), address().getMid(), address().getLo()});
    // A closing block carries its address and no dump, so the store is not asked for anything.
    if (address().getHi() != CloseHigh) {
        std::vector<unsigned char> dump;
        result |= readFileDump(&dump);
        if (isBdaError(result)) {
            bdaError(FileDumpLogUnit, __LINE__, "Read File Dump Error !!!\n");
            return result;
        }
        message->insert(message->end(), dump.begin(), dump.end());
    }
    // The count can be known only once the dump is appended. It is taken before the checksum and
    // SysEx_End are pushed; taken after them it would be 2 too high.
    const unsigned count = static_cast<unsigned>(message->size()) - BulkLayout::Fixed;
    (*message)[BulkLayout::CountHigh] = byteCountHigh(count);
    (*message)[BulkLayout::CountLow] = byteCountLow(count);
    // The zero holds the checksum's place, so the sum is computed over a message of final length
    // and then stored just before SysEx_End.
    message->push_back(0);
    message->push_back(SysEx_End);
    (*message)[message->size() - 2] =
        Utility_vst_kelta_keltb::calcCheckSum(message->data(), static_cast<unsigned>(message->size()));
    return result;
}

// Appends one dump to out: name length, packed name, data length, packed data. The two lengths
// count packed bytes, not the original ones.
uint32_t BulkExecuterFileDump::readFileDump(std::vector<unsigned char>* out)
{
    const uint32_t type = getContentsType();
    uint32_t number = 0;
    getContentsNumber(&number);
    std::string path;
    uint32_t r = m_work->getDataFilePath(type, number, path);
    if (r != ContRes_Success) {
        bdaError(FileDumpLogUnit, __LINE__, "error : contentsWork->getDataFilePath() ! [ ContSrvResult = %d ]\n", int(r));
        return BDA_ERROR_ALL;
    }
    std::string name;
    // The system content is sent without a name, which gives a name length of 0.
    if (type != ContType_System) {
        r = m_work->getContentName(type, number, name);
        if (r != ContRes_Success && r != ContRes_EmptyContent) {
            bdaError(FileDumpLogUnit, __LINE__, "error : contentsWork->getContentName() ! [ ContSrvResult = %d ]\n", int(r));
            return BDA_ERROR_ALL;
        }
    }
    // When no file opens, the answer is a dump with both lengths 0 and a success result.
    // writeFileDump reads such a dump as a request to remove the content.
    DataFile* file = m_work->openDataFile(path.c_str(), OpenMode_Read);
    if (!file) {
        out->insert(out->end(), {0x00, 0x00, 0x00, 0x00});
        return BDA_SUCCESS;
    }
    // The open data belong to this pointer until closeData takes them back, which has to happen
    // before the file itself is closed.
    std::unique_ptr<Data> data = file->openData();
    if (!data) {
        bdaError(FileDumpLogUnit, __LINE__, "error : contentsDataFile->openData(). data is null !\n");
        r = m_work->closeDataFile(file, 0);
        if (r != ContRes_Success)
            bdaError(FileDumpLogUnit, __LINE__, "error : contentsWork->closeDataFile() ! [ ContSrvResult = %d ]\n", int(r));
        return BDA_ERROR_ALL;
    }

    // From here on errors are gathered in result instead of returned, so that both close calls
    // below still run.
    uint32_t result = BDA_SUCCESS;
    std::vector<unsigned char> packedName;
    // Packing adds one byte per started group of seven: a 20-byte name makes three groups and 23
    // packed bytes.
    encode(std::vector<unsigned char>(name.begin(), name.end()), &packedName);
    std::vector<unsigned char> packedData;
    encode(std::vector<unsigned char>(data->payload(), data->payload() + data->payloadSize()), &packedData);
    const size_t size = packedName.size() + 4 + packedData.size();
    // The limit is 16379 bytes. With a name packed to 23 bytes and 4 length bytes, 16352 remain
    // for the data, which is a payload of 14308 bytes. Above the limit nothing is appended to out.
    if (size > MaxFileDumpData) {
        bdaError(FileDumpLogUnit, __LINE__, "error: file dump data is over flow ! [ size = 0x%02x, max = 0x%02x ]\n",
                 static_cast<unsigned>(size), MaxFileDumpData);
        result = BDA_ERROR_ALL;
    } else {
        unsigned char high = 0;
        unsigned char low = 0;
        setByteCount(&high, &low, packedName.size());
        out->insert(out->end(), {high, low});
        out->insert(out->end(), packedName.begin(), packedName.end());
        // A packed size of 300 is stored as 2 and 44, since 2 × 128 + 44 = 300.
        setByteCount(&high, &low, packedData.size());
        out->insert(out->end(), {high, low});
        out->insert(out->end(), packedData.begin(), packedData.end());
    }
    r = file->closeData(std::move(data));
    if (r != ContRes_Success) {
        bdaError(FileDumpLogUnit, __LINE__, "error : contentsDataFile->closeData() ! [ ContSrvResult = %d ]\n", int(r));
        result = BDA_ERROR_ALL;
    }
    r = m_work->closeDataFile(file, 0);
    if (r != ContRes_Success) {
        bdaError(FileDumpLogUnit, __LINE__, "error : contentsWork->closeDataFile() ! [ ContSrvResult = %d ]\n", int(r));
        result = BDA_ERROR_ALL;
    }
    return result;
}

// Keeps a received dump, or on the closing address has the kept ones written. The dump's inner
// lengths are not looked at here; a malformed one is reported when it is written.
uint32_t BulkExecuterFileDump::setBulkDumpMessage(unsigned char* data, unsigned int length)
{
    if (length > MaxFileDumpData) {
        bdaError(FileDumpLogUnit, __LINE__, "File Dump over length !!!!\n");
        return BDA_ERROR_ALL;
    }
    if (address().getHi() == CloseHigh) {
        uint32_t result = BDA_SUCCESS_RECEIVED_FILEDUMP_STORE_TO_FLASH;
        if (address().getMid() == CloseRemovingMixingVoices) {
            // The removal must come before writeFileDumps: the kept dumps may hold new mixing
            // voices, and the used count is read there. A multi that fails sets the error bits,
            // but the other multis and the writing still go on.
            for (uint32_t multi = 0; multi < MultiSum; ++multi) {
                const uint32_t r = m_work->removeMixingVoice(ContType_MultiTemplate, multi, ContentNumber_All);
                if (r != ContRes_Success && r != ContRes_DoNothing) {
                    bdaError(FileDumpLogUnit, __LINE__, "error: failed to remove mixing voices ! [ ContSrvResult = %d ]\n",
                             int(r));
                    result |= BDA_ERROR_ALL;
                }
            }
        }
        return result | writeFileDumps();
    }
    // One block of a refused type discards all dumps kept so far, not just itself.
    if (!acceptedWhenReceived(getBulkBlockType())) {
        dropKeptDumps();
        return BDA_ERROR_ALL;
    }
    const uint32_t type = getContentsType();
    uint32_t number = 0;
    getContentsNumber(&number);
    // A second dump for the same content replaces the first one's bytes but keeps its place in the
    // order, so each content is written once.
    for (auto& kept : m_buffers) {
        if (kept->getContentsNumber() == number && kept->getContentsType() == type) {
            kept->overWriteFileDumpData(data, length);
            return BDA_SUCCESS_RECEIVED_FILEDUMP;
        }
    }
    try {
        auto dump = std::make_unique<FileDumpBuffer>(type, number);
        dump->initData(data, length);
        m_buffers.push_back(std::move(dump));
    } catch (const std::bad_alloc&) {
        // When memory runs out, the kept dumps are given up as a whole instead of being written in
        // part.
        bdaError(FileDumpLogUnit, __LINE__, "error: memory over flow ! \n");
        dropKeptDumps();
        return BDA_SUCCESS_RECEIVED_FILEDUMP | BDA_ERROR_MEMORY_OVER_FLOW;
    }
    return BDA_SUCCESS_RECEIVED_FILEDUMP;
}

// Finishes a run of dumps of one type. The caller passes its own line number, so the log tells
// which of the two calls failed.
uint32_t BulkExecuterFileDump::closeContentType(uint32_t type, std::vector<uint32_t>& toRemove, int line)
{
    uint32_t result = BDA_SUCCESS;
    uint32_t r = m_work->requestOverWriteConfig(type);
    if (r != ContRes_Success) {
        bdaError(FileDumpLogUnit, line, "error : contentsWork->requestOverWriteConfig() ! [ ContSrvResult = %d ]\n", int(r));
        result = BDA_ERROR_ALL;
    }
    if (!toRemove.empty()) {
        r = m_work->removeContents(type, toRemove, false);
        if (r != ContRes_Success && r != ContRes_DoNothing) {
            bdaError(FileDumpLogUnit, line, "error : contentsWork->removeContents() ! [ ContType = %d, ContSrvResult = %d ]\n",
                     int(type), int(r));
            result = BDA_ERROR_ALL;
        }
        // The list is emptied even after a failed removal, because its numbers belong to this type
        // and would name other contents under the next one.
        toRemove.clear();
    }
    return result;
}

// Writes the kept dumps and closes each run of equal types. For types 4, 4, 1 it closes type 4
// before the third dump and type 1 after the loop. A failing dump adds its error bits to the
// result without stopping the others, and the buffers are dropped whatever the outcome.
uint32_t BulkExecuterFileDump::writeFileDumps()
{
    uint64_t used = 0;
    uint64_t capacity = 0;
    const uint32_t r = m_work->getMixingVoiceSumSync(used, capacity);
    if (r != ContRes_Success) {
        bdaError(FileDumpLogUnit, __LINE__, "error : contentsWork->getMixingVoiceSumSync() ! [ ContSrvResult = %d ]\n", int(r));
        dropKeptDumps();
        return BDA_ERROR_ALL;
    }
    unsigned long sum = static_cast<unsigned long>(used);
    uint32_t result = BDA_SUCCESS;
    std::vector<uint32_t> toRemove;
    uint32_t previous = 0;
    for (size_t i = 0; i < m_buffers.size(); ++i) {
        FileDumpBuffer& dump = *m_buffers[i];
        // At i = 0 no dump has been written and previous holds no real type yet, so there is
        // nothing to close.
        if (i > 0 && dump.getContentsType() != previous)
            result |= closeContentType(previous, toRemove, __LINE__);
        previous = dump.getContentsType();
        // sum goes in by reference, so each dump is checked against the voices added or removed by
        // those before it.
        result |= writeFileDump(dump, sum, static_cast<unsigned long>(capacity), toRemove);
    }
    result |= closeContentType(previous, toRemove, __LINE__);
    // writeFileDump closes its data without syncing, which leaves one sync here for the whole
    // batch.
    m_work->sync();
    dropKeptDumps();
    return result;
}

// The caller must have checked that bytes holds at least the name length plus 4, as the data
// length is read without a test. For a name length of 23, the name starts at 2, the data length is
// at 25 and the data start at 27.
uint32_t BulkExecuterFileDump::unpackDump(const std::vector<unsigned char>& bytes, std::string& name,
                                          std::vector<unsigned char>& data)
{
    const size_t nameLength = getByteCount(bytes[0], bytes[1]);
    const size_t dataAt = nameLength + 4;
    const size_t dataLength = getByteCount(bytes[nameLength + 2], bytes[nameLength + 3]);
    // Bytes after the end of the data are tolerated and ignored.
    if (dataAt + dataLength > bytes.size()) {
        bdaError(FileDumpLogUnit, __LINE__, "error : file dump data error !\n");
        return BDA_ERROR_ALL;
    }
    std::vector<unsigned char> unpacked;
    if (!decode(std::vector<unsigned char>(bytes.begin() + 2, bytes.begin() + 2 + nameLength), &unpacked)) {
        bdaError(FileDumpLogUnit, __LINE__, "Decode Error !!!\n");
        return BDA_ERROR_ALL;
    }
    name.assign(unpacked.begin(), unpacked.end());
    // decode appends to its output, so data must be empty on entry.
    if (!decode(std::vector<unsigned char>(bytes.begin() + dataAt, bytes.begin() + dataAt + dataLength), &data)) {
        bdaError(FileDumpLogUnit, __LINE__, "error : decode error !\n");
        return BDA_ERROR_ALL;
    }
    return BDA_SUCCESS;
}

// Writes or removes one content from its kept dump. The steps run from checks on the bytes,
// through the mixing voice limit, to opening, naming, writing and closing.
uint32_t BulkExecuterFileDump::writeFileDump(FileDumpBuffer& dump, unsigned long& mixingVoiceSum,
                                             unsigned long mixingVoiceCapacity, std::vector<uint32_t>& toRemove)
{
    const std::vector<unsigned char>& bytes = dump.getFileDumpData();
    const uint32_t type = dump.getContentsType();
    const uint32_t number = dump.getContentsNumber();
    if (bytes.empty()) {
        bdaError(FileDumpLogUnit, __LINE__, "error : file dump is empty !\n");
        return BDA_ERROR_ALL;
    }
    // The size is tested first, so the two name length bytes exist before they are read. The 4
    // stands for the two length fields.
    if (bytes.size() < 2 || bytes.size() < getByteCount(bytes[0], bytes[1]) + 4u) {
        bdaError(FileDumpLogUnit, __LINE__, "error : file dump length error !\n");
        return BDA_ERROR_ALL;
    }
    const size_t nameLength = getByteCount(bytes[0], bytes[1]);
    const bool mixingVoice = isMixingVoice(type, number);
    // A data length of 0 asks for removal. Ordinary contents are listed and removed together when
    // their type is closed; a mixing voice is removed at once, so that later dumps can use the
    // freed place.
    if (getByteCount(bytes[nameLength + 2], bytes[nameLength + 3]) == 0) {
        if (!mixingVoice) {
            toRemove.push_back(number);
            return BDA_SUCCESS;
        }
        const uint32_t r = m_work->removeContent(ContType_Voice, number);
        // ContRes_DoNothing leaves the count alone, and the test for zero keeps the unsigned count
        // from wrapping.
        if (r == ContRes_Success && mixingVoiceSum > 0)
            --mixingVoiceSum;
        else if (r != ContRes_Success && r != ContRes_DoNothing) {
            bdaError(FileDumpLogUnit, __LINE__, "error : contentsWork->removeContent() ! [ ContSrvResult = %d ]\n", int(r));
            return BDA_ERROR_ALL;
        }
        return BDA_SUCCESS;
    }

    // Everything is unpacked and checked before the content is opened for
    // writing, so a damaged dump leaves the content as it was.
    std::string name;
    std::vector<unsigned char> content;
    if (isBdaError(unpackDump(bytes, name, content)))
        return BDA_ERROR_ALL;
    std::string path;
    uint32_t r = m_work->getDataFilePath(type, number, path);
    if (r != ContRes_Success) {
        bdaError(FileDumpLogUnit, __LINE__, "error : contentsWork->getDataFilePath() ! [ ContSrvResult = %d ]\n", int(r));
        return BDA_ERROR_ALL;
    }
    bool addsMixingVoice = false;
    if (mixingVoice) {
        std::string current;
        // Replacing an existing mixing voice takes no new place. With 10 used of 10, a dump for an
        // occupied number passes, while one for an empty number makes 11 and is refused.
        addsMixingVoice = m_work->getContentName(ContType_Voice, number, current) == ContRes_EmptyContent;
        if (addsMixingVoice && mixingVoiceSum + 1 > mixingVoiceCapacity) {
            bdaError(FileDumpLogUnit, __LINE__, "error: over num of mixing voices [ num of mixvoice = %d ] !\n",
                     static_cast<int>(mixingVoiceSum + 1));
            return BDA_ERROR_MIXING_VOICE_FULL;
        }
    }
    DataFile* file = m_work->openDataFile(path.c_str(), OpenMode_Write);
    if (!file) {
        bdaError(FileDumpLogUnit, __LINE__, "error : contentsWork->openDataFile() !\n");
        return BDA_ERROR_ALL;
    }
    std::unique_ptr<Data> data = file->openData();
    if (!data) {
        bdaError(FileDumpLogUnit, __LINE__, "error : contentsDataFile->openData() !\n");
        if (m_work->closeDataFile(file, 0) != ContRes_Success)
            bdaError(FileDumpLogUnit, __LINE__, "error : contentsWork->closeDataFile() !\n");
        return BDA_ERROR_ALL;
    }

    // As when reading, later errors are collected so that the data and the file are still closed.
    uint32_t result = BDA_SUCCESS;
    // A dump with an empty name, such as that of the system content, leaves the stored name as it
    // is.
    if (!name.empty()) {
        r = m_work->setContentName(type, number, name.c_str(), false);
        if (r != ContRes_Success && r != ContRes_DoNothing) {
            bdaError(FileDumpLogUnit, __LINE__, "error : contentsWork->setContentName() ! ret = [%d]\n", int(r));
            result = BDA_ERROR_ALL;
        }
    }
    const size_t written = data->write(content.data(), content.size());
    if (written != content.size()) {
        bdaError(FileDumpLogUnit, __LINE__, "error : contentsData->write() ! [ res size = %d ] \n", static_cast<int>(written));
        result = BDA_ERROR_ALL;
    }
    r = file->closeDataWithoutSync(std::move(data));
    if (r != ContRes_Success) {
        bdaError(FileDumpLogUnit, __LINE__, "error : contentsDataFile->closeDataWithoutSync() ! [ ContSrvResult = %d ]\n",
                 int(r));
        result = BDA_ERROR_ALL;
    }
    r = m_work->closeDataFile(file, 0);
    if (r != ContRes_Success) {
        bdaError(FileDumpLogUnit, __LINE__, "error : contentsWork->closeDataFile() ! [ ContSrvResult = %d ]\n", int(r));
        result = BDA_ERROR_ALL;
    }
    // The count grows only when a new voice was written and closed without error.
    if (addsMixingVoice && !isBdaError(result))
        ++mixingVoiceSum;
    return result;
}

} // namespace BDA_vst_kelta_keltb
