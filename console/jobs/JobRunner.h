#pragma once

#include "console/buffers/VoiceBank.h"

namespace ConsoleJobs_vst_kelta_keltb {

// The jobs of the parameter model's job library that the memory API runs;
// each answers true when the job succeeded.
class JobRunner {
public:
    virtual ~JobRunner() = default;

    // Stores the part's voice as edited in the multi into a writable bank
    // (US1-US3, UD, MV); any other bank: false, no job runs.
    virtual bool storeMixVoice(int part, VoiceBank_vst_kelta_keltb::Bank bank, int program) = 0;
    // Stores the voice-mode voice into US1-US3 or UD; others: false.
    virtual bool storeVoice(VoiceBank_vst_kelta_keltb::Bank bank, int program) = 0;
    // parts: 16 flags; options: 2 flags.
    virtual bool mixInit(bool all, bool gm, bool common, const bool* parts, const bool* options) = 0;
    // elements: 8 flags.
    virtual bool voiceInitNormal(int part, bool all, bool withWaves, bool common, const bool* elements) = 0;
    // keys: 73 flags, one per drum key.
    virtual bool voiceInitDrum(int part, bool all, bool withWaves, bool common, const bool* keys) = 0;
    // Loads initialise template `number` into the edit buffer.
    virtual bool reflectInitialMulti(int number, bool wait) = 0;
    // Makes multi `number` the current multi.
    virtual bool reflectSongMulti(int number) = 0;
};

} // namespace ConsoleJobs_vst_kelta_keltb
