#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/files/Data.h"
#include "servers/contsrv/files/File.h"

#include <cstdint>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

// A waveform: a 4-byte common block (keybank count, pitch offset table
// number) and up to 256 keybank records of 68 bytes, in the host's byte order.
class ORV_CONTSRV_EXPORT WaveformData : public Data {
public:
    struct Common {
        uint16_t keybankSum = 0;
        uint16_t pitchOffsetTableNumber = 0;
    };

    struct Keybank {
        uint8_t lowKey = 0;
        uint8_t highKey = 0;
        uint8_t lowVelocity = 0;
        uint8_t highVelocity = 0;
        uint8_t level = 0;
        uint8_t pan = 0;
        uint8_t reserved0[2] = {};
        uint8_t centerKey = 0;
        uint8_t coarseTune = 0;
        uint8_t fineTune = 0;
        uint8_t channels = 0;
        uint8_t reserved1[3] = {};
        uint8_t loopType = 0;
        uint8_t reserved2[16] = {};
        uint32_t sampleRate = 0;
        uint32_t reserved3 = 0;
        uint32_t loopStartPoint = 0;
        uint32_t loopEndPoint = 0;
        uint32_t sampleLength = 0;
        uint32_t waveAddress[2] = {};
        uint32_t waveId[2] = {};
    };
    static_assert(sizeof(Common) == 4 && sizeof(Keybank) == 68, "layout of the waveform records");

    static constexpr uint16_t MaxOfKeybankSum = 256;
    static constexpr uint32_t CommonSize = sizeof(Common);
    static constexpr uint32_t KeybankSize = sizeof(Keybank);

    // An empty waveform in write mode with room for the default payload.
    WaveformData();
    WaveformData(uint32_t mode, uint32_t size);
    ~WaveformData() override;

    uint32_t writeInitializedCommon();
    uint16_t getKeybankSum() const;
    uint16_t getFreeKeybankSum() const;
    uint16_t getPitchOffsetTableNumber() const;
    uint32_t setPitchOffsetTableNumber(uint16_t number);
    uint32_t setKeybankSum(uint16_t count);
    uint32_t incrementKeybankSum();
    uint32_t decrementKeybankSum();

    uint32_t seekCommon(uint32_t offset);
    uint32_t writeCommon(const Common& common);
    uint32_t seekKeybank(uint16_t index);
    uint32_t seekKeybankEnd();
    uint32_t seekKeybankWritePoint(uint16_t index);
    uint32_t writeKeybank(const Keybank& keybank);

    uint32_t getKeybank(Keybank& keybank, uint16_t index);
    uint32_t setKeybank(const Keybank& keybank, uint16_t index);
    uint32_t addKeybank(const Keybank& keybank);
    uint32_t insertKeybank(const Keybank& keybank, uint16_t index);
    uint32_t removeKeybank(uint16_t index);
    uint32_t getKeybanks(std::vector<Keybank>& list, uint16_t first, uint16_t count);
    uint32_t setKeybanks(uint16_t first, const std::vector<Keybank>& list);
    uint32_t copyKeybanks(uint16_t to, uint16_t from, uint16_t count);
    void adjustMemorySize();

private:
    // Whether the payload holds the field at [offset, offset + size).
    bool holds(uint32_t offset, uint32_t size) const { return uint64_t(offset) + size <= payloadSize(); }
    // Whether every keybank the count claims is there, before moving any.
    bool holdsTable() const { return holds(0, keybankOffset(getKeybankSum())); }
    static uint32_t keybankOffset(uint32_t index) { return CommonSize + KeybankSize * index; }
};

// The file handle type of waveform data files.
class ORV_CONTSRV_EXPORT WaveformFile : public DataFile {
public:
    using DataFile::DataFile;
    ~WaveformFile() override;
};

} // namespace ContSrv_vst_kelta_keltb
