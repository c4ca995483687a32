#pragma once

#include "addons/effects/wlib/facade/EffectProperties.h"
#include "addons/effects/wlib/gui/EditorWrapper.h"

#include <memory>

class HvmEditor;

namespace WLib_vst_kelta_keltb {

class WEffect;
class WGuiEditor;
class WJ7RParameterStorage;

// The host of one effect editor widget as its effect and W editor see it.
// It owns the effect (which owns the storage) and the W editor, and routes
// every value the W editor sets: a bound parameter to the model through
// the host widget, an editor-local one straight to the effect. The W
// editor goes first when the wrapper does. GUI thread only.
class WJ7RWrapper : public WEffectWrapper, public WEditorWrapper {
public:
    explicit WJ7RWrapper(HvmEditor* host);
    WJ7RWrapper(const WJ7RWrapper&) = delete;
    WJ7RWrapper& operator=(const WJ7RWrapper&) = delete;
    ~WJ7RWrapper() override;

    // WEffectWrapper
    bool KVP_SetEditorProperty(long id, const void* data) override;
    bool KVP_GetEditorProperty(long id, void* data) override;
    void KVP_ParameterInfoChanged(long) override {}
    bool KVP_GetTimeInfo(KVP_TimeInfo& info) override;

    // WEditorWrapper
    bool KVP_SetEffectProperty(long id, const void* data) override;
    bool KVP_GetEffectProperty(long id, void* data) override;
    void KVP_SetEffectParameter(long index, float normalized) override;
    void KVP_SetSize(long, long) override {}
    void KVP_DoIdleStuff() override {}
    WBitmapImp* KVP_CreateBitmapImp(long resourceId) override;
    WMatrixMenuImp* KVP_CreateMatrixMenuImp() override;
    WTextEditImp* KVP_CreateTextEditImp() override;

    // A different effect disposes and deletes the present one first.
    virtual void SetEffect(WEffect* effect);
    // The effect owns the storage.
    virtual void SetParameterStorage(WJ7RParameterStorage* storage) { m_storage = storage; }
    // A different editor closes and deletes the present one first.
    virtual void SetGuiEditor(WGuiEditor* editor);

    WEffect* Effect() const { return m_effect.get(); }
    WGuiEditor* GuiEditor() const { return m_editor.get(); }
    WJ7RParameterStorage* ParameterStorage() const { return m_storage; }

private:
    HvmEditor* m_host; // not owned
    std::unique_ptr<WEffect> m_effect;
    WJ7RParameterStorage* m_storage = nullptr; // the effect's
    std::unique_ptr<WGuiEditor> m_editor;
};

} // namespace WLib_vst_kelta_keltb
