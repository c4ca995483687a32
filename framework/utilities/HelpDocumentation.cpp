#include "framework/utilities/HelpDocumentation.h"

#include "framework/utilities/AutoAdjustMessageBox.h"
#include "framework/utilities/HelpWindow.h"
#include "framework/utilities/ModuleLocation.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

namespace NS_Utilities_vst_kelta_keltb {

namespace {

QString findDocument(const QString& folder, const QString& document)
{
    for (const QString& language : {QLocale::languageToString(QLocale().language()), QString("English")}) {
        const QString path = folder + language + "/" + document;
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace

void ShowHelpDocumentation(const QString& title, QWidget* parent, const QString& document, QString* bundleId)
{
    const QString path = findDocument(moduleLocation(bundleId) + "help/", document);
    if (!path.isEmpty()) {
        if (!LaunchHelpSystem(path, nullptr))
            showHelpWindow(path, parent);
        return;
    }
    AutoAdjustMessageBox::warning(
        nullptr, title,
        QString("Failed to load \"%1\" help document.\r\nPlease try re-installing the package.").arg(path), 0,
        0, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

bool LaunchHelpSystem(const QString& path, QWidget*)
{
    return !path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace NS_Utilities_vst_kelta_keltb
