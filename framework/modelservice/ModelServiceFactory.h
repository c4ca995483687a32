#pragma once

#include "framework/memapi/IMemAPI.h"
#include "modelservice_export.h"

namespace ModelService_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::CFUUIDBytes;
using MemAPI_vst_kelta_keltb::IMemAPI;

// The reference-counted factory through which the editor shell obtains a
// memory API: each query for the memory API's interface id makes a new one
// (no other id is answered, not even IUnknown's). The count starts at 1;
// the last Release() deletes the factory.
class MODELSERVICE_EXPORT ModelServiceFactory : public MemAPI_vst_kelta_keltb::IUnknown {
public:
    int QueryInterface(CFUUIDBytes iid, void** out) override;
    unsigned int AddRef() override;
    unsigned int Release() override;
    virtual ~ModelServiceFactory();
    // The derived factory's new memory API.
    virtual IMemAPI* createModelServiceIMemAPI() = 0;

private:
    int m_refCount = 1;
};

} // namespace ModelService_vst_kelta_keltb
