#pragma once

#include "orv_bda_export.h"

#include "model/bda/Address.h"
#include "model/bda/BdaResults.h"
#include "model/bda/BulkBlockType.h"

#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelLeafString.h"
#include "servers/modelsrv/ModelParameters.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace CMA_vst_kelta_keltb {
class CoreModel;
class JobReceiver;
class JobTools;
class TemporaryCoreModel;
} // namespace CMA_vst_kelta_keltb

namespace BDA_vst_kelta_keltb {

class ReceivedBlocks;

// What the header block decides for every block of its data set: the part
// whose voice the set is (0 unless the header names a part's voice),
// whether the blocks go to the served models (true) or to the temporary set,
// and the header's address and kind, which name the set.
struct BulkExecuterSharedState {
    unsigned char voicePartNum = 0;
    bool serverModel = false;
    Address set;
    BulkBlockType setKind = BulkBlock_None;
};

// What every executer is built with; the executer creator owns the shared
// state, the rest belongs to the bulk dump assistant's owner.
struct BulkExecuterContext {
    std::vector<CMA_vst_kelta_keltb::JobReceiver*>* jobs = nullptr;
    CMA_vst_kelta_keltb::JobTools* tools = nullptr;
    BulkExecuterSharedState* shared = nullptr;
    CMA_vst_kelta_keltb::TemporaryCoreModel* temporaryModel = nullptr;
    // The blocks as the instrument last sent them; none keeps nothing.
    ReceivedBlocks* received = nullptr;
};

// The base of every block executer: converts one kind of block between the
// data bytes of a bulk dump and the model. One object serves every address
// of its kind; `set` binds it to the block of one use, and must come first.
//
// execBulkBlock's contract, for every executer:
//  - direction IS_BULK_DUMP writes `length` bytes at `data` into the model;
//    IS_BULK_REQ reads the model into them: every byte and bit a field
//    carries is written, the others stay as the caller filled them;
//  - the model is the served one when isServerModel(), else the temporary
//    set's (model()); a missing model is logged and gives BDA_ERROR_ALL;
//  - a length other than getDataSize() is logged and gives
//    BDA_ERROR_MSG_SIZE, changing nothing;
//  - bytes assigned to no parameter are ignored when received; a dump sent
//    has them as the instrument last sent the block in its set (the data
//    blocks of a set other than the preset voices, and the system blocks),
//    else 0;
//  - writes are forced sets, reads unforced gets;
//  - the result is BDA_SUCCESS, a success flag the block names, or an error.
// The base conversion answers BDA_ERROR_ALL and touches nothing.
class ORV_BDA_EXPORT BulkExecuter {
public:
    using Param8 = ModelSrv_vst_kelta_keltb::ModelParameters<unsigned char>;
    using Param16 = ModelSrv_vst_kelta_keltb::ModelParameters<unsigned short>;

    BulkExecuter(const BulkExecuterContext& context, uint32_t dataSize);
    virtual ~BulkExecuter();

    BulkExecuter(const BulkExecuter&) = delete;
    BulkExecuter& operator=(const BulkExecuter&) = delete;

    virtual void set(const Address& address, BulkBlockType type, unsigned char index);
    // Empties `messages` and builds the bound block's one dump into it.
    virtual uint32_t getBulkDumpMessage(std::vector<std::vector<unsigned char>>& messages);
    // Builds one dump of the bound block: 11 bytes in front, the data read
    // from the model over the bytes the instrument last sent (zeros when it
    // sent none), checksum and F7. On an error the output must not be sent.
    virtual uint32_t getBulkDumpMessageImplement(std::vector<unsigned char>* message);
    // The data of a received dump (message + 11, length - 13) into the model;
    // the bytes are kept as they came when the model took them.
    virtual uint32_t setBulkDumpMessage(unsigned char* data, unsigned int length);
    virtual unsigned char getIndex() const { return m_index; }
    virtual BulkBlockType getBulkBlockType() const { return m_type; }
    virtual uint32_t getDataSize() const { return m_dataSize; }
    virtual bool isServerModel() const { return m_shared->serverModel; }
    virtual void setServerModel(bool served) { m_shared->serverModel = served; }
    virtual unsigned char getVoicePartNum() const { return m_shared->voicePartNum; }
    virtual void setVoicePartNum(unsigned char part) { m_shared->voicePartNum = part; }
    virtual uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction);
    // An effect block of at least 36 bytes: bytes 0, 1, 2 are parameters 0,
    // 1, 4; bytes 4 + 2k, 5 + 2k the 14-bit parameter 5 + k (k 0..15).
    virtual uint32_t execBulkBlockFx(Param16* params, unsigned char* data, bool direction);
    // An A/D part block: bytes 0-4 are parameters 0-4, byte 6 parameter 5.
    virtual uint32_t execBulkBlockPartAd(Param8* params, unsigned char* data, bool direction);
    // A master EQ block of 20 bytes: 0-6, 8-10, 12-14, 16-19 are parameters
    // 0-6, 8-10, 11-13, 14-17; parameter 7 is not carried.
    virtual uint32_t execBulkBlockCommonMeq(Param8* params, unsigned char* data, bool direction);
    // Appends F0, manufacturer, 0n and the model ID; with the device number
    // off only the first two bytes and BDA_ERROR_ALL.
    virtual uint32_t setBulkDumpStatus(std::vector<unsigned char>* message);

    const Address& address() const { return m_address; }

protected:
    // The model set of the bound use: the served one or the temporary one.
    CMA_vst_kelta_keltb::CoreModel* model() const;
    CMA_vst_kelta_keltb::JobTools* tools() const { return m_tools; }
    CMA_vst_kelta_keltb::TemporaryCoreModel* temporaryModel() const { return m_temporaryModel; }
    std::vector<CMA_vst_kelta_keltb::JobReceiver*>* jobs() const { return m_jobs; }

    // One parameter, forced when written, unforced when read.
    template <typename T>
    static void setParam(ModelSrv_vst_kelta_keltb::ModelParameters<T>* params, unsigned short index, T value)
    {
        params->currentIndex = index;
        params->set(value, index, true);
    }
    template <typename T>
    static T getParam(ModelSrv_vst_kelta_keltb::ModelParameters<T>* params, unsigned short index)
    {
        T value{};
        params->currentIndex = index;
        params->get(value, index, false);
        return value;
    }

    // One data byte is one parameter.
    static void execParam(Param8* params, unsigned short index, unsigned char* byte, bool direction);
    // Two data bytes (high 7 bits first) are one 14-bit parameter.
    static void execParam14(Param16* params, unsigned short index, unsigned char* bytes, bool direction);
    // One data byte carries two 4-bit parameters: ia of a in the low nibble,
    // ib of b in the high one.
    static void execParam(Param8* a, unsigned short ia, Param8* b, unsigned short ib, unsigned char* byte,
                          bool direction);
    // A text field of N - 1 bytes, zero-padded when sent; received text ends
    // at the first zero byte.
    template <uint32_t N>
    static void execParam(ModelSrv_vst_kelta_keltb::ModelLeafString<N>* leaf, unsigned char* data, bool direction)
    {
        char text[N] = {};
        if (direction == IS_BULK_DUMP) {
            std::memcpy(text, data, strnlen(reinterpret_cast<const char*>(data), N - 1));
            leaf->setToServer(text, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, leaf->getRoot(), true);
            return;
        }
        leaf->getFromServer(text, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, leaf->getRoot(), false);
        text[N - 1] = 0;
        const size_t length = strnlen(text, N - 1);
        std::memcpy(data, text, length);
        std::memset(data + length, 0, N - 1 - length);
    }

    // Logs a data length that is not the block's and answers BDA_ERROR_MSG_SIZE.
    uint32_t wrongLength(const char* unit, const char* what, unsigned int length) const;
    // The header of a set names the set of the blocks that follow it.
    void shareSet(const Address& header, BulkBlockType kind)
    {
        m_shared->set.setAddress(header);
        m_shared->setKind = kind;
    }

private:
    // Whether the bound block's received bytes are kept: the data blocks of
    // a set the instrument takes back (no preset voice) and the system
    // blocks.
    bool keepsReceivedBytes() const;
    // The set the bound block lies in: the shared header's, or 00 00 00.
    Address setOfBlock() const;

    std::vector<CMA_vst_kelta_keltb::JobReceiver*>* m_jobs;
    CMA_vst_kelta_keltb::JobTools* m_tools;
    BulkBlockType m_type = BulkBlock_None;
    unsigned char m_index = 0;
    Address m_address;
    uint32_t m_dataSize;
    BulkExecuterSharedState* m_shared;
    CMA_vst_kelta_keltb::TemporaryCoreModel* m_temporaryModel;
    ReceivedBlocks* m_received;
};

} // namespace BDA_vst_kelta_keltb
