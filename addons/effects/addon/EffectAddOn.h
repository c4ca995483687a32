#pragma once

#include "addons/effects/addon/ClassId.h"
#include "addons/effects/addon/EditorExtensions.h"

#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "genericeditor/components/ShellIds.h"

#include "framework/memapi/MemAPIResults.h"

#include <QWidget>

#include <atomic>

namespace HvmAddOn_vst_kelta_keltb {

using GenericEditor_vst_kelta_keltb::IEditorExtensions;
using GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface;
using GenericEditor_vst_kelta_keltb::TGP_Information;

// What the six add-ons differ in: the add-on's name and class id, and
// which editor widget each editor id (1 … count) makes.
struct EffectAddOnSpec {
    const char* name;
    W_GUID guid;
    int editorCount;
    // A new widget without a parent for a valid id.
    QWidget* (*create)(int id);
};

// Writes the status when asked for; returns the result.
template <typename T> T withStatus(int* status, int code, T result)
{
    if (status != nullptr)
        *status = code;
    return result;
}

// A new record of an editor: the class id, the name, no menu entry.
TGP_Information* newEditorRecord(const EffectAddOnSpec& spec);
// Frees a record with the texts and the shortcut it owns; null is ignored.
void releaseEditorRecord(TGP_Information* record);

// An effect editor add-on: no menu entries, no window of its own; it makes
// the editor widget of an editor id for the effect pages, which open it
// through the shell by class id and sub id. Made by j7r_factory with one
// reference, the last Release deletes it; it keeps neither the memory API
// nor the widgets it made. All calls on the GUI thread, only the reference
// count is atomic.
class EffectAddOn final : public IGenericEditorPluginInterface {
public:
    explicit EffectAddOn(const EffectAddOnSpec& spec) : m_spec(spec) {}

    int QueryInterface(CFUUIDBytes iid, void** out) override
    {
        if (iid == MemAPI_vst_kelta_keltb::IUnknownUUID || iid == GenericEditor_vst_kelta_keltb::ShellId::AddOn) {
            AddRef();
            *out = this;
            return MemAPI_vst_kelta_keltb::MemAPI_Success;
        }
        *out = nullptr;
        return MemAPI_vst_kelta_keltb::MemAPI_NoInterface;
    }
    unsigned int AddRef() override { return unsigned(m_count.fetch_add(1) + 1); }
    unsigned int Release() override
    {
        const int count = m_count.fetch_sub(1) - 1;
        if (count == 0)
            delete this;
        return unsigned(count);
    }
    int GP_initialize(MemAPI_vst_kelta_keltb::IMemAPI*, MemAPI_vst_kelta_keltb::IClientServices*) override
    {
        return 0;
    }
    int GP_terminate() override { return 0; }
    int GP_uiEvent(unsigned int) override { return 0; }
    int GP_editorCount(int* status) override { return withStatus(status, 0, m_spec.editorCount); }
    TGP_Information* GP_inforamtion(int id, int* status) override
    {
        if (!validId(id))
            return withStatus<TGP_Information*>(status, MemAPI_vst_kelta_keltb::MemAPI_Failure, nullptr);
        return withStatus(status, 0, newEditorRecord(m_spec));
    }
    void GP_releaseInformation(TGP_Information* info) override { releaseEditorRecord(info); }
    QWidget* GP_create(int id, int* status) override
    {
        if (!validId(id))
            return withStatus<QWidget*>(status, MemAPI_vst_kelta_keltb::MemAPI_Failure, nullptr);
        QWidget* widget = m_spec.create(id);
        // The widget deletes itself when it is closed.
        widget->setAttribute(Qt::WA_DeleteOnClose);
        if (auto* extensions = dynamic_cast<EditorModule*>(widget))
            extensions->setModule(this);
        return withStatus(status, 0, widget);
    }
    IEditorExtensions* GP_extension(QWidget* window, int* status) override
    {
        auto* extensions = dynamic_cast<IEditorExtensions*>(window);
        return withStatus(status, extensions != nullptr ? 0 : MemAPI_vst_kelta_keltb::MemAPI_Failure, extensions);
    }

private:
    ~EffectAddOn() override = default;
    bool validId(int id) const { return id >= 1 && id <= m_spec.editorCount; }

    std::atomic<int> m_count{1};
    const EffectAddOnSpec& m_spec;
};

} // namespace HvmAddOn_vst_kelta_keltb

// Each add-on library's one entry, with C linkage and default visibility.
#define HVM_EFFECT_ADDON_FACTORY(spec)                                                                                \
    extern "C" __attribute__((visibility("default"))) GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface*  \
    j7r_factory()                                                                                                     \
    {                                                                                                                 \
        return new HvmAddOn_vst_kelta_keltb::EffectAddOn(spec);                                                       \
    }
