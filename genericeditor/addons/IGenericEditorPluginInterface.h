#pragma once

#include "genericeditor/addons/TGP_Information.h"
#include "genericeditor/components/ShellIds.h"

#include "framework/memapi/ComInterfaces.h"
#include "framework/memapi/MemAPIResults.h"

class QWidget;
class QVariant;

namespace MemAPI_vst_kelta_keltb {
class IMemAPI;
class IClientServices;
} // namespace MemAPI_vst_kelta_keltb

namespace GenericEditor_vst_kelta_keltb {

class IEditorExtensions;

class IGenericEditorPluginInterfaceBase : public MemAPI_vst_kelta_keltb::IUnknown {
protected:
    ~IGenericEditorPluginInterfaceBase() = default;
};

// The interface of an add-on (id ShellId::AddOn), returned with one
// reference by the add-on library's exported j7r_factory. The shell calls
// GP_initialize once per document, describes and creates the add-on's
// editors (sub ids 1 to GP_editorCount), notifies it (GP_uiEvent: 0 menus
// built, 1 user interface removed, 2 saved windows reopened) and releases
// it once when the document goes. All calls come on the GUI thread, under
// the document's lock.
class IGenericEditorPluginInterface : public IGenericEditorPluginInterfaceBase {
public:
    virtual int GP_initialize(MemAPI_vst_kelta_keltb::IMemAPI* memapi,
                              MemAPI_vst_kelta_keltb::IClientServices* services) = 0;
    virtual int GP_terminate() = 0;
    virtual int GP_uiEvent(unsigned int code) = 0;
    virtual int GP_editorCount(int* status) = 0;
    // A new record, or null (status MemAPI_Failure when given).
    virtual TGP_Information* GP_inforamtion(int id, int* status) = 0;
    virtual TGP_Information* GP_rawInformation(int id, int* status) { return GP_inforamtion(id, status); }
    virtual void GP_releaseInformation(TGP_Information* info) = 0;
    // A new top-level widget for the editor sub id, or null.
    virtual QWidget* GP_create(int subId, int* status) = 0;
    virtual IEditorExtensions* GP_extension(QWidget* window, int* status) = 0;
    virtual int GP_selectSubId(QWidget*, int) { return MemAPI_vst_kelta_keltb::MemAPI_NotImplemented; }
    virtual void* GP_queryInterface(const QUuid&) { return nullptr; }

protected:
    virtual ~IGenericEditorPluginInterface() = default;
};

// The private state of an editor window, saved with the window state: one
// number, text, byte array, rectangle, size or point (compound state goes
// as bytes); a window state holding another kind is read only up to it.
class IPersistPrivateData {
public:
    virtual int ppd_save(QVariant* state) = 0;
    virtual int ppd_load(const QVariant* state) = 0;

protected:
    ~IPersistPrivateData() = default;
};

class IEditorExtensionsBase : public IPersistPrivateData {
protected:
    ~IEditorExtensionsBase() = default;
};

// The interface of an editor window: the window class derives from QWidget
// and from it, so the shell finds it by a cast from the window.
class IEditorExtensions : public IEditorExtensionsBase {
public:
    virtual int EX_postInitialize(MemAPI_vst_kelta_keltb::IMemAPI* memapi) = 0;
    virtual int EX_execute() = 0;
    // 0 and the owning add-on; required for the window to be saved.
    virtual int EX_module(IGenericEditorPluginInterface** addOn) = 0;
    // Whether the window has made all it shows. A window that builds itself
    // over several event-loop turns answers false until its last one; the
    // page it lies on is shown only then.
    virtual bool EX_built() const { return true; }

protected:
    ~IEditorExtensions() = default;
};

// The add-on library's entry.
using AddOnFactoryFunction = IGenericEditorPluginInterface* (*)();
inline constexpr const char* AddOnFactoryName = "j7r_factory";

} // namespace GenericEditor_vst_kelta_keltb
