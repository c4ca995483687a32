/*
 * Carries the shell's calls to the document commands: binding stores the memory API and services,
 * the record calls describe ids 1 to 4, and creation starts the command of an id. Creation returns
 * a null widget on success as well as on failure, so a caller has to read the status to tell them
 * apart. Binding comes first, because creation fails while either stored pointer is null.
 */
#include "addons/saveload/SaveLoadAddOn.h"

#include "addons/saveload/SaveLoadHelper.h"
#include "addons/saveload/SaveLoadRecords.h"

#include "console/host/VstIVstConnect.h"
#include "console/memapi/J7RIMemAPI.h"

#include "framework/utilities/DocuSaveLoad.h"

using namespace SaveLoad_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;
using SmallAddOns_vst_kelta_keltb::writeStatus;

int SaveLoadAddOn::GP_initialize(MemAPI_vst_kelta_keltb::IMemAPI* memapi,
                                 MemAPI_vst_kelta_keltb::IClientServices* services)
{
    m_memapi = memapi;
    m_instrument = J7RIMemAPI_vst_kelta_keltb::of(memapi);
    m_services = services;
    return MemAPI_Success;
}

int SaveLoadAddOn::GP_terminate()
{
    return MemAPI_Success;
}

int SaveLoadAddOn::GP_uiEvent(unsigned int)
{
    return MemAPI_Success;
}

int SaveLoadAddOn::GP_editorCount(int* status)
{
    writeStatus(status, MemAPI_Success);
    return SaveLoadActionCount;
}

bool SaveLoadAddOn::standaloneHost() const
{
    // Without an instrument memory API the answer is false, so the Save record is then made
    // without its shortcut.
    return m_instrument != nullptr &&
           m_instrument->MAPI_getVSTHostType() == VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
}

GenericEditor_vst_kelta_keltb::TGP_Information* SaveLoadAddOn::GP_inforamtion(int id, int* status)
{
    TGP_Information* record = makeSaveLoadRecord(id, standaloneHost());
    writeStatus(status, record != nullptr ? MemAPI_Success : MemAPI_Failure);
    return record;
}

void SaveLoadAddOn::GP_releaseInformation(TGP_Information* info)
{
    SmallAddOns_vst_kelta_keltb::releaseAddOnRecord(info);
}

QWidget* SaveLoadAddOn::GP_create(int id, int* status)
{
    QObject* owner = m_memapi != nullptr ? m_memapi->MAPI_qself() : nullptr;
    // A dynamic_cast of null gives null, so this one test covers both a missing memory API and an
    // object that is no document. The id is checked before it is cast to SaveLoadAction below.
    if (dynamic_cast<NS_Utilities_vst_kelta_keltb::TDocuSaveLoad*>(owner) == nullptr || m_services == nullptr ||
        !isSaveLoadAction(id)) {
        writeStatus(status, MemAPI_Failure);
        return nullptr;
    }
    // No pointer is kept, as the helper owns itself. Success therefore means that the command was
    // handed over, not that it has run.
    new SaveLoadHelper(m_memapi, SmallAddOns_vst_kelta_keltb::mainWidgetParent(m_services), SaveLoadAction(id));
    writeStatus(status, MemAPI_Success);
    return nullptr;
}

GenericEditor_vst_kelta_keltb::IEditorExtensions* SaveLoadAddOn::GP_extension(QWidget* window, int* status)
{
    auto* extensions = dynamic_cast<GenericEditor_vst_kelta_keltb::IEditorExtensions*>(window);
    writeStatus(status, extensions != nullptr ? MemAPI_Success : MemAPI_Failure);
    return extensions;
}

GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface* j7r_factory()
{
    return new SaveLoadAddOn;
}
