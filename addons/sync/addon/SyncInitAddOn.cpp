/*
 * Implements the add-on object that the shell drives: it hands out editor records, creates the
 * dialogs and keeps the settings of three of them. GP_initialize stores the memory API and the
 * shell services that later calls read. GP_create closes the previous dialog, finds a parent
 * through the services and leaves the construction to createDialog. The kept settings come in
 * through saveState and go back into the next dialog of the same kind. Calls report their outcome
 * through an optional status as well as their result.
 */
#include "addons/sync/addon/SyncInitAddOn.h"

#include "addons/sync/addon/SyncCatalogue.h"
#include "addons/sync/bulk/BulkDialog.h"
#include "addons/sync/setup/Setup.h"
#include "addons/sync/syncdialog/SyncDialog.h"
#include "addons/sync/utility/Utility.h"
#include "addons/sync/vsti/SetupVSTi.h"
#include "addons/sync/wrapper/SyncInitIEditorExtensions.h"

#include "console/host/VstIVstConnect.h"
#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/IClientServices.h"
#include "framework/memapi/MemAPIResults.h"

#include <QWidget>

namespace SyncInit_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

using SmallAddOns_vst_kelta_keltb::writeStatus;

namespace {

// The host type in which the VSTi setup is offered.
constexpr int VstiSetupHostType = 0;

} // namespace

// May be called again on the same object, as the tests do for each host. The pointers are kept as
// they are given, so both must stay valid for as long as editors are described or created.
int SyncInitAddOn::GP_initialize(MemAPI_vst_kelta_keltb::IMemAPI* memapi,
                                 MemAPI_vst_kelta_keltb::IClientServices* services)
{
    m_memapi = J7RIMemAPI_vst_kelta_keltb::of(memapi);
    m_services = services;
    m_mixingState.reset();
    m_partState.reset();
    m_bulkState.reset();
    return MemAPI_Success;
}

// Changes nothing: the pointers and the kept settings stay until the next GP_initialize or the end
// of the object.
int SyncInitAddOn::GP_terminate()
{
    return MemAPI_Success;
}

int SyncInitAddOn::GP_uiEvent(unsigned int)
{
    return MemAPI_Success;
}

int SyncInitAddOn::GP_editorCount(int* status)
{
    writeStatus(status, MemAPI_Success);
    return SyncEditorCount;
}

// Asked anew for each record, so the answer follows the memory API given last. Without one the
// setup counts as not offered; the null test must come first.
bool SyncInitAddOn::vstiOffered() const
{
    return m_memapi != nullptr && m_memapi->MAPI_getVSTHostType() == VstiSetupHostType;
}

// A null record is the sole failure. Editor 5 in a host of another type still succeeds, with a
// record that has no menu path.
GenericEditor_vst_kelta_keltb::TGP_Information* SyncInitAddOn::GP_inforamtion(int number, int* status)
{
    TGP_Information* record = makeSyncEditorRecord(number, vstiOffered());
    writeStatus(status, record != nullptr ? MemAPI_Success : MemAPI_Failure);
    return record;
}

void SyncInitAddOn::GP_releaseInformation(TGP_Information* info)
{
    SmallAddOns_vst_kelta_keltb::releaseAddOnRecord(info);
}

// Failure is written first, so that each early return reports it, and success only once a dialog
// exists. The number is checked before the open dialog is closed: a request for editor 8 thus
// leaves the current dialog alone.
QWidget* SyncInitAddOn::GP_create(int number, int* status)
{
    writeStatus(status, MemAPI_Failure);
    if (!isSyncEditor(number))
        return nullptr;
    // A dialog that refuses to close (a running synchronisation) stays the only one.
    if (m_currentDialog != nullptr && !m_currentDialog->close())
        return nullptr;
    QWidget* mainWidget = nullptr;
    QWidget* parent = nullptr;
    // The new dialog becomes a sibling of the shell's main widget, not its child. If the services
    // are absent, fail or give no widget, parent stays null and the dialog is made without one.
    if (m_services != nullptr && m_services->CS_mainWidget(&mainWidget) == 0 && mainWidget != nullptr)
        parent = mainWidget->parentWidget();
    QWidget* dialog = createDialog(number, parent);
    if (dialog == nullptr)
        return nullptr;
    // Held by a QPointer, which turns null when the dialog is deleted, so the close() of the next
    // call cannot reach a deleted widget.
    m_currentDialog = dialog;
    writeStatus(status, MemAPI_Success);
    return dialog;
}

// The last constructor argument is the store for the settings: the two initialise dialogs and the
// bulk dialog get this object, the others null. Kept settings are loaded before the dialog is
// returned; on the first opening there are none and the dialog keeps its own initial values.
QWidget* SyncInitAddOn::createDialog(int number, QWidget* parent)
{
    switch (SyncEditor(number)) {
    case SyncEditor::InitMixing: {
        auto* dialog = new SyncInitIEditorExtensions<InitMixing>(parent, m_services, this);
        if (m_mixingState)
            dialog->loadState(*m_mixingState);
        return dialog;
    }
    case SyncEditor::InitPart: {
        auto* dialog = new SyncInitIEditorExtensions<InitPart>(parent, m_services, this);
        if (m_partState)
            dialog->loadState(*m_partState);
        return dialog;
    }
    case SyncEditor::VstiSetup:
        return new SyncInitIEditorExtensions<SetupVSTi>(parent, m_services, nullptr);
    case SyncEditor::Setup:
        return new SyncInitIEditorExtensions<Setup>(parent, m_services, nullptr);
    case SyncEditor::BulkDialog: {
        auto* dialog = new SyncInitIEditorExtensions<BulkDialog>(parent, m_services, this);
        if (m_bulkState)
            dialog->loadState(*m_bulkState);
        return dialog;
    }
    case SyncEditor::HardwareUtility:
        return new SyncInitIEditorExtensions<Utility_vst_kelta_keltb>(parent, m_services, nullptr);
    case SyncEditor::SyncDialog:
        return new SyncInitIEditorExtensions<SyncDialog_vst_kelta_keltb>(parent, m_services, nullptr);
    }
    return nullptr;
}

// Finds the kind of dialog by its run-time type, so the caller need not know the editor number.
// emplace() drops the older settings and makes a fresh state, which the dialog then fills. A null
// editor or one of another kind matches no cast and leaves all three states untouched.
void SyncInitAddOn::saveState(GenericEditor_vst_kelta_keltb::IEditorExtensions* editor)
{
    if (auto* mixing = dynamic_cast<InitMixing*>(editor))
        mixing->saveState(m_mixingState.emplace());
    else if (auto* part = dynamic_cast<InitPart*>(editor))
        part->saveState(m_partState.emplace());
    else if (auto* bulk = dynamic_cast<BulkDialog*>(editor))
        bulk->saveState(m_bulkState.emplace());
}

// Reports success even if the widget has no such interface or is null; the caller has to test the
// returned pointer.
GenericEditor_vst_kelta_keltb::IEditorExtensions* SyncInitAddOn::GP_extension(QWidget* widget, int* status)
{
    writeStatus(status, MemAPI_Success);
    return dynamic_cast<GenericEditor_vst_kelta_keltb::IEditorExtensions*>(widget);
}

} // namespace SyncInit_vst_kelta_keltb

// The caller gives its reference back with Release; the private destructor keeps it from deleting
// the object as a SyncInitAddOn.
GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface* j7r_factory()
{
    return new SyncInit_vst_kelta_keltb::SyncInitAddOn;
}
