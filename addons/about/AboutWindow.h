#pragma once

#include "addons/about/About.h"
#include "addons/common/ExclusiveWindow.h"

#include "genericeditor/addons/IGenericEditorPluginInterface.h"

namespace About_vst_kelta_keltb {

// The about box as an editor window of the shell. While shown the user
// works in it alone (ExclusiveWindow); hiding it closes it. Without an
// instrument memory API it shows the copyright line only and locks no menu
// bar. GUI thread only.
class ABOUT_ADDON_EXPORT aboutIEditorExtensions final : public about, public GenericEditor_vst_kelta_keltb::IEditorExtensions {
    Q_OBJECT
public:
    aboutIEditorExtensions(QWidget* parent, MemAPI_vst_kelta_keltb::IClientServices* services);

    int ppd_save(QVariant* state) override;
    int ppd_load(const QVariant* state) override;
    // Fixes the size, keeps the instrument memory API (null for another
    // kind) and sets the texts.
    int EX_postInitialize(MemAPI_vst_kelta_keltb::IMemAPI* memapi) override;
    int EX_execute() override;
    int EX_module(GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface** addOn) override;

protected:
    J7RIMemAPI_vst_kelta_keltb* memapi() const override { return m_memapi; }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    MemAPI_vst_kelta_keltb::IClientServices* const m_services;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    EditorWindows_vst_kelta_keltb::ExclusiveWindow* const m_exclusive;
};

} // namespace About_vst_kelta_keltb
