/*
 * Passes property calls both ways between an effect and its W editor, answering false when the
 * side asked is absent. Parameter values from the editor are split by the storage's index mapping:
 * a bound one goes to the host widget, another to the effect. The storage is set separately from
 * the effect and has to be in place before the editor sets bound values or asks for bitmaps.
 */
#include "addons/effects/wlib/host/J7RWrapper.h"

#include "addons/effects/wlib/facade/Effect.h"
#include "addons/effects/wlib/gui/GuiEditor.h"
#include "addons/effects/wlib/host/HvmEditor.h"
#include "addons/effects/wlib/host/J7RParameterStorage.h"
#include "addons/effects/wlib/qt/QtBitmapImp.h"
#include "addons/effects/wlib/qt/QtInputImps.h"

#include <algorithm>

namespace WLib_vst_kelta_keltb {

WJ7RWrapper::WJ7RWrapper(HvmEditor* host) : m_host(host) {}

WJ7RWrapper::~WJ7RWrapper()
{
    // The editor closes while the effect and storage still exist, so calls it makes while closing
    // still find them.
    SetGuiEditor(nullptr);
    SetEffect(nullptr);
    SetParameterStorage(nullptr);
}

void WJ7RWrapper::SetEffect(WEffect* effect)
{
    // Without this check, passing the present effect again would delete it and keep a dangling
    // pointer.
    if (effect == m_effect.get())
        return;
    if (m_effect)
        m_effect->DoDispose();
    m_effect.reset(effect);
}

void WJ7RWrapper::SetGuiEditor(WGuiEditor* editor)
{
    if (editor == m_editor.get())
        return;
    if (m_editor)
        m_editor->DoClose();
    m_editor.reset(editor);
}

bool WJ7RWrapper::KVP_SetEditorProperty(long id, const void* data)
{
    return m_editor ? m_editor->SetEditorProperty(id, data) : false;
}

bool WJ7RWrapper::KVP_GetEditorProperty(long id, void* data)
{
    return m_editor ? m_editor->GetEditorProperty(id, data) : false;
}

bool WJ7RWrapper::KVP_GetTimeInfo(KVP_TimeInfo& info)
{
    std::fill(std::begin(info.words), std::end(info.words), 0);
    info.words[13] = 2;
    return true;
}

bool WJ7RWrapper::KVP_SetEffectProperty(long id, const void* data)
{
    return m_effect ? m_effect->SetEffectProperty(id, data) : false;
}

bool WJ7RWrapper::KVP_GetEffectProperty(long id, void* data)
{
    return m_effect ? m_effect->GetEffectProperty(id, data) : false;
}

void WJ7RWrapper::KVP_SetEffectParameter(long index, float normalized)
{
    if (m_storage == nullptr)
        return;
    // An index mapped to -1 has no model slot and goes to the effect below. For a bound one the
    // cast drops the fraction: 63.9 is sent as 63.
    const int slot = m_storage->KVPIndexToJ7RIndex(index);
    if (validJ7RSlot(slot)) {
        // The effect learns the value when the model reports it back.
        if (m_host != nullptr)
            m_host->parameterNotifier(slot, static_cast<int>(m_storage->NormalizedToWLib(index, normalized)));
        return;
    }
    if (m_effect)
        m_effect->DoSetParameter(index, normalized);
}

WBitmapImp* WJ7RWrapper::KVP_CreateBitmapImp(long resourceId)
{
    const char* name = m_storage != nullptr ? m_storage->KVPResourceIDToJ7RPixmapName(resourceId) : nullptr;
    return name != nullptr ? new WJ7RBitmapImp(resourceId, name) : nullptr;
}

WMatrixMenuImp* WJ7RWrapper::KVP_CreateMatrixMenuImp()
{
    return new WJ7RMatrixMenuImp;
}

WTextEditImp* WJ7RWrapper::KVP_CreateTextEditImp()
{
    return new WJ7RTextEditImp;
}

} // namespace WLib_vst_kelta_keltb
