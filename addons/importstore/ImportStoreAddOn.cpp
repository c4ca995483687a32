/*
 * Plugs the import and store windows and two immediate store commands into the editor's plug-in
 * interface. GP_initialize must come first, since GP_create, store() and warn() work from the two
 * pointers it keeps. A host asks for a record by id, then passes an id to GP_create, which either
 * builds a window or runs store() on the spot. Store failures with a message go through warn(),
 * while successes are posted as a notice.
 */
#include "addons/importstore/ImportStoreAddOn.h"

#include "addons/importstore/Import.h"
#include "addons/importstore/ImportStoreRecords.h"
#include "addons/importstore/ImportStoreWindow.h"
#include "addons/importstore/StoreVoice.h"
#include "addons/importstore/StoreWarning.h"

#include "console/memapi/J7RIMemAPI.h"
#include "console/qobject/J7RQObject.h"

#include <QCoreApplication>

using namespace ImportStore_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;
using SmallAddOns_vst_kelta_keltb::writeStatus;

namespace {

// These constants are only marked for translation here; store() looks them up when they are shown.
// The context "ImportStoreAddOn" has to be the same in both places, or the lookup finds nothing
// and the English text appears.
const char* const OfflineText = QT_TRANSLATE_NOOP("ImportStoreAddOn", "The instrument is offline.");
// Told in the information area once the instrument has been told to store.
const char* const StoredGlobalText =
    QT_TRANSLATE_NOOP("ImportStoreAddOn", "Global settings stored in the instrument's memory.");
const char* const StoredMixingText =
    QT_TRANSLATE_NOOP("ImportStoreAddOn", "Current mixing stored in the instrument's memory.");

} // namespace

int ImportStoreAddOn::GP_initialize(MemAPI_vst_kelta_keltb::IMemAPI* memapi,
                                    MemAPI_vst_kelta_keltb::IClientServices* services)
{
    // May leave m_memapi null, and initialization still succeeds: the windows are built from
    // m_services alone, and store() checks the pointer itself.
    m_memapi = J7RIMemAPI_vst_kelta_keltb::of(memapi);
    m_services = services;
    return MemAPI_Success;
}

int ImportStoreAddOn::GP_terminate()
{
    return MemAPI_Success;
}

int ImportStoreAddOn::GP_uiEvent(unsigned int)
{
    return MemAPI_Success;
}

int ImportStoreAddOn::GP_editorCount(int* status)
{
    writeStatus(status, MemAPI_Success);
    return ImportStoreActionCount;
}

GenericEditor_vst_kelta_keltb::TGP_Information* ImportStoreAddOn::GP_inforamtion(int id, int* status)
{
    // An id without a record gives null, and the status is derived from that. A record handed out
    // here goes back through GP_releaseInformation().
    TGP_Information* record = makeImportStoreRecord(id);
    writeStatus(status, record != nullptr ? MemAPI_Success : MemAPI_Failure);
    return record;
}

void ImportStoreAddOn::GP_releaseInformation(TGP_Information* info)
{
    SmallAddOns_vst_kelta_keltb::releaseAddOnRecord(info);
}

QWidget* ImportStoreAddOn::GP_create(int id, int* status)
{
    QWidget* parent = SmallAddOns_vst_kelta_keltb::mainWidgetParent(m_services);
    switch (id) {
    case int(ImportStoreAction::Import):
        writeStatus(status, MemAPI_Success);
        return new ImportStoreIEditorExtensions<Import_vst_kelta_keltb>(parent, m_services);
    case int(ImportStoreAction::StoreVoice):
        writeStatus(status, MemAPI_Success);
        return new ImportStoreIEditorExtensions<StoreVoice>(parent, m_services);
    case int(ImportStoreAction::StoreGlobal):
    case int(ImportStoreAction::StoreMixing):
        // Null is returned whether or not the store worked, so the status is the caller's only
        // sign of the outcome.
        writeStatus(status, store(id));
        return nullptr;
    default:
        writeStatus(status, MemAPI_Failure);
        return nullptr;
    }
}

int ImportStoreAddOn::store(int id)
{
    if (m_memapi == nullptr)
        return MemAPI_Failure;
    // Offline the memory API drops a store and still answers success; the
    // user is told that nothing was stored.
    if (!m_memapi->isOnline()) {
        warn(QCoreApplication::translate("ImportStoreAddOn", OfflineText));
        return MemAPI_Failure;
    }
    // GP_create passes on just the two store ids, so an id other than StoreGlobal means the
    // mixing. A further store command needs its own branch here.
    const bool global = id == int(ImportStoreAction::StoreGlobal);
    const int result = global ? m_memapi->MAPI_storeSystem() : m_memapi->MAPI_storeCurrentMulti();
    if (result == MemAPI_Success) {
        // The notice is optional: without a qObject() it is dropped, and the store still counts as
        // a success.
        if (J7RQObject_vst_kelta_keltb* qobject = m_memapi->qObject())
            qobject->postNotice(QCoreApplication::translate("ImportStoreAddOn", global ? StoredGlobalText : StoredMixingText));
        return MemAPI_Success;
    }
    // The memory API puts its error code into words, and the user sees that text as the reason.
    QString reason;
    m_memapi->MAPI_translateErrorCode(result, &reason);
    warn(reason);
    return MemAPI_Failure;
}

void ImportStoreAddOn::warn(const QString& reason)
{
    warnStoreFailed(SmallAddOns_vst_kelta_keltb::mainWidgetParent(m_services), reason);
}

GenericEditor_vst_kelta_keltb::IEditorExtensions* ImportStoreAddOn::GP_extension(QWidget* window, int* status)
{
    writeStatus(status, MemAPI_Success);
    // The cast is resolved at run time and yields a pointer into the same window object, so
    // nothing new is created for the caller to delete. A window that doesn't implement the
    // interface gives null.
    return dynamic_cast<GenericEditor_vst_kelta_keltb::IEditorExtensions*>(window);
}

GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface* j7r_factory()
{
    return new ImportStoreAddOn;
}
