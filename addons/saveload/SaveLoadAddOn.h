#pragma once

#include "addons/common/addonobject/AddOnObject.h"

namespace MemAPI_vst_kelta_keltb {
class IMemAPI;
class IClientServices;
} // namespace MemAPI_vst_kelta_keltb
class J7RIMemAPI_vst_kelta_keltb;

// The save/load add-on: the File menu's New, Open..., Save and Save As...
// on the editor document, which the memory API's Qt object is. It opens no
// window: each command starts a SaveLoadHelper. All calls on the GUI thread.
class SaveLoadAddOn final : public SmallAddOns_vst_kelta_keltb::AddOnObject {
public:
    using TGP_Information = GenericEditor_vst_kelta_keltb::TGP_Information;

    int GP_initialize(MemAPI_vst_kelta_keltb::IMemAPI* memapi,
                      MemAPI_vst_kelta_keltb::IClientServices* services) override;
    int GP_terminate() override;
    int GP_uiEvent(unsigned int code) override;
    int GP_editorCount(int* status) override;
    TGP_Information* GP_inforamtion(int id, int* status) override;
    void GP_releaseInformation(TGP_Information* info) override;
    // Starts the command of ids 1 to 4; never a window. MemAPI_Failure
    // without a document behind the memory API, without services or for
    // another id.
    QWidget* GP_create(int id, int* status) override;
    GenericEditor_vst_kelta_keltb::IEditorExtensions* GP_extension(QWidget* window, int* status) override;

private:
    ~SaveLoadAddOn() override = default;
    bool standaloneHost() const;

    MemAPI_vst_kelta_keltb::IClientServices* m_services = nullptr;
    MemAPI_vst_kelta_keltb::IMemAPI* m_memapi = nullptr;
    // The instrument memory API behind m_memapi, found once at binding; null for another memory API.
    J7RIMemAPI_vst_kelta_keltb* m_instrument = nullptr;
};

// The library's entry: a new add-on object with one reference.
extern "C" __attribute__((visibility("default"))) GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface*
j7r_factory();
