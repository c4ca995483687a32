#pragma once

#include "addons/common/addonobject/AddOnObject.h"
#include "addons/maineditor/mixer/MixerPanelFactory.h"
#include "addons/maineditor/window/MainEditorWindow.h"

#include <QPointer>

namespace MemAPI_vst_kelta_keltb {
class IMemAPI;
class IClientServices;
} // namespace MemAPI_vst_kelta_keltb

// The main editor add-on: describes its nine editors to the shell, creates
// the main window (built over several event-loop turns, so that opening
// the editor never holds the GUI thread long) and runs the eight commands. Made by j7r_factory with one
// reference; the last Release deletes it. All calls on the GUI thread;
// only the reference count is atomic.
class mainEditorAddOn_vst_kelta_keltb final : public SmallAddOns_vst_kelta_keltb::AddOnObject {
public:
    using TGP_Information = GenericEditor_vst_kelta_keltb::TGP_Information;

    // outer: an aggregating owner to which identity calls are forwarded; none here.
    explicit mainEditorAddOn_vst_kelta_keltb(IUnknown* outer = nullptr) : AddOnObject(outer) {}

    int GP_initialize(MemAPI_vst_kelta_keltb::IMemAPI* memapi,
                      MemAPI_vst_kelta_keltb::IClientServices* services) override;
    int GP_terminate() override;
    int GP_uiEvent(unsigned int code) override;
    int GP_editorCount(int* status) override;
    TGP_Information* GP_inforamtion(int id, int* status) override;
    void GP_releaseInformation(TGP_Information* info) override;
    QWidget* GP_create(int id, int* status) override;
    GenericEditor_vst_kelta_keltb::IEditorExtensions* GP_extension(QWidget* window, int* status) override;

    // The window made last for editor 1; null before. Not owned.
    MainEditorIEditorExtensions_vst_kelta_keltb* mainWindow() const { return m_mainWindow; }

private:
    ~mainEditorAddOn_vst_kelta_keltb() override = default;
    bool standaloneHost() const;
    // Runs the command of ids 4 to 8 on the main window, when there is one.
    void runWindowCommand(int id);

    MemAPI_vst_kelta_keltb::IClientServices* m_services = nullptr;
    MemAPI_vst_kelta_keltb::IMemAPI* m_memapi = nullptr;
    // The shell owns the window and may close it at any time.
    QPointer<MainEditorIEditorExtensions_vst_kelta_keltb> m_mainWindow;
    // Makes the main window's mixers (used while the window is built).
    MainEditor_vst_kelta_keltb::MixerPanelFactory m_panels;
    // Heard from GP_initialize on, before any window is made or bound.
    MainEditor_vst_kelta_keltb::DocumentNameHold m_documentNames;
};

// The library's entry: a new add-on object with one reference.
extern "C" __attribute__((visibility("default"))) GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface*
j7r_factory();
