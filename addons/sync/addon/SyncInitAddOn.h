#pragma once

// The sync and setup add-on: describes its seven dialogs to the shell and
// creates one on request inside its window wrapper. The two initialise
// dialogs and the bulk dialog get their last settings back when they are
// opened again, for as long as the add-on object lives (GP_initialize
// forgets them). At most one dialog of the add-on lives at a time: creating
// one closes the one before, and nothing is created while that one refuses
// to close. Made by j7r_factory with one reference; the last Release
// deletes it. All calls on the GUI thread; only the reference count is
// atomic.

#include "addons/common/addonobject/AddOnObject.h"
#include "addons/sync/bulk/BulkDialog.h"
#include "addons/sync/initmixing/InitMixing.h"
#include "addons/sync/initpart/InitPart.h"
#include "addons/sync/wrapper/KeptSettingsStore.h"

#include <QPointer>

#include <optional>

class J7RIMemAPI_vst_kelta_keltb;
class QWidget;

namespace SyncInit_vst_kelta_keltb {

class SyncInitAddOn final : public SmallAddOns_vst_kelta_keltb::AddOnObject, public KeptSettingsStore {
public:
    using TGP_Information = GenericEditor_vst_kelta_keltb::TGP_Information;

    SyncInitAddOn() = default;

    int GP_initialize(MemAPI_vst_kelta_keltb::IMemAPI* memapi,
                      MemAPI_vst_kelta_keltb::IClientServices* services) override;
    int GP_terminate() override;
    int GP_uiEvent(unsigned int code) override;
    int GP_editorCount(int* status) override;
    TGP_Information* GP_inforamtion(int number, int* status) override;
    void GP_releaseInformation(TGP_Information* info) override;
    QWidget* GP_create(int number, int* status) override;
    GenericEditor_vst_kelta_keltb::IEditorExtensions* GP_extension(QWidget* widget, int* status) override;

    // Keeps the settings of an initialise dialog; others leave them.
    void saveState(GenericEditor_vst_kelta_keltb::IEditorExtensions* editor) override;

    // The dialog created last, while it exists.
    QWidget* currentDialog() const { return m_currentDialog; }

private:
    ~SyncInitAddOn() override = default;
    bool vstiOffered() const;
    // A new wrapped dialog of the editor, or null for one not offered.
    QWidget* createDialog(int number, QWidget* parent);

    MemAPI_vst_kelta_keltb::IClientServices* m_services = nullptr;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    // The shell owns the dialog and deletes it once closed.
    QPointer<QWidget> m_currentDialog;
    std::optional<InitMixing::KeepState> m_mixingState;
    std::optional<InitPart::KeepState> m_partState;
    std::optional<BulkDialog::KeepState> m_bulkState;
};

} // namespace SyncInit_vst_kelta_keltb

// The library's entry: a new add-on object with one reference.
extern "C" __attribute__((visibility("default")))
GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface*
j7r_factory();
