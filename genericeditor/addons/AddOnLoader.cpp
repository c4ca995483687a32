/*
 * Turns the libraries under a module's Plugins folder into add-on records or refusal messages.
 * loadAddOns repeats scanOnce until something loads; scanOnce filters the listing, drops
 * duplicates and hands each canonical path to loadOne, which checks the file, opens it and calls
 * its factory. All three fill the same AddOnScan.
 */
#include "genericeditor/addons/AddOnLoader.h"

#include "framework/loadcheck/ElfLoadCheck.h"
#include "framework/utilities/DirectoryListing.h"

#include <QFileInfo>

#include <dlfcn.h>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace GenericEditor_vst_kelta_keltb {

namespace {

constexpr int scanPasses = 4;

bool isAddOnFile(const QString& path)
{
    return path.endsWith(QLatin1String(".so"), Qt::CaseInsensitive);
}

QString loaderReason()
{
    // dlerror clears the pending message as it returns it, so this may be asked only once per
    // failure.
    const char* reason = dlerror();
    return reason != nullptr ? QString::fromLocal8Bit(reason) : QStringLiteral("unknown reason");
}

// One library: its add-on, or a refusal.
void loadOne(const QString& canonical, AddOnScan& scan)
{
    // A library cut short inside what the loader maps would end the host
    // with a bus error rather than be refused.
    if (const auto fault =
            LoadCheck_vst_kelta_keltb::elfFileLoadFault(QFile::encodeName(canonical).toStdString())) {
        scan.refusals << QStringLiteral("%1: not loaded: %2").arg(canonical, QString::fromStdString(*fault));
        return;
    }
    dlerror();
    void* library = dlopen(QFile::encodeName(canonical).constData(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        scan.refusals << QStringLiteral("%1: not loaded: %2").arg(canonical, loaderReason());
        return;
    }
    // A library that loaded stays loaded: its initialisers may have run.
    dlerror();
    auto factory = reinterpret_cast<AddOnFactoryFunction>(dlsym(library, AddOnFactoryName));
    // A symbol that exists but has a null value also ends here; dlerror then has nothing to report
    // and the message closes with "unknown reason".
    if (factory == nullptr) {
        scan.refusals << QStringLiteral("%1: no %2: %3")
                             .arg(canonical, QLatin1String(AddOnFactoryName), loaderReason());
        return;
    }
    AddOnHandle addOn(factory());
    if (!addOn) {
        scan.refusals
            << QStringLiteral("%1: %2 made no add-on").arg(canonical, QLatin1String(AddOnFactoryName));
        return;
    }
    auto descriptor = std::make_unique<TAddOnDescriptor>();
    descriptor->library = canonical;
    descriptor->addOn = std::move(addOn);
    descriptor->folder = QFileInfo(canonical).absoluteDir();
    scan.addOns.push_back(std::move(descriptor));
}

void scanOnce(const QString& moduleFolder, AddOnScan& scan)
{
    QDir folder(QDir(moduleFolder).absolutePath() + QStringLiteral("/Plugins/"));
    QStringList entries;
    NS_Utilities_vst_kelta_keltb::enumDirectory(folder, entries, true);
    std::set<std::pair<dev_t, ino_t>> seen;
    for (const QString& entry : entries) {
        if (!isAddOnFile(entry))
            continue;
        // A dangling link has no canonical path and is skipped without a refusal.
        const QString canonical = QFileInfo(entry).canonicalFilePath();
        struct stat status {};
        if (canonical.isEmpty() || stat(QFile::encodeName(canonical).constData(), &status) != 0)
            continue;
        // Device and inode identify the real file, so two hard links, whose canonical paths
        // differ, still load once.
        if (!seen.insert({status.st_dev, status.st_ino}).second)
            continue;
        loadOne(canonical, scan);
    }
}

} // namespace

AddOnScan loadAddOns(const QString& moduleFolder)
{
    AddOnScan scan;
    // A further pass runs only while no add-on was recorded, so a library that gave one is not
    // asked for a second.
    for (int pass = 0; pass < scanPasses && scan.addOns.empty(); ++pass) {
        scan.refusals.clear();
        scanOnce(moduleFolder, scan);
    }
    return scan;
}

} // namespace GenericEditor_vst_kelta_keltb
