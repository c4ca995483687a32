#pragma once

#include "framework/utilities/EditorSettings.h"
#include "vst/abi/Ref.h"
#include "vst/host/HostApplication.h"
#include "vst/host/Module.h"
#include "vst/host/PluginInstance.h"
#include "vst/standalone/FontDatabaseFill.h"
#include "vst/standalone/PluginWindow.h"

#include <QPoint>
#include <QString>

#include <memory>
#include <string>

namespace VstStandalone_vst_kelta_keltb {

// The standalone host's one plug-in: the bundle's module, a host context
// named "Standalone" that also tells its name and version (HostIdentity),
// one instance of the first "Audio Module Class" class
// (which must carry version 1.6.6), told that the host is ready for it to
// open its MIDI ports when it offers the extension for that, its editor
// view in the main window at
// the window's stored place. Torn down in reverse: the view is removed from
// the window first, the window's place stored, then the instance, the
// context and the module go. GUI thread only.
class PluginHost final : public PluginView {
public:
    // The host, its window shown once the events posted so far (those the
    // view posted as it attached among them) have run and the view shows
    // the widget it put in the window, if any (at most 3 s later); none with the reason
    // when the bundle does not load, has no such class or version, its
    // component is its own controller, it offers no X11 editor view, or the
    // view does not attach. Waits for the font database's fill before the
    // view is made. The window opens at its stored place, or, for a
    // document other editors have open (the one it opens first),
    // kLaterEditorOffset from there for each editor before it
    // (DocumentClaim), kept on the screens.
    static std::unique_ptr<PluginHost> open(const std::string& bundle, FontDatabaseFill& fonts, std::string& error,
                                            const QString& document = {});
    static constexpr QPoint kLaterEditorOffset{30, 30};
    ~PluginHost();

    PluginWindow& window() const { return *m_window; }
    // Hands a document file to the plug-in as its state; the component's
    // answer (0 when it took it).
    int openDocument(const QString& path) const;

    void keyDown(const HostKey& key) override;
    void keyUp(const HostKey& key) override;
    void wheel(float distance) override;
    void focus(bool focused) override;
    bool close() override;

private:
    struct ReleaseContext {
        void operator()(VstHost_vst_kelta_keltb::HostApplication* context) const { context->release(); }
    };
    PluginHost() = default;
    bool setUp(const std::string& bundle, FontDatabaseFill& fonts, const QString& document, std::string& error);

    std::unique_ptr<VstHost_vst_kelta_keltb::Module> m_module;
    std::unique_ptr<VstHost_vst_kelta_keltb::HostApplication, ReleaseContext> m_context;
    std::unique_ptr<VstHost_vst_kelta_keltb::PluginInstance> m_instance;
    VstAbi_vst_kelta_keltb::Ref<v3_plugin_view_cpp> m_view;
    std::unique_ptr<PluginWindow> m_window;
    NS_Utilities_vst_kelta_keltb::EditorSettings m_settings;
};

} // namespace VstStandalone_vst_kelta_keltb
