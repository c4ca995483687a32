#pragma once

#include "addons/common/addonobject/AddOnObject.h"

// The about add-on: Help → About opens the about box. It keeps only the
// shell's services; the box takes the memory API from the shell. All calls
// on the GUI thread.
class aboutAddOn final : public SmallAddOns_vst_kelta_keltb::AddOnObject {
public:
    using TGP_Information = GenericEditor_vst_kelta_keltb::TGP_Information;

    int GP_initialize(MemAPI_vst_kelta_keltb::IMemAPI* memapi,
                      MemAPI_vst_kelta_keltb::IClientServices* services) override;
    int GP_terminate() override;
    int GP_uiEvent(unsigned int code) override;
    int GP_editorCount(int* status) override;
    TGP_Information* GP_inforamtion(int id, int* status) override;
    void GP_releaseInformation(TGP_Information* info) override;
    QWidget* GP_create(int id, int* status) override;
    GenericEditor_vst_kelta_keltb::IEditorExtensions* GP_extension(QWidget* window, int* status) override;

private:
    ~aboutAddOn() override = default;

    MemAPI_vst_kelta_keltb::IClientServices* m_services = nullptr;
};

namespace About_vst_kelta_keltb {
// B7E68A91-1308-F840-A182-1B9DA8F14BD8, in its big-endian byte order.
constexpr MemAPI_vst_kelta_keltb::CFUUIDBytes AboutAddOnId{
    {0xB7, 0xE6, 0x8A, 0x91, 0x13, 0x08, 0xF8, 0x40, 0xA1, 0x82, 0x1B, 0x9D, 0xA8, 0xF1, 0x4B, 0xD8}};
} // namespace About_vst_kelta_keltb

// The library's entry: a new add-on object with one reference.
extern "C" __attribute__((visibility("default"))) GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface*
j7r_factory();
