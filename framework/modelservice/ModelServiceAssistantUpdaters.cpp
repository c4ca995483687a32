#include "framework/modelservice/ModelServiceAssistantUpdaters.h"

#include "framework/modelservice/ModelServiceRegistration.h"

namespace ModelService_vst_kelta_keltb {

template <typename T, bool Indexed>
void ModelServiceAssistantUpdater<T, Indexed>::initialize(ModelSrv_vst_kelta_keltb::ModelPart* part)
{
    initializeLeaves(m_memoryApi, part);
}

template <typename T, bool Indexed>
void ModelServiceAssistantUpdater<T, Indexed>::report(ModelSrv_vst_kelta_keltb::ModelPart* part, int index)
{
    updateLeaf(m_memoryApi, part, index);
}

template class ModelServiceAssistantUpdater<unsigned char, false>;
template class ModelServiceAssistantUpdater<unsigned char, true>;
template class ModelServiceAssistantUpdater<unsigned short, false>;
template class ModelServiceAssistantUpdater<unsigned short, true>;
template class ModelServiceAssistantUpdater<char*, false>;

} // namespace ModelService_vst_kelta_keltb
