#pragma once

#include "console/buffers/VoiceBank.h"
#include "console/jobs/JobHost.h"
#include "console/jobs/JobRunner.h"
#include "console/jobs/VoiceChangeWaiter.h"
#include "console_export.h"

#include <chrono>

namespace ConsoleJobs_vst_kelta_keltb {

// The memory API's whole operations on the instrument's content: stores,
// initialisations, voice and arpeggio changes and the instrument commands
// around them. Jobs run through the job runner (none: every job answers
// 0x80000008); commands go to the instrument through the host. After a job
// the changed edit flags are cleared, the undo stacks emptied, the compare
// references refreshed and, when the editor is ready, the edit buffer sent
// again (LateSynchronizer).
//
// Result codes: 0 success, 0x80000008 failure, 1 refused by the state
// (held-back output, editor not ready), 1460 when a voice change that was
// sent to the instrument got no answer in time.
class CONSOLE_EXPORT EditorJobs {
public:
    EditorJobs(JobHost& host, JobRunner* runner,
               std::chrono::milliseconds voiceChangeTimeout = VoiceChangeWaiter::kInstrumentAnswerTime);

    void setRunner(JobRunner* runner) { m_runner = runner; }

    // Stores: the system settings and the current multi (commands only, 0
    // and nothing sent while the editor is not ready); a voice of the multi
    // or the voice-mode voice (store job, then the stored voice selected).
    int storeSystem();
    int storeCurrentMulti();
    int storeMixVoice(int part, VoiceBank_vst_kelta_keltb::Bank bank, int program);
    int storeVoice(VoiceBank_vst_kelta_keltb::Bank bank, int program);

    // Initialisations. parts: 16 flags, options: 2, elements: 8, keys: 73.
    int mixInit(bool all, bool gm, bool common, const bool* parts, const bool* options, bool useTemplate,
                int templateNumber);
    int voiceInitNormal(int part, bool all, bool withWaves, bool common, const bool* elements);
    int voiceInitDrum(int part, bool all, bool withWaves, bool common, const bool* keys);
    // The leaf update is told that the editor data are initialised until
    // the operation ends, on every path.
    int editorDataInit();
    int initializeIndParam(short element, short param, short channel);
    int initializeControllerAssign();

    // Selects a voice on a part (0-15): asks the instrument when forced or
    // when the editor is ready and output flows, else sets the model; with
    // wait, waits for the leaf update to confirm the new voice. A change the
    // model alone took (the instrument not asked) that left the part on
    // another voice is refused: still pending, it is dropped at once and
    // answers MemAPI_Failure, for no confirmation would come.
    int voiceChange(int part, unsigned int msb, unsigned int lsb, unsigned int program, bool wait, bool force);
    void setVoiceChangeTimeout(std::chrono::milliseconds timeout) { m_voiceChanges.setTimeout(timeout); }
    void markVoiceChangePending(int part) { m_voiceChanges.markPending(part); }
    // The leaf update saw the part's new voice arrive; whether one was pending.
    bool confirmVoiceChange(int part) { return m_voiceChanges.confirm(part); }
    bool isVoiceChangePending(int part) const { return m_voiceChanges.isPending(part); }
    // Waits, up to the time-out, while the part's voice change is pending; whether it came.
    bool waitForVoiceChange(int part) { return m_voiceChanges.wait(part); }
    // Assigns arpeggio type `type` to switch `slot` (0-5) of the part.
    int arpeggioChange(int part, int slot, unsigned int type);
    static int getArpeggioAssignTypeParam(unsigned int slot, short* element, short* param);

    // Instrument commands.
    int sendStoreToFlash();
    int sendCompareAuditionRequest();

private:
    int sendStore(const J7REditorMidi_vst_kelta_keltb::Address& address);
    int storeAndSelect(int part, VoiceBank_vst_kelta_keltb::Bank bank, int program, bool stored);
    int setVoiceInModel(int part, unsigned int msb, unsigned int lsb, unsigned int program);
    bool modelHoldsVoice(int part, unsigned int msb, unsigned int lsb, unsigned int program) const;
    int afterVoiceInit(int part, bool done);
    void clearVoiceEditFlag(int part);

    JobHost& m_host;
    JobRunner* m_runner;
    VoiceChangeWaiter m_voiceChanges;
};

} // namespace ConsoleJobs_vst_kelta_keltb
