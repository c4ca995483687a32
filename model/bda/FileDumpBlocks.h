#pragma once

#include "orv_bda_export.h"

#include "model/bda/BulkExecuter.h"

#include <memory>
#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {
class Work;
} // namespace ContSrv_vst_kelta_keltb

namespace BDA_vst_kelta_keltb {

// One received file dump, kept unparsed until the closing block arrives.
class ORV_BDA_EXPORT FileDumpBuffer {
public:
    FileDumpBuffer(uint32_t contentsType, uint32_t contentsNumber) : m_type(contentsType), m_number(contentsNumber) {}
    virtual ~FileDumpBuffer() = default;

    virtual uint32_t getContentsType() const { return m_type; }
    virtual uint32_t getContentsNumber() const { return m_number; }
    virtual std::vector<unsigned char>& getFileDumpData() { return m_data; }
    virtual void overWriteFileDumpData(const unsigned char* data, unsigned int length) { m_data.assign(data, data + length); }
    virtual bool isDataEmpty() const { return m_data.empty(); }
    void initData(const unsigned char* data, unsigned int length) { overWriteFileDumpData(data, length); }

private:
    uint32_t m_type;
    uint32_t m_number;
    std::vector<unsigned char> m_data;
};

// A whole content (a voice, a multi or the system settings) in one block:
//   name length (2 × 7 bits) | name, packed | data length (2 × 7 bits) | data, packed
// where the data are the content's data-file payload and every run is
// packed seven-to-eight. The whole block stays within what a byte count can
// carry (its data + 4 ≤ 0x3FFF). Received blocks are kept until the closing
// block (11 00 00, or 11 01 00 which first removes every multi's mixing
// voices); it writes them in arrival order, removes the contents of empty
// dumps, and has the index of each content type rewritten.
class ORV_BDA_EXPORT BulkExecuterFileDump : public BulkExecuter {
public:
    BulkExecuterFileDump(const BulkExecuterContext& context, ContSrv_vst_kelta_keltb::Work* work);
    ~BulkExecuterFileDump() override;

    uint32_t getBulkDumpMessageImplement(std::vector<unsigned char>* message) override;
    uint32_t setBulkDumpMessage(unsigned char* data, unsigned int length) override;
    virtual uint32_t writeFileDumps();
    virtual uint32_t writeFileDump(FileDumpBuffer& dump, unsigned long& mixingVoiceSum,
                                   unsigned long mixingVoiceCapacity, std::vector<uint32_t>& toRemove);
    virtual uint32_t readFileDump(std::vector<unsigned char>* out);

    // Content type (4 voice, 1 multi, 14 system) and number of the bound block.
    uint32_t getContentsType() const;
    uint32_t getContentsNumber(uint32_t* number) const;
    static bool isMixingVoice(uint32_t type, uint32_t number);
    size_t keptDumps() const { return m_buffers.size(); }

    // Seven-to-eight packing: each group of up to seven bytes becomes a byte
    // of their top bits (bit 6 for the first) followed by the seven bytes'
    // low seven bits.
    static bool encode(const std::vector<unsigned char>& in, std::vector<unsigned char>* out);
    // The reverse; false for a last group of a single byte.
    static bool decode(const std::vector<unsigned char>& in, std::vector<unsigned char>* out);
    static bool encode7byteTo8byte(const unsigned char* in, unsigned char count, unsigned char* out);
    static bool decode8byteTo7byte(const unsigned char* in, unsigned char count, unsigned char* out);
    static unsigned getByteCount(unsigned char high, unsigned char low) { return high * 128u + low; }
    static bool setByteCount(unsigned char* high, unsigned char* low, unsigned long count);

    // The largest file-dump data a block can carry: its byte count (data + 4)
    // must fit in two 7-bit bytes.
    static constexpr unsigned MaxFileDumpData = 0x3FFF - 4;

private:
    void dropKeptDumps() { m_buffers.clear(); }
    // Rewrites the index of `type` and removes the contents listed for it.
    uint32_t closeContentType(uint32_t type, std::vector<uint32_t>& toRemove, int line);
    // Unpacks a dump's name and data, checked against what was received.
    uint32_t unpackDump(const std::vector<unsigned char>& bytes, std::string& name, std::vector<unsigned char>& data);

    ContSrv_vst_kelta_keltb::Work* m_work;
    std::vector<std::unique_ptr<FileDumpBuffer>> m_buffers;
};

} // namespace BDA_vst_kelta_keltb
