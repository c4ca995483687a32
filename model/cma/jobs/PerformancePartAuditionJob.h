#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/PerformanceCompareJobs.h"
#include "model/cma/trees/ModelParams.h"

#include "servers/modelsrv/ModelUpdater.h"

#include <memory>

namespace CMA_vst_kelta_keltb {

class TemporaryCoreModel;

// Auditions the voices a category search finds for one performance part,
// in performance state only, and can first build a performance around the
// current sound: a layer, a split (the two parts kept on opposite sides of
// the split point) or an automatic drum part, from the edited voice (the
// search began in voice state; the voice becomes part 1 of a new
// performance) or from the current performance (a free part is added).
//
// Command 3 begins (unsigned 8-bit save, current part 0-3, creation type
// 0 none, 1 layer, 2 split, 3 drum, origin 1 voice or 2 performance,
// target part 0-3); the event (unsigned 8-bit voice bank MSB, bank LSB,
// program, split point, split side) plays a voice in the target part;
// command 2 ends (unsigned 8-bit return, restore): with return the part's
// previous voice, or the performance from before the search, comes back
// (its edit too with restore); without it the found voice stays.
class ORV_CMA_EXPORT PerfTryComparisonOfVoiceCtgrySrch : public PerformanceRecallCompare {
public:
    enum Creation : unsigned char { Creation_None, Creation_Layer, Creation_Split, Creation_Drum };
    enum Origin : unsigned char { Origin_Voice = 1, Origin_Performance = 2 };

    // Keeps one part's "Split Hi/Lo" opposite to the part it watches while
    // it lives.
    class ORV_CMA_EXPORT SplitHiLoUpdater : public ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned char> {
    public:
        SplitHiLoUpdater(ModelParams<unsigned char>& target, ModelParams<unsigned char>& watched, JobTools* tools);
        ~SplitHiLoUpdater() override;

        using ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned char>::update;
        void update(ModelSrv_vst_kelta_keltb::ModelPart* part, unsigned char const& value, uint16_t index) override;

    private:
        ModelParams<unsigned char>& m_target;
        ModelParams<unsigned char>& m_watched;
        JobTools* m_tools;
    };

    PerfTryComparisonOfVoiceCtgrySrch(JobTools* tools, uint32_t eventId);
    ~PerfTryComparisonOfVoiceCtgrySrch() override;

    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
    uint32_t execRecall(MemoryHolder& args, MemoryHolder* reply) override;
    uint32_t execEscape(MemoryHolder& args, MemoryHolder* reply) override;

    // The part's voice numbers from before the search written back; with
    // `reload` the part loads that voice again through its program change.
    virtual uint32_t recellBankProgramNumber(uint16_t part, bool reload);
    virtual uint32_t escapeBankProgramNumber(uint16_t part);

    // A performance made from the edited voice, or a part added to the
    // current performance; each makes the new part the target.
    uint32_t initTypeLayerFromStateVoice() { return buildFromVoice(false); }
    uint32_t initTypeAutoDrumFromStateVoice() { return buildFromVoice(true); }
    uint32_t initTypeLayerFromStatePerf() { return addPartToPerformance(false); }
    uint32_t initTypeAutoDrumFromStatePerf() { return addPartToPerformance(true); }

private:
    void createPerformance();
    uint32_t buildFromVoice(bool drum);
    uint32_t addPartToPerformance(bool drum);
    // The system's effects and audio input settings and the voice's reverb
    // and chorus (in `voice`, a temporary model) go into the performance.
    void copyEffectNodes(TemporaryCoreModel& voice);
    // Part 0 takes the voice `number` with the settings a new part has.
    void setUpFirstPart(uint32_t number);
    // The voice's arpeggio drives the part: on, held, its notes muted.
    void switchDrumArpeggio(uint16_t part);
    // A temporary model whose voice 0 holds the stored voice `number`.
    std::unique_ptr<TemporaryCoreModel> loadStoredVoice(uint32_t number);
    // The tempo of the voice's arpeggio becomes the performance's.
    void takeVoiceTempo(TemporaryCoreModel& voice);

    PerformanceNumbers m_savedPerformance{63, 64, 0};
    unsigned char m_savedVoice[3] = {63, 0, 0};
    unsigned char m_currentPart = 0;
    unsigned char m_targetPart = 0;
    unsigned char m_creationType = Creation_None;
    unsigned char m_origin = 0;
    std::unique_ptr<SplitHiLoUpdater> m_splitMirror;
    CompareBuffers m_parts;
};

} // namespace CMA_vst_kelta_keltb
