/*
 * Puts the reason for a failed store into a translated text and lets DialogHooks run the warning
 * box with it.
 */
#include "addons/importstore/StoreWarning.h"

#include "framework/utilities/DialogHooks.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace ImportStore_vst_kelta_keltb {

namespace {

// Only marked for translation here; warnStoreFailed() looks it up at run time under the same
// context.
const char* const StoreWarningText =
    QT_TRANSLATE_NOOP("ImportStoreAddOn", "Store operation not complete due to an error.\n\n%1");

} // namespace

void warnStoreFailed(QWidget* parent, const QString& reason)
{
    QMessageBox box(QMessageBox::Warning, QString(),
                    QCoreApplication::translate("ImportStoreAddOn", StoreWarningText).arg(reason), QMessageBox::Ok,
                    parent);
    box.setDefaultButton(QMessageBox::NoButton);
    NS_Utilities_vst_kelta_keltb::DialogHooks::runMessageBox(box);
}

} // namespace ImportStore_vst_kelta_keltb
