/*
 * Answers the shell's calls on the add-on. GP_initialize stores the host interfaces that the later
 * calls read, GP_inforamtion hands out editor records, and GP_create either makes the main window
 * or carries out a command. A command has no widget to return, so its null result is told from a
 * refusal only by the status. Commands for the window go through runWindowCommand to the window
 * made last, which is held in a QPointer and so reads as null once that window is deleted.
 */
#include "addons/maineditor/addon/MainEditorAddOn.h"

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
using MemAPI_vst_kelta_keltb::MemAPI_Success;
using SmallAddOns_vst_kelta_keltb::releaseAddOnRecord;
using SmallAddOns_vst_kelta_keltb::writeStatus;

int mainEditorAddOn_vst_kelta_keltb::GP_initialize(MemAPI_vst_kelta_keltb::IMemAPI* memapi,
                                                   MemAPI_vst_kelta_keltb::IClientServices* services)
{
    m_memapi = memapi;
    m_services = services;
    // A window made under an earlier initialisation is forgotten, so window commands do nothing
    // until GP_create makes a new one.
    m_mainWindow = nullptr;
    m_documentNames.watch(J7RIMemAPI_vst_kelta_keltb::of(memapi));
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
    writeStatus(status, MemAPI_Success);
    return EditorCount;
}

bool mainEditorAddOn_vst_kelta_keltb::standaloneHost() const
{
    auto* instrument = J7RIMemAPI_vst_kelta_keltb::of(m_memapi);
    // Without an instrument the host counts as not standalone, and MIDI reset is then described
    // without a menu entry.
    return instrument != nullptr &&
           instrument->MAPI_getVSTHostType() == VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
}

GenericEditor_vst_kelta_keltb::TGP_Information* mainEditorAddOn_vst_kelta_keltb::GP_inforamtion(int id,
                                                                                                 int* status)
{
    TGP_Information* record = makeEditorRecord(id, standaloneHost());
    writeStatus(status, record != nullptr ? MemAPI_Success : MemAPI_Failure);
    return record;
}

void mainEditorAddOn_vst_kelta_keltb::GP_releaseInformation(TGP_Information* info)
{
    releaseAddOnRecord(info);
}

QWidget* mainEditorAddOn_vst_kelta_keltb::GP_create(int id, int* status)
{
    QObject* owner = m_memapi != nullptr ? m_memapi->MAPI_qself() : nullptr;
    // The cast of a null owner is null too, so passing this test also proves that m_memapi is set;
    // the undo branch below relies on that.
    if (dynamic_cast<NS_Utilities_vst_kelta_keltb::TDocuSaveLoad*>(owner) == nullptr || m_services == nullptr ||
        !isEditorId(id)) {
        writeStatus(status, MemAPI_Failure);
        return nullptr;
    }
    switch (EditorId(id)) {
    case EditorId::MainWindow:
        // The window receives pointers to members of this add-on and is built on later turns, so
        // the add-on must outlive the building.
        m_mainWindow = new MainEditorIEditorExtensions_vst_kelta_keltb(
            false, this, m_services, nullptr, &m_panels,
            MainEditorIEditorExtensions_vst_kelta_keltb::Build::InTurns);
        m_mainWindow->setLibraryFactory(&LibraryPanelFactory::instance());
        m_mainWindow->setDocumentNames(&m_documentNames);
        writeStatus(status, MemAPI_Success);
        return m_mainWindow;
    case EditorId::Undo:
    case EditorId::Redo:
        // The flag is true for undo and false for redo, and the history's own result becomes the
        // status.
        writeStatus(status, m_memapi->MAPI_performUndoRedo(EditorId(id) == EditorId::Undo));
        return nullptr;
    case EditorId::Manual:
        writeStatus(status, m_services->CS_showHelp(helpDocumentName()));
        return nullptr;
    default:
        // Only ids 4 to 8 arrive here. Success is reported even when there is no window to act on.
        runWindowCommand(id);
        writeStatus(status, MemAPI_Success);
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
    // The status is success even for a null or foreign widget, so the caller has to test the
    // returned pointer.
    writeStatus(status, MemAPI_Success);
    return dynamic_cast<GenericEditor_vst_kelta_keltb::IEditorExtensions*>(window);
}

GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface* j7r_factory()
{
    return new mainEditorAddOn_vst_kelta_keltb;
}
