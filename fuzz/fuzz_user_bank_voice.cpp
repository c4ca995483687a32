#include "console/jobs/JobAssistant.h"
#include "fuzz/EditorStackFuzz.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/QuietErrors.h"

#include <cstdlib>
#include <memory>

// Loads the input as a voice of the host's user bank into a part of the
// live parameter model, as the host bridge hands one over, after asking
// whether the part takes it as a voice: the answer and the load agree.
//
// Input: the part (its low four bits), then the voice's content bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::unique_ptr<ConsoleJobs_vst_kelta_keltb::JobAssistant> jobs = [] {
        auto made = ConsoleJobs_vst_kelta_keltb::JobAssistant::create(*EditorFuzz::stack().hub,
                                                                      EditorFuzz::stack().manager);
        if (made == nullptr)
            std::abort();
        return made;
    }();
    FuzzBytes input(data, size);
    const int part = input.byte() & 0x0F;
    const std::string voice = input.rest();
    // What the bridge asks before it changes anything, and what the load then does, agree.
    const bool voiceLike = jobs->isVoiceContent(part, voice.data(), static_cast<unsigned>(voice.size()));
    const bool loaded = jobs->writeUserBankDataToVce(voice.data(), static_cast<unsigned>(voice.size())) &&
                        jobs->reflectVoiceFile(part);
    if (voiceLike != loaded)
        std::abort();
    return 0;
}
