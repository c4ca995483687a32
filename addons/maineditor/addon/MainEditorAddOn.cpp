#include "addons/maineditor/addon/MainEditorAddOn.h"

#include "addons/maineditor/addon/AddOnIdentity.h"
#include "addons/maineditor/addon/EditorRecords.h"
#include "addons/maineditor/constants/MainEditorNames.h"
#include "addons/maineditor/library/panels/LibraryPanelFactory.h"
#include "addons/maineditor/window/MainEditorWindow.h"

#include "console/host/VstIVstConnect.h"
#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/IClientServices.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/DocuSaveLoad.h"

using namespace MainEditor_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_NoInterface;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

void setStatus(int* status, int value)
{
    if (status != nullptr)
        *status = value;
}

} // namespace

mainEditorAddOn_vst_kelta_keltb::mainEditorAddOn_vst_kelta_keltb(IUnknown* outer) : m_outer(outer) {}

int mainEditorAddOn_vst_kelta_keltb::QueryInterface(CFUUIDBytes iid, void** out)
{
    if (m_outer != nullptr)
        return m_outer->QueryInterface(iid, out);
    return NonDelegatingQueryInterface(iid, out);
}

int mainEditorAddOn_vst_kelta_keltb::NonDelegatingQueryInterface(const CFUUIDBytes& iid, void** out)
{
    if (out == nullptr)
        return MemAPI_NoInterface;
    if (!isAnsweredInterface(iid)) {
        *out = nullptr;
        return MemAPI_NoInterface;
    }
    AddRef();
    *out = this;
    return MemAPI_Success;
}

unsigned int mainEditorAddOn_vst_kelta_keltb::AddRef()
{
    if (m_outer != nullptr)
        return m_outer->AddRef();
    return unsigned(m_count.fetch_add(1) + 1);
}

unsigned int mainEditorAddOn_vst_kelta_keltb::Release()
{
    if (m_outer != nullptr)
        return m_outer->Release();
    const int left = m_count.fetch_sub(1) - 1;
    if (left == 0)
        delete this;
    return unsigned(left);
}

int mainEditorAddOn_vst_kelta_keltb::GP_initialize(MemAPI_vst_kelta_keltb::IMemAPI* memapi,
                                                   MemAPI_vst_kelta_keltb::IClientServices* services)
{
    m_memapi = memapi;
    m_services = services;
    m_mainWindow = nullptr;
    return MemAPI_Success;
}

int mainEditorAddOn_vst_kelta_keltb::GP_terminate()
{
    return MemAPI_Success;
}

int mainEditorAddOn_vst_kelta_keltb::GP_uiEvent(unsigned int)
{
    return MemAPI_Success;
}

int mainEditorAddOn_vst_kelta_keltb::GP_editorCount(int* status)
{
    setStatus(status, MemAPI_Success);
    return EditorCount;
}

bool mainEditorAddOn_vst_kelta_keltb::standaloneHost() const
{
    auto* instrument = dynamic_cast<J7RIMemAPI_vst_kelta_keltb*>(m_memapi);
    return instrument != nullptr &&
           instrument->MAPI_getVSTHostType() == VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
}

GenericEditor_vst_kelta_keltb::TGP_Information* mainEditorAddOn_vst_kelta_keltb::GP_inforamtion(int id,
                                                                                                 int* status)
{
    TGP_Information* record = makeEditorRecord(id, standaloneHost());
    setStatus(status, record != nullptr ? MemAPI_Success : MemAPI_Failure);
    return record;
}

void mainEditorAddOn_vst_kelta_keltb::GP_releaseInformation(TGP_Information* info)
{
    if (info != nullptr)
        releaseEditorRecord(info);
}

QWidget* mainEditorAddOn_vst_kelta_keltb::GP_create(int id, int* status)
{
    QObject* owner = m_memapi != nullptr ? m_memapi->MAPI_qself() : nullptr;
    if (dynamic_cast<NS_Utilities_vst_kelta_keltb::TDocuSaveLoad*>(owner) == nullptr || m_services == nullptr ||
        !isEditorId(id)) {
        setStatus(status, MemAPI_Failure);
        return nullptr;
    }
    switch (EditorId(id)) {
    case EditorId::MainWindow:
        m_mainWindow = new MainEditorIEditorExtensions_vst_kelta_keltb(false, this, m_services, nullptr, &m_panels);
        m_mainWindow->setLibraryFactory(&LibraryPanelFactory::instance());
        setStatus(status, MemAPI_Success);
        return m_mainWindow;
    case EditorId::Undo:
    case EditorId::Redo:
        setStatus(status, m_memapi->MAPI_performUndoRedo(EditorId(id) == EditorId::Undo));
        return nullptr;
    case EditorId::Manual:
        setStatus(status, m_services->CS_showHelp(helpDocumentName()));
        return nullptr;
    default:
        runWindowCommand(id);
        setStatus(status, MemAPI_Success);
        return nullptr;
    }
}

void mainEditorAddOn_vst_kelta_keltb::runWindowCommand(int id)
{
    if (m_mainWindow == nullptr)
        return;
    switch (EditorId(id)) {
    case EditorId::Copy:
        m_mainWindow->doCopy();
        break;
    case EditorId::Paste:
        m_mainWindow->doPaste();
        break;
    case EditorId::MixingCompare:
        m_mainWindow->doMultiCompare();
        break;
    case EditorId::VoiceCompare:
        m_mainWindow->doVoiceCompare();
        break;
    case EditorId::MidiReset:
        m_mainWindow->doMIDIReset();
        break;
    default:
        break;
    }
}

GenericEditor_vst_kelta_keltb::IEditorExtensions* mainEditorAddOn_vst_kelta_keltb::GP_extension(QWidget* window,
                                                                                                int* status)
{
    setStatus(status, MemAPI_Success);
    return dynamic_cast<GenericEditor_vst_kelta_keltb::IEditorExtensions*>(window);
}

GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface* j7r_factory()
{
    return new mainEditorAddOn_vst_kelta_keltb;
}
