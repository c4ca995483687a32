#pragma once

#include "addons/common/addonobject/AddOnObject.h"

#include <QString>

class J7RIMemAPI_vst_kelta_keltb;

namespace MemAPI_vst_kelta_keltb {
class IMemAPI;
class IClientServices;
} // namespace MemAPI_vst_kelta_keltb

// The import/store add-on: File → Import... and Edit → Store Global, Store
// Mixing and Store Voice.... The two stores run at once, without a window.
// All calls on the GUI thread.
class ImportStoreAddOn final : public SmallAddOns_vst_kelta_keltb::AddOnObject {
public:
    using TGP_Information = GenericEditor_vst_kelta_keltb::TGP_Information;

    // Keeps the memory API only when it is the instrument's.
    int GP_initialize(MemAPI_vst_kelta_keltb::IMemAPI* memapi,
                      MemAPI_vst_kelta_keltb::IClientServices* services) override;
    int GP_terminate() override;
    int GP_uiEvent(unsigned int code) override;
    int GP_editorCount(int* status) override;
    TGP_Information* GP_inforamtion(int id, int* status) override;
    void GP_releaseInformation(TGP_Information* info) override;
    // Ids 2 and 3 store the instrument's global settings or its current
    // mixing and return no window: the status is MemAPI_Success only when
    // the store was sent; offline or failing it is MemAPI_Failure and a
    // warning is shown, without an instrument memory API MemAPI_Failure
    // alone. Ids 1 and 4 return a new import or store-voice window (a child
    // of the main widget's parent); other ids null and MemAPI_Failure.
    QWidget* GP_create(int id, int* status) override;
    GenericEditor_vst_kelta_keltb::IEditorExtensions* GP_extension(QWidget* window, int* status) override;

private:
    ~ImportStoreAddOn() override = default;
    int store(int id);
    void warn(const QString& reason);

    MemAPI_vst_kelta_keltb::IClientServices* m_services = nullptr;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
};

// The library's entry: a new add-on object with one reference.
extern "C" __attribute__((visibility("default")))
GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface*
j7r_factory();
