#pragma once

// A module folder laid out as the plug-in's bundle lays out its own, in a
// temporary folder: our libraries beside it (links to the build's) and a
// copy of a built add-on in its Plugins/ folder. The add-on finds our
// libraries in the folder above its own, by its run path, as the bundle's
// add-ons do: a process that has not loaded them meets the add-on as a
// host meets the bundle's.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace GenericEditorTest {

class StagedModuleFolder {
public:
    // The built add-on library `addOnFile`; our libraries are the other
    // libraries of its folder, add-ons left out.
    explicit StagedModuleFolder(const QString& addOnFile)
    {
        const QFileInfo addOn(addOnFile);
        const QDir built = addOn.absoluteDir();
        m_staged = m_folder.isValid() && QDir(m_folder.path()).mkpath(QStringLiteral("Plugins")) &&
                   QFile::copy(addOn.absoluteFilePath(), plugins() + addOn.fileName());
        const QStringList libraries =
            built.entryList({QStringLiteral("libvst_kelta_keltb_*.so")}, QDir::Files, QDir::Name);
        for (const QString& library : libraries)
            if (m_staged && !library.endsWith(QStringLiteral("_addon.so")))
                m_staged = QFile::link(built.absoluteFilePath(library), path() + QLatin1Char('/') + library);
    }

    bool isStaged() const { return m_staged; }
    QString path() const { return m_folder.path(); }
    QString plugins() const { return path() + QStringLiteral("/Plugins/"); }

private:
    QTemporaryDir m_folder;
    bool m_staged = false;
};

} // namespace GenericEditorTest
