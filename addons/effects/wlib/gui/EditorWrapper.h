#pragma once

namespace WLib_vst_kelta_keltb {

class WBitmapImp;
class WMatrixMenuImp;
class WTextEditImp;

// The host as an effect editor sees it. Property ids are those of
// KVP_EffectProperty; the platform objects it makes belong to the caller.
class WEditorWrapper {
public:
    virtual ~WEditorWrapper() = default;
    virtual bool KVP_SetEffectProperty(long id, const void* data) = 0;
    virtual bool KVP_GetEffectProperty(long id, void* data) = 0;
    virtual void KVP_SetEffectParameter(long index, float normalized) = 0;
    virtual void KVP_SetSize(long width, long height) = 0;
    virtual void KVP_DoIdleStuff() = 0;
    virtual WBitmapImp* KVP_CreateBitmapImp(long resourceId) = 0;
    virtual WMatrixMenuImp* KVP_CreateMatrixMenuImp() = 0;
    virtual WTextEditImp* KVP_CreateTextEditImp() = 0;
};

} // namespace WLib_vst_kelta_keltb
