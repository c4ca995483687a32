#include "framework/modelservice/ModelServiceFactory.h"

#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/Atomic.h"

namespace ModelService_vst_kelta_keltb {

using namespace MemAPI_vst_kelta_keltb;
using NS_Utilities_vst_kelta_keltb::InterlockedExchangeAdd;

ModelServiceFactory::~ModelServiceFactory() = default;

int ModelServiceFactory::QueryInterface(CFUUIDBytes iid, void** out)
{
    if (out == nullptr)
        return MemAPI_NoInterface;
    *out = nullptr;
    if (iid == IMemAPIUUID)
        *out = createModelServiceIMemAPI();
    return *out != nullptr ? MemAPI_Success : MemAPI_NoInterface;
}

unsigned int ModelServiceFactory::AddRef()
{
    return static_cast<unsigned int>(InterlockedExchangeAdd(&m_refCount, 1) + 1);
}

unsigned int ModelServiceFactory::Release()
{
    int const before = InterlockedExchangeAdd(&m_refCount, -1);
    if (before == 1)
        delete this;
    return static_cast<unsigned int>(before - 1);
}

} // namespace ModelService_vst_kelta_keltb
