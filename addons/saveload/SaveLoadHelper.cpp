/*
 * Runs one document command from the event loop after the call that chose it has returned. The
 * constructor starts a single-shot timer, and performAction then carries out the command between
 * reading the working directory from the preferences and writing it back. An Open also starts the
 * synchronisation and has the editors reopened. The object must be made with new, since each path
 * ends in deleteLater.
 */
#include "addons/saveload/SaveLoadHelper.h"

#include "addons/common/addonobject/AddOnObject.h"

#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/IPrefsQuery.h"
#include "framework/utilities/DialogHooks.h"
#include "framework/utilities/DocuSaveLoad.h"
#include "framework/utilities/EditorSettings.h"
#include "framework/utilities/GuiThread.h"
#include "framework/utilities/ResultCodes.h"

#include <QMessageBox>
#include <QTimer>

namespace SaveLoad_vst_kelta_keltb {

namespace {

constexpr int WorkingDirectoryItem = 537;

} // namespace

bool warnsOf(int result)
{
    // Results with the top bit set are negative as int, so the cast is what lets them count: -1
    // becomes 4294967295 and warns, while 0 and 1 stay quiet.
    return unsigned(result) >= 2 && !NS_Utilities_vst_kelta_keltb::aborted(result);
}

SaveLoadHelper::SaveLoadHelper(MemAPI_vst_kelta_keltb::IMemAPI* memapi, QWidget* parent, SaveLoadAction action)
    : m_memapi(J7RIMemAPI_vst_kelta_keltb::of(memapi)),
      m_document(m_memapi != nullptr ? m_memapi->MAPI_qself() : nullptr), m_parent(parent), m_action(action)
{
    if (m_memapi != nullptr && NS_Utilities_vst_kelta_keltb::mainThreadRunning())
        QTimer::singleShot(DelayMs, this, &SaveLoadHelper::performAction);
    else
        deleteLater();
}

void SaveLoadHelper::performAction()
{
    // Posted first so that the early return is covered too. Qt holds the deletion back until
    // control is back in the loop that called this slot, so the nested loops of the dialogs do not
    // delete the object under the running command.
    deleteLater();
    // This must precede any use of m_memapi, a plain pointer that cannot tell when its target has
    // gone; the QPointer to its Qt object can.
    if (m_document == nullptr)
        return;
    auto* document = dynamic_cast<NS_Utilities_vst_kelta_keltb::TDocuSaveLoad*>(m_document.data());
    m_memapi->MAPI_cancelCompare();
    m_memapi->MAPI_cancelLibrary();
    MemAPI_vst_kelta_keltb::IPrefsQuery* preferences = m_memapi->MAPI_prefs();
    if (document != nullptr && preferences != nullptr) {
        document->DSL_setWorkingDirectry(preferences->getProperty(WorkingDirectoryItem).toString());
        QWidget* parent = m_parent.data();
        switch (m_action) {
        case SaveLoadAction::New:
            document->DSL_newSession();
            break;
        case SaveLoadAction::Open:
            open(parent);
            break;
        case SaveLoadAction::Save:
            document->DSL_save(parent, 0);
            break;
        case SaveLoadAction::SaveAs:
            document->DSL_saveAs(parent, 0);
            break;
        }
        // Reached after a cancelled or failed command too, as the results of the commands are not
        // looked at here.
        preferences->setProperty(WorkingDirectoryItem, document->DSL_getWorkingDirectry());
        NS_Utilities_vst_kelta_keltb::EditorSettings settings;
        preferences->setDefaultPreferences(settings);
    }
}

void SaveLoadHelper::open(QWidget* parent)
{
    auto* document = dynamic_cast<NS_Utilities_vst_kelta_keltb::TDocuSaveLoad*>(m_memapi->MAPI_qself());
    const int loaded = document->DSL_load(parent, 0);
    int synchronised = 0;
    if (loaded == 0) {
        // The prevention is lifted first because the call below passes false for ignoring it.
        m_memapi->MAPI_preventOpenSyncDialog(false);
        synchronised = m_memapi->MAPI_openSyncDialog(false, false, false);
    }
    // Done whatever the load returned, and before the warning, whose message box holds up this
    // function until it is answered.
    if (MemAPI_vst_kelta_keltb::IClientServices* services = m_memapi->MAPI_cs())
        services->CS_reopenDefaultEditors(true);
    // A failed open has told the user already, naming the file and why.
    if (loaded == 0 && warnsOf(synchronised))
        warn(SyncWarningText, synchronised);
}

void SaveLoadHelper::warn(const char* text, int result)
{
    QString reason;
    m_memapi->MAPI_translateErrorCode(result, &reason);
    QMessageBox box(QMessageBox::Warning, QString(), QString::fromLatin1(text).arg(reason), QMessageBox::Ok,
                    SmallAddOns_vst_kelta_keltb::mainWidgetParent(m_memapi->MAPI_cs()));
    box.setDefaultButton(QMessageBox::NoButton);
    NS_Utilities_vst_kelta_keltb::DialogHooks::runMessageBox(box);
}

} // namespace SaveLoad_vst_kelta_keltb
