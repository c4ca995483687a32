#pragma once

// Where a dialog's wrapper hands the dialog back when it is destroyed, so
// that the add-on keeps the last settings of the dialogs that have any.

namespace GenericEditor_vst_kelta_keltb {
class IEditorExtensions;
}

namespace SyncInit_vst_kelta_keltb {

class KeptSettingsStore {
public:
    // Called from the wrapper's destructor, while the dialog still exists.
    virtual void saveState(GenericEditor_vst_kelta_keltb::IEditorExtensions* editor) = 0;

protected:
    ~KeptSettingsStore() = default;
};

} // namespace SyncInit_vst_kelta_keltb
