#pragma once

#include "console/jobs/JobRunner.h"
#include "console_export.h"

#include <QByteArray>

#include <memory>
#include <string>
#include <vector>

namespace EvtSrv_vst_kelta_keltb {
class EventPortManager;
}
namespace CMA_vst_kelta_keltb {
class Assistant;
class JobVoiceInitDrum;
class JobVoiceInitNormal;
class ModelInterface;
} // namespace CMA_vst_kelta_keltb

namespace ConsoleJobs_vst_kelta_keltb {

// The memory API's road to the job library: store and initialise jobs go
// as job events through a client interface of the parameter model on the
// memory API's port manager; the two voice initialisations are called on
// the hub's jobs directly. Runs on the caller's thread.
class CONSOLE_EXPORT JobAssistant : public JobRunner {
public:
    // None when the hub holds no normal or no drum voice initialisation:
    // the start-up that asks fails instead of running without them.
    static std::unique_ptr<JobAssistant> create(CMA_vst_kelta_keltb::Assistant& hub,
                                                EvtSrv_vst_kelta_keltb::EventPortManager* manager);
    ~JobAssistant() override;

    bool storeMixVoice(int part, VoiceBank_vst_kelta_keltb::Bank bank, int program) override;
    bool storeVoice(VoiceBank_vst_kelta_keltb::Bank bank, int program) override;
    bool mixInit(bool all, bool gm, bool common, const bool* parts, const bool* options) override;
    bool voiceInitNormal(int part, bool all, bool withWaves, bool common, const bool* elements) override;
    bool voiceInitDrum(int part, bool all, bool withWaves, bool common, const bool* keys) override;
    bool reflectInitialMulti(int number, bool wait) override;
    bool reflectSongMulti(int number) override;

    // The voice content of a bank slot: its payload (empty for an empty
    // slot) and its related files; false when the slot or its list cannot
    // be read, or for a bank above 16.
    bool getBankVoice(VoiceBank_vst_kelta_keltb::Bank bank, int program, QByteArray& data,
                      std::vector<std::string>& related);
    // Stores data as the slot's voice under the name (empty data empties
    // the slot), then its related files; false, the slot unchanged, when
    // the voice cannot be written or for a bank above 16.
    bool setBankVoice(const char* name, const QByteArray& data, const std::vector<std::string>& related,
                      VoiceBank_vst_kelta_keltb::Bank bank, int program);

    // Copies multi `from` into multi `to` through the edit buffer: `to` is
    // emptied, `from` becomes the current multi and is stored as `to`.
    // False when `to` cannot be emptied or `from` not loaded.
    bool copySong(int from, int to);
    // A voice's content bytes (as a bank voice is read) become the
    // temporary voice content; false when they cannot be written.
    bool writeUserBankDataToVce(const void* data, unsigned int length);
    // Loads the temporary voice content into the part's voice. A content
    // that is not a voice is refused (false) and the part keeps its voice.
    bool reflectVoiceFile(int part);
    // Whether a voice's content bytes are a voice the part would take;
    // nothing is stored or changed.
    bool isVoiceContent(int part, const void* data, unsigned int length) const;
    // The names of the user waveforms and user arpeggios the instrument reports.
    bool setUserWaveContentName(int number, const char* name);
    bool setUserArpContentName(int number, const char* name);

private:
    // The bytes as the payload of voice content `number`.
    bool writeVoiceContent(uint32_t number, const char* bytes, std::size_t size);

    JobAssistant(CMA_vst_kelta_keltb::Assistant& hub, EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                 CMA_vst_kelta_keltb::JobVoiceInitNormal& normal, CMA_vst_kelta_keltb::JobVoiceInitDrum& drum);

    CMA_vst_kelta_keltb::Assistant& m_hub;
    CMA_vst_kelta_keltb::JobVoiceInitNormal& m_voiceInitNormal;
    CMA_vst_kelta_keltb::JobVoiceInitDrum& m_voiceInitDrum;
    std::unique_ptr<CMA_vst_kelta_keltb::ModelInterface> m_client;
};

} // namespace ConsoleJobs_vst_kelta_keltb
