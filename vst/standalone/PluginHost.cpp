#include "vst/standalone/PluginHost.h"

#include "framework/utilities/DocumentClaim.h"

#include "vst/abi/HostExtensions.h"
#include "vst/abi/MemoryStream.h"
#include "vst/abi/Results.h"
#include "vst/standalone/HostIdentity.h"
#include "vst/standalone/HostPlaces.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace VstStandalone_vst_kelta_keltb {

namespace Result = VstAbi_vst_kelta_keltb::Result;
using VstAbi_vst_kelta_keltb::MemoryStream;
using VstHost_vst_kelta_keltb::ClassInfo;
using VstHost_vst_kelta_keltb::HostApplication;
using VstHost_vst_kelta_keltb::Module;
using VstHost_vst_kelta_keltb::PluginInstance;

namespace {

constexpr const char* kAudioModuleClass = "Audio Module Class";
constexpr const char* kX11View = "X11EmbedWindowID";
// How long the window waits for the view to show what it put there.
constexpr std::chrono::milliseconds kViewShowBound{3000};

// Whether the view keeps a widget it put in the window's view area hidden
// still, as an editor in this process does while it builds what it shows.
bool viewHidesItsWidget(const QWidget& area)
{
    const QList<QWidget*> children = area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::any_of(children.begin(), children.end(),
                       [](const QWidget* child) { return child->isHidden(); });
}

// Shows the window once the view no longer hides what it put in it, looked
// at once an event round, or at the bound.
void showOnceTheViewShows(PluginWindow& window, QDeadlineTimer bound)
{
    if (viewHidesItsWidget(*window.viewArea()) && !bound.hasExpired()) {
        QMetaObject::invokeMethod(
            &window, [&window, bound] { showOnceTheViewShows(window, bound); }, Qt::QueuedConnection);
        return;
    }
    window.show();
}

} // namespace

std::unique_ptr<PluginHost> PluginHost::open(const std::string& bundle, FontDatabaseFill& fonts, std::string& error,
                                             const QString& document)
{
    std::unique_ptr<PluginHost> host(new PluginHost);
    if (!host->setUp(bundle, fonts, document, error))
        return nullptr;
    return host;
}

bool PluginHost::setUp(const std::string& bundle, FontDatabaseFill& fonts, const QString& document,
                       std::string& error)
{
    std::error_code pathError;
    const std::string absolute = std::filesystem::absolute(bundle, pathError).lexically_normal().string();
    m_module = Module::load(absolute, error);
    if (!m_module)
        return false;
    const auto classes = m_module->classes();
    const auto chosen = std::find_if(classes.begin(), classes.end(),
                                     [](const ClassInfo& c) { return c.category == kAudioModuleClass; });
    if (chosen == classes.end()) {
        error = "the bundle has no class of category " + std::string(kAudioModuleClass);
        return false;
    }
    if (chosen->version != kRequiredClassVersion) {
        error = "the plug-in's version is " + chosen->version + ", not " + kRequiredClassVersion;
        return false;
    }

    m_context.reset(HostApplication::create(kHostName));
    HostIdentity* identity = HostIdentity::create();
    m_context->setExtension(identity->unknown());
    identity->release();
    m_instance = PluginInstance::create(*m_module, chosen->id, m_context->context(), error);
    if (!m_instance)
        return false;
    if (m_instance->component().query<v3_edit_controller_cpp>(v3_edit_controller_iid)) {
        error = "the plug-in's component is its own controller";
        return false;
    }
    const auto& controller = m_instance->controller();
    // The host is ready for the plug-in to open its MIDI ports (the
    // editor's preferences choose them) and to synchronise.
    if (const auto effect = controller.query<VstAbi_vst_kelta_keltb::ExternalEffectUsingSkiTable>(
            VstAbi_vst_kelta_keltb::kExternalEffectUsingSkiIid))
        effect->effect.host_ready_for_set_port_connections(effect.get());
    // The view lays out the editor's text as it is made.
    fonts.wait();
    m_view = VstAbi_vst_kelta_keltb::Ref<v3_plugin_view_cpp>::adopt(
        controller->ctrl.create_view(controller.get(), "editor"));
    v3_view_rect size{};
    if (!m_view || m_view->view.is_platform_type_supported(m_view.get(), kX11View) != Result::kOk ||
        m_view->view.get_size(m_view.get(), &size) != Result::kOk) {
        m_view.reset();
        error = "the plug-in offers no X11 editor view";
        return false;
    }

    const bool resizable = m_view->view.can_resize(m_view.get()) == Result::kOk;
    m_window = std::make_unique<PluginWindow>(*this, QSize(size.right - size.left, size.bottom - size.top),
                                              resizable);
    if (auto place = storedWindowPosition(m_settings)) {
        // A window that opens on a document other editors show stands
        // offset from theirs, each later editor further, so that none hides
        // another. Placed before the window is made on the screen, so that
        // the window manager puts its frame there.
        if (!document.isEmpty())
            *place += (NS_Utilities_vst_kelta_keltb::DocumentClaim::firstFree(document) - 1) * kLaterEditorOffset;
        // A place kept from a larger or another screen is pulled onto the
        // screens there are now.
        QList<QRect> screens;
        for (const QScreen* screen : QGuiApplication::screens())
            screens.push_back(screen->availableGeometry());
        m_window->move(placeOnScreens(QRect(*place, m_window->size()), screens));
    }
    const auto windowId = static_cast<std::uintptr_t>(m_window->viewArea()->winId());
    if (m_view->view.attached(m_view.get(), reinterpret_cast<void*>(windowId), kX11View) != Result::kOk) {
        m_view.reset();
        error = "the plug-in's view did not attach to the window";
        return false;
    }
    // The editor may build what it shows in an event it posted while it
    // attached, and in later turns: the window maps after the events posted
    // so far, and once the view shows what it put in the window, so that its
    // first frame holds the editor rather than an empty area.
    QMetaObject::invokeMethod(
        m_window.get(),
        [window = m_window.get()] { showOnceTheViewShows(*window, QDeadlineTimer(kViewShowBound)); },
        Qt::QueuedConnection);
    return true;
}

PluginHost::~PluginHost()
{
    if (m_view)
        m_view->view.removed(m_view.get());
    m_view.reset();
    if (m_window)
        storeWindowPosition(m_settings, m_window->pos());
}

int PluginHost::openDocument(const QString& path) const
{
    if (!m_instance)
        return 1;
    const QByteArray state = documentPathState(path);
    MemoryStream* stream = MemoryStream::create(std::vector<std::uint8_t>(state.begin(), state.end()));
    const auto& component = m_instance->component();
    const int result = component->comp.set_state(component.get(), stream->stream());
    stream->release();
    return result;
}

void PluginHost::keyDown(const HostKey& key)
{
    if (m_view)
        m_view->view.on_key_down(m_view.get(), static_cast<std::int16_t>(key.character), key.virtualKey,
                                 key.modifiers);
}

void PluginHost::keyUp(const HostKey& key)
{
    if (m_view)
        m_view->view.on_key_up(m_view.get(), static_cast<std::int16_t>(key.character), key.virtualKey,
                               key.modifiers);
}

void PluginHost::wheel(float distance)
{
    if (m_view)
        m_view->view.on_wheel(m_view.get(), distance);
}

void PluginHost::focus(bool focused)
{
    if (m_view)
        m_view->view.on_focus(m_view.get(), focused);
}

bool PluginHost::close()
{
    if (m_view && m_view->view.removed(m_view.get()) != Result::kOk)
        return false;
    m_view.reset();
    return true;
}

} // namespace VstStandalone_vst_kelta_keltb
