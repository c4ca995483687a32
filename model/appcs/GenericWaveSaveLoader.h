#pragma once

#include "orv_appcs_export.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

class GenericWaveFile;
class Server;

// Moves sample images between a WAV or AIFF file and the wave memory of its
// content server, through the server's wave memory hooks, in blocks of 4096
// file bytes (mono) or 2048 interleaved bytes (stereo: each channel under its
// own wave id). The file side is little-endian. Reports progress up to the
// given range per block, reads the cancel flag per block and ends a
// cancelled transfer with ContRes_Success; any failing step ends it with
// that step's result. Blocks fetched from wave memory are zeroed first, so a
// memory that moves no byte exports silence, never stale heap bytes.
class ORV_APPCS_EXPORT GenericWaveSaveLoader {
public:
    static constexpr uint32_t MaxSampleLength = 0xFFFFFF;
    enum ProcessType : uint32_t { Process_None = 0, Process_Save = 1, Process_Load = 2 };

    explicit GenericWaveSaveLoader(Server& server);
    virtual ~GenericWaveSaveLoader() = default;

    uint32_t save(uint32_t client, uint32_t leftWaveId, uint32_t rightWaveId, GenericWaveFile& file,
                  uint32_t progressRange);
    // A file beyond MaxSampleLength samples: ContRes_WaveImageTooLong, nothing
    // changed. A looped file gets the loop's first three samples copied to
    // its end, also after a cancel.
    uint32_t load(uint32_t client, GenericWaveFile& file, uint32_t leftWaveId, uint32_t rightWaveId,
                  uint32_t progressRange);

    // (total - remainder) / total × range, the range itself when the total is 0
    // or the remainder beyond it.
    static uint32_t progressValue(uint64_t total, uint64_t remainder, uint32_t range);
    // Interleaves byteCount / 2 samples of each channel into 2 × byteCount bytes.
    static void mixImage(unsigned char* out, const unsigned char* left, const unsigned char* right, size_t byteCount);
    // Splits byteCount / 2 interleaved samples: even ones left, odd ones right.
    static void separateStereoImage(unsigned char* left, unsigned char* right, const unsigned char* interleaved,
                                    size_t byteCount);

    uint32_t progressRange() const { return m_progressRange; }

private:
    uint32_t saveMonoImage(uint32_t client, uint32_t waveId, GenericWaveFile& file);
    uint32_t saveStereoImage(uint32_t client, uint32_t leftId, uint32_t rightId, GenericWaveFile& file);
    uint32_t loadImage(uint32_t client, GenericWaveFile& file, const std::vector<uint32_t>& waveIds);
    uint32_t fetch(std::vector<unsigned char>& block, size_t size, uint32_t waveId, unsigned long offset);
    void copyLoopStart(GenericWaveFile& file, const std::vector<uint32_t>& waveIds);
    void sendProgress(uint32_t client, GenericWaveFile& file, uint64_t transferred);
    bool isCanceled(GenericWaveFile& file);

    Server& m_server;
    ProcessType m_processType = Process_None;
    uint32_t m_progressRange;
};

} // namespace ContSrv_vst_kelta_keltb
