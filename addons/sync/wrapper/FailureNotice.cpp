/*
 * Turns a memory-API result into a yes or no the dialog can branch on, fetching the error text
 * only for a failure.
 */
#include "addons/sync/wrapper/FailureNotice.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/DialogHooks.h"

#include <QMessageBox>

namespace SyncInit_vst_kelta_keltb {

bool succeededOrTold(QWidget* dialog, J7RIMemAPI_vst_kelta_keltb& memapi, int result)
{
    if (result == MemAPI_vst_kelta_keltb::MemAPI_Success)
        return true;
    QString reason;
    memapi.MAPI_translateErrorCode(result, &reason);
    // A local, so the box is gone before the caller sees false.
    QMessageBox box(QMessageBox::Warning, QString(), reason, QMessageBox::Ok, dialog);
    NS_Utilities_vst_kelta_keltb::DialogHooks::runMessageBox(box);
    return false;
}

} // namespace SyncInit_vst_kelta_keltb
