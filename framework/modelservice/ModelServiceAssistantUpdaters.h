#pragma once

#include "servers/modelsrv/ModelUpdater.h"

namespace ModelService_vst_kelta_keltb {

class ModelServiceIMemAPI_vst_kelta_keltb;

// The updaters the assistant subscribes to registered parts: each reports a
// change (the part and the changed index; 0 for single and string parts)
// to the memory API's updateLeaf, and an initialisation to its
// initializeLeaves. The value itself is read again at delivery.
template <typename T, bool Indexed> class ModelServiceAssistantUpdater : public ModelSrv_vst_kelta_keltb::ModelUpdater<T> {
public:
    explicit ModelServiceAssistantUpdater(ModelServiceIMemAPI_vst_kelta_keltb* memoryApi) : m_memoryApi(memoryApi) {}

    using ModelSrv_vst_kelta_keltb::ModelUpdater<T>::update;
    void update(ModelSrv_vst_kelta_keltb::ModelPart* part, T const&, uint16_t index) override
    {
        report(part, Indexed ? index : 0);
    }
    void initialize(ModelSrv_vst_kelta_keltb::ModelPart* part) override;

protected:
    void report(ModelSrv_vst_kelta_keltb::ModelPart* part, int index);

    ModelServiceIMemAPI_vst_kelta_keltb* m_memoryApi;
};

class ModelServiceAssistantUpdaterLeafUINT8 : public ModelServiceAssistantUpdater<unsigned char, false> {
    using ModelServiceAssistantUpdater::ModelServiceAssistantUpdater;
};
class ModelServiceAssistantUpdaterLeavesUINT8 : public ModelServiceAssistantUpdater<unsigned char, true> {
    using ModelServiceAssistantUpdater::ModelServiceAssistantUpdater;
};
class ModelServiceAssistantUpdaterLeafUINT16 : public ModelServiceAssistantUpdater<unsigned short, false> {
    using ModelServiceAssistantUpdater::ModelServiceAssistantUpdater;
};
class ModelServiceAssistantUpdaterLeavesUINT16 : public ModelServiceAssistantUpdater<unsigned short, true> {
    using ModelServiceAssistantUpdater::ModelServiceAssistantUpdater;
};

// Strings report through the text form of update.
class ModelServiceAssistantUpdaterLeafString : public ModelServiceAssistantUpdater<char*, false> {
public:
    using ModelServiceAssistantUpdater::ModelServiceAssistantUpdater;
    void update(ModelSrv_vst_kelta_keltb::ModelPart* part, char const*, uint16_t) override { report(part, 0); }
};

} // namespace ModelService_vst_kelta_keltb
