#pragma once

#include "genericeditor/addons/AddOnLoader.h"
#include "genericeditor/auxiliary/AuxiliaryHost.h"
#include "genericeditor/components/Component.h"
#include "genericeditor/components/FrameworkLifetime.h"
#include "genericeditor/components/ShellParts.h"
#include "genericeditor/document/IMPInitialise.h"
#include "genericeditor/persistence/PersistenceHost.h"
#include "genericeditor/prefs/PreferencesDocument.h"
#include "genericeditor/ui/UiServerHost.h"

#include "genericeditor_export.h"

#include <QPointer>
#include <QRecursiveMutex>
#include <QSize>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

class QWidget;
class J7RIMemAPI_vst_kelta_keltb;

namespace NS_Utilities_vst_kelta_keltb {
class CMenuStyle;
}

namespace GenericEditor_vst_kelta_keltb {

class CUserInterfaceServer;
class CompIPersistStream;
class CompIMPServices;
class CompISpecifyPropertyPages;
class CompIMPNotificationSink;
class CompIMPEventFilter;

// The root of one editor instance in a host process. Made, it loads the
// add-ons (AddOnLoader) and holds the instrument's memory-API factory;
// connected (VST_MPConnect or MPConnect), it holds the memory API and the MIDI
// port proxies, and initialises the add-ons once; its preferences, made with
// it, reach the memory API through it (PreferencesDocument); a page
// shows it. The window manager (CUserInterfaceServer) and the persistence
// (CompIPersistStream) and the generic host's services, property pages,
// notification sink and event filter, reached through QueryInterface, are
// its parts.
//
// Threads and locks: the recursive lock guards the proxies and connection
// changes; add-on calls are made holding it, and it comes before the memory
// API's (docs/threads.md). The add-on list is fixed from construction until
// the teardown, so it is read without the lock. The busy mark
// is set and cleared on the GUI thread. The last Release may come from any
// thread: the document disconnects and marks the memory API closing down at
// once, and the rest of the teardown runs on the GUI thread (posted there,
// and again after a modal dialog it cancels has closed).
class GENERICEDITOR_EXPORT CompIMPInitialise final : public Component<IMPInitialise>,
                                                     public UiServerHost,
                                                     public PersistenceHost,
                                                     public AuxiliaryHost,
                                                     public PreferencesDocument {
public:
    explicit CompIMPInitialise(DocumentParts parts);

    int NonDelegatingQueryInterface(CFUUIDBytes iid, void** out) override;
    int MPConnect(MemAPI_vst_kelta_keltb::IUnknown* host, IMPAsyncOutput* output, _MPINITIALISE_MODE mode,
                  unsigned int flags, unsigned long* capabilities) override;
    int MPDisconnect() override;
    int createMemAPI() override;
    int VST_MPConnect() override;

    // GP_initialize of every add-on, once per document (with a memory API).
    void initializeAddOnModules();
    void doNotifyAboutUIEvent(unsigned int code);
    // Initialises the add-ons, builds their menus and "&Windows", and tells
    // the add-ons (GP_uiEvent(0)). GUI thread.
    void createUIElements();
    // The widget that holds every editor window, made on first use.
    QWidget* mainWidget(QWidget* parent);
    CUserInterfaceServer* ui() const { return m_ui.get(); }
    NS_Utilities_vst_kelta_keltb::CMenuStyle* menuStyle() const { return m_menuStyle.get(); }
    // The proxy of a port index; null out of range.
    ShellMidiPort* inputOutput(int index) override;
    int getInstanceCount() const { return InstanceCount(); }
    // The libraries refused while loading add-ons, each with its reason.
    QStringList addOnRefusals() const { return m_addOnRefusals; }
    bool busy() const { return m_busy; }
    QSize size() const { return m_size; }
    void setSize(QSize size) { m_size = size; }
    ShellPreferences* preferences() const { return m_preferences.get(); }

    // UiServerHost and PersistenceHost
    MemAPI_vst_kelta_keltb::IMemAPI* memoryApi() const override { return m_memapi.load(); }
    // PreferencesDocument: set before the proxies deliver and cleared before
    // the memory API is released. [any thread]: the memory API's threads ask
    // for it through the preferences until its last Release() ends them.
    MemAPI_vst_kelta_keltb::IMemAPI* memoryAPI() const override { return m_memapi.load(); }
    int hostClientInfo(void** out) const override;
    std::vector<TAddOnDescriptor*> addOns() const override;
    void setBusy(bool busy) override { m_busy = busy; }
    bool firstShow() const override { return m_firstShow; }
    void clearFirstShow() override { m_firstShow = false; }
    bool updatePortInformationForAll() override;
    void selectStoredPorts() override;
    void notifyAddOns(unsigned int code) override { doNotifyAboutUIEvent(code); }
    MemAPI_vst_kelta_keltb::IUnknown* document() override { return this; }
    bool hasWindowManager() const override { return m_ui != nullptr; }
    bool documentDirty() const override;
    void setDocumentDirty(bool dirty) override;

    // The rest of the teardown, on the GUI thread (from the posted call).
    void finishTeardown();

private:
    ~CompIMPInitialise() override;
    void destroy() override;
    void connectProxies();
    void dropProxies();
    void readStoredPreferences();
    void clearDocumentDirty();

    struct ReleaseUnknown {
        void operator()(MemAPI_vst_kelta_keltb::IUnknown* object) const
        {
            if (object != nullptr)
                object->Release();
        }
    };
    using UnknownHandle = std::unique_ptr<MemAPI_vst_kelta_keltb::IUnknown, ReleaseUnknown>;

    // Members in the order that destroys them correctly: the framework use
    // last, the inner components after the parts they call.
    FrameworkUse m_framework;
    DocumentParts m_parts;
    mutable QRecursiveMutex m_lock;
    bool m_busy = false;
    bool m_firstShow = true;
    bool m_destroyed = false;
    bool m_teardownStarted = false;
    QSize m_size{996, 716};
    std::unique_ptr<CompIMPNotificationSink, ReleaseUnknown> m_notificationSink;
    std::unique_ptr<CompISpecifyPropertyPages, ReleaseUnknown> m_propertyPages;
    std::unique_ptr<CompIMPEventFilter, ReleaseUnknown> m_eventFilter;
    std::unique_ptr<CompIPersistStream, ReleaseUnknown> m_persistence;
    std::unique_ptr<CompIMPServices, ReleaseUnknown> m_services;
    UnknownHandle m_host;
    UnknownHandle m_hostOutput;
    // The connection of the document on the host's notification point; 0: none.
    unsigned int m_hostCookie = 0;
    UnknownHandle m_instrumentFactory;
    std::unique_ptr<ShellPreferences> m_preferences;
    // Set by the connection and cleared by the teardown; the memory API's
    // threads read it too, through the preferences.
    std::atomic<MemAPI_vst_kelta_keltb::IMemAPI*> m_memapi{nullptr};
    // The instrument memory API behind m_memapi, found once when it is made; null for another memory API.
    J7RIMemAPI_vst_kelta_keltb* m_instrument = nullptr;
    std::vector<std::unique_ptr<ShellMidiPort>> m_proxies;
    std::vector<std::unique_ptr<TAddOnDescriptor>> m_addOns;
    bool m_addOnsInitialised = false;
    QStringList m_addOnRefusals;
    std::unique_ptr<NS_Utilities_vst_kelta_keltb::CMenuStyle> m_menuStyle;
    std::unique_ptr<CUserInterfaceServer> m_ui;
    QPointer<QWidget> m_mainWidget;
};

} // namespace GenericEditor_vst_kelta_keltb
