#pragma once

class QUuid;
class QWidget;

namespace MemAPI_vst_kelta_keltb {

// The services the editor shell offers to its add-ons, as the memory API
// uses them. Results are 0 or more on success; the editor operations set
// *widget to the editor's window.
class IClientServices {
public:
    // The shell's main widget (null when there is none); 0x80000008 for a
    // null argument.
    virtual int CS_mainWidget(QWidget** widget) = 0;
    // Reopens the editor windows that open by default.
    virtual int CS_reopenDefaultEditors(bool reopen) = 0;
    // Whether editor `editor` of the add-on is open.
    virtual int CS_isEditorOpened(const QUuid& addOnId, int editor, QWidget** widget) = 0;
    // Opens (or raises) the editor.
    virtual int CS_openEditor(const QUuid& addOnId, int editor, QWidget** widget, int flags, int show) = 0;

protected:
    ~IClientServices() = default;
};

} // namespace MemAPI_vst_kelta_keltb
