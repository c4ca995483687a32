#pragma once

#include "genericeditor/addons/TAddOnDescriptor.h"
#include "genericeditor/components/ShellParts.h"
#include "genericeditor/factory/ShellFactory.h"
#include "genericeditor/tests/CountedAddOn.h"
#include "genericeditor/ui/UiServerHost.h"

#include "framework/utilities/LayerBase.h"
#include "framework/utilities/LayerHandler.h"

#include "console/memapi/J7RFactory.h"
#include "console/memapi/J7RIMemAPI.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace ShellTest {

using namespace GenericEditor_vst_kelta_keltb;

// One editor of a test add-on.
struct EditorSpec {
    // Should be unique within a table: find() returns the first entry that matches, so a second
    // one with the same number would not be reached.
    int subId;
    // With the defaults, an entry written as {1} is a single-window editor with no menu item,
    // shortcut or layers.
    uint16_t flags = EditorFlag::SingleWindow;
    // The levels of the path are divided by "[/]", as in "&File[/]Deep[/]Item". Null leaves the
    // path out of the record.
    const char* menuPath = nullptr;
    uint16_t menuRank = 2200;
    uint16_t itemRank = 2200;
    const char* shortcut = nullptr;
    // The window's layers; none: the window has no layer handler.
    std::vector<const char*> layers = {};
};

// The window refers to its add-on and the add-on makes windows, so one of them has to be declared
// ahead. The window's methods that use the add-on's members are defined below both classes for the
// same reason.
class InProcessAddOn;

// An editor window of a test add-on: its private state is its text; it has
// the layers its editor's record names, all shown at first.
class EditorWindow : public QWidget, public IEditorExtensions, public layerBase_vst_kelta_keltb {
public:
    EditorWindow(InProcessAddOn& addOn, int subId);
    // An index outside the list, negative ones included, is answered with null. The names are the
    // pointers from the table, not copies, so their texts must outlive the window.
    const char* layerName(int& index) override
    {
        return index >= 0 && size_t(index) < layers.size() ? layers[size_t(index)] : nullptr;
    }
    // Bit n set means layer n is shown: with a mask of binary 10, layer 0 is folded and layer 1 is
    // shown. The index must be below the number of bits in the mask.
    bool isFolded(int index) override { return (shownLayers >> index & 1u) == 0; }
    void setFolded(int index, bool folded) override
    {
        // Changes one bit and leaves the others: folding layer 1 turns binary 111 into 101, and
        // unfolding it gives 111 again.
        shownLayers = folded ? shownLayers & ~(1u << index) : shownLayers | 1u << index;
    }
    void setLayerMask(unsigned int mask) override { shownLayers = mask; }
    unsigned int layerMask() override { return shownLayers; }
    NS_Utilities_vst_kelta_keltb::CLayerHandler* layerHandler() override { return handler; }
    int ppd_save(QVariant* state) override
    {
        *state = text;
        return 0;
    }
    // Reads the state as text; a QVariant that holds no value leaves the text empty.
    int ppd_load(const QVariant* state) override
    {
        text = state->toString();
        return 0;
    }
    int EX_postInitialize(MemAPI_vst_kelta_keltb::IMemAPI*) override { return 0; }
    int EX_execute() override;
    int EX_module(IGenericEditorPluginInterface** module) override;

    InProcessAddOn& addOn;
    const int subId;
    QString text;
    std::vector<const char*> layers;
    unsigned int shownLayers = ~0u;
    // Stays null for an editor without layers, which is how the window says that it has none to
    // offer.
    NS_Utilities_vst_kelta_keltb::CLayerHandler* handler = nullptr;
};

// An add-on living in the test program, described by a table of editors.
class InProcessAddOn : public CountedAddOn {
public:
    // Inside the brackets of the initialisers the names mean the parameters, which hide the
    // members of the same name.
    InProcessAddOn(QUuid classId, std::vector<EditorSpec> editors)
        : classId(classId), editors(std::move(editors))
    {
    }
    int GP_initialize(MemAPI_vst_kelta_keltb::IMemAPI*, MemAPI_vst_kelta_keltb::IClientServices*) override
    {
        ++initialisations;
        return 0;
    }
    int GP_terminate() override { return 0; }
    int GP_uiEvent(unsigned int code) override
    {
        uiEvents.push_back(code);
        return 0;
    }
    int GP_editorCount(int*) override { return int(editors.size()); }
    // Makes a new record on each call, with the path and the shortcut as separate heap objects.
    // The caller has to give it back through GP_releaseInformation. An id that is not in the table
    // gives null.
    TGP_Information* GP_inforamtion(int id, int*) override
    {
        const EditorSpec* spec = find(id);
        if (spec == nullptr)
            return nullptr;
        auto* info = new TGP_Information;
        info->classId = classId;
        info->flags = spec->flags;
        info->menuRank = spec->menuRank;
        info->itemRank = spec->itemRank;
        if (spec->menuPath != nullptr)
            info->menuPath = new QString(QString::fromUtf8(spec->menuPath));
        if (spec->shortcut != nullptr)
            info->shortcut = new QKeySequence(QString::fromUtf8(spec->shortcut));
        return info;
    }
    // Frees what GP_inforamtion allocated. A path or shortcut that was left out may be null, since
    // deleting null does nothing, but the record itself must not be null.
    void GP_releaseInformation(TGP_Information* info) override
    {
        delete info->menuPath;
        delete info->shortcut;
        delete info;
    }
    // Counts each window made, which lets tests tell a reused window from a new one. The table is
    // not consulted here, so an unknown id still gets a window, one without layers.
    QWidget* GP_create(int subId, int*) override
    {
        ++created;
        return new EditorWindow(*this, subId);
    }
    IEditorExtensions* GP_extension(QWidget* window, int*) override
    {
        return dynamic_cast<EditorWindow*>(window);
    }

    // The pointer leads into the add-on's own table, which is const and so stays in place for as
    // long as the add-on lives.
    const EditorSpec* find(int id) const
    {
        for (const EditorSpec& spec : editors)
            if (spec.subId == id)
                return &spec;
        return nullptr;
    }

    const QUuid classId;
    const std::vector<EditorSpec> editors;
    int initialisations = 0;
    int created = 0;
    int executed = 0;
    std::vector<unsigned int> uiEvents;
};

inline EditorWindow::EditorWindow(InProcessAddOn& addOn, int subId) : addOn(addOn), subId(subId)
{
    if (const EditorSpec* spec = addOn.find(subId); spec != nullptr && !spec->layers.empty()) {
        // The list is filled before the handler is made with this window, so the names are there
        // as soon as the handler can ask for them.
        layers = spec->layers;
        handler = new NS_Utilities_vst_kelta_keltb::CLayerHandler(this);
    }
}

inline int EditorWindow::EX_execute()
{
    // Counted on the add-on, because a command's window may be gone by the time the test reads the
    // number.
    ++addOn.executed;
    return 0;
}

inline int EditorWindow::EX_module(IGenericEditorPluginInterface** module)
{
    *module = &addOn;
    return 0;
}

// A descriptor of an in-process add-on, as the loader makes them.
inline std::unique_ptr<TAddOnDescriptor> describeAddOn(InProcessAddOn* addOn)
{
    auto descriptor = std::make_unique<TAddOnDescriptor>();
    // Hands the add-on over to the descriptor. The folder below is a name built from the class id
    // without its braces; nothing is created on disk.
    descriptor->addOn.reset(addOn);
    descriptor->folder = QDir(QStringLiteral("/addons/") + addOn->classId.toString(QUuid::WithoutBraces));
    return descriptor;
}

// A memory API that is released when the holder goes.
struct ReleaseMemAPI {
    void operator()(J7RIMemAPI* memapi) const
    {
        if (memapi != nullptr)
            memapi->Release();
    }
};
using MemAPIHolder = std::unique_ptr<J7RIMemAPI, ReleaseMemAPI>;

inline MemAPIHolder makeMemAPI()
{
    return MemAPIHolder(new J7RIMemAPI(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false));
}

// The window manager's document in the tests: the instrument memory API
// and add-ons of the test's own.
class TestUiHost : public UiServerHost {
public:
    MemAPI_vst_kelta_keltb::IMemAPI* memoryApi() const override { return memapi; }
    // Lends out plain pointers; they hold until the descriptors are cleared or the host goes.
    std::vector<TAddOnDescriptor*> addOns() const override
    {
        std::vector<TAddOnDescriptor*> list;
        for (const auto& descriptor : descriptors)
            list.push_back(descriptor.get());
        return list;
    }
    void setBusy(bool on) override { busy = on; }
    bool firstShow() const override { return first; }
    void clearFirstShow() override { first = false; }
    bool updatePortInformationForAll() override { return true; }
    void selectStoredPorts() override {}
    void notifyAddOns(unsigned int code) override { events.push_back(code); }
    MemAPI_vst_kelta_keltb::IUnknown* document() override { return nullptr; }

    // The host keeps the add-on, and the reference returned is good only until the descriptors are
    // cleared.
    InProcessAddOn& add(QUuid classId, std::vector<EditorSpec> editors)
    {
        auto* addOn = new InProcessAddOn(classId, std::move(editors));
        descriptors.push_back(describeAddOn(addOn));
        // describeAddOn leaves the descriptor's own class id unset, so it is filled in here.
        descriptors.back()->classId = classId;
        return *addOn;
    }

    // Borrowed: the test that sets it keeps the memory API alive.
    MemAPI_vst_kelta_keltb::IMemAPI* memapi = nullptr;
    std::vector<std::unique_ptr<TAddOnDescriptor>> descriptors;
    bool busy = false;
    bool first = true;
    std::vector<unsigned int> events;
};

// The parts of a test document: the product's preferences, add-ons from a
// module folder of the test's own, a memory-API factory of its own and no
// MIDI proxies (they stay off the MIDI service).
inline DocumentParts testParts(const QString& moduleFolder)
{
    DocumentParts parts = productDocumentParts();
    parts.moduleFolder = moduleFolder;
    parts.instrumentFactory = []() -> MemAPI_vst_kelta_keltb::IUnknown* {
        return new J7RFactory_vst_kelta_keltb(J7RStartupOptions_vst_kelta_keltb{});
    };
    parts.midiPort = {};
    return parts;
}

// Processes the GUI thread's events until the condition holds or the time passed.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    // The condition is tried before the first event pass and once more after the loop, so one that
    // becomes true during the last pass still counts. It runs many times and should have no side
    // effects. With a timeout of 0 no events are processed.
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

} // namespace ShellTest
