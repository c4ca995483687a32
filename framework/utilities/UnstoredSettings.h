#pragma once

// Telling the person that the settings store refused what the editor wrote
// (a full or read-only home): the store's file keeps what it held, since
// QSettings writes a new file whole and puts it in place only once written,
// and the next write tries again. Header only, as the standalone host, which
// links none of the editor's libraries, writes the store too.
//
// Told once while the store keeps refusing: one line on standard error and
// a message window; a write that succeeds again lets the next refusal be
// told. What has been told is a property of the process's one application
// object, read and changed on its thread only, so that every library of the
// process shares it; a refusal on another thread is told there, posted.
// Without an application object every refusal is a line on standard error.

#include "framework/utilities/ProductName.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QString>
#include <QThread>

#include <cstdio>

namespace NS_Utilities_vst_kelta_keltb {

namespace UnstoredSettingsDetail {

inline constexpr const char* kToldProperty = "keltaSettingsUnstoredTold";

inline QString unstoredText(const QString& file)
{
    return QStringLiteral("The settings could not be stored in %1 (the folder refuses writes or the disk is full); "
                          "the ones stored before stay, and the next change tries again.")
        .arg(file);
}

// On the application's thread: the refusal told unless told already.
inline void tellOnce(QCoreApplication& application, const QString& file)
{
    if (application.property(kToldProperty).toBool())
        return;
    application.setProperty(kToldProperty, true);
    const QString text = unstoredText(file);
    std::fprintf(stderr, "%s: %s\n", ProductTag, text.toLocal8Bit().constData());
    if (qobject_cast<QApplication*>(&application) == nullptr)
        return;
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("KELTA/KELTB Editor"), text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("unstoredSettingsNotice"));
    box->show();
}

// Runs `step` with the application on its thread: at once there, else posted.
template <typename Step> void onApplicationThread(Step step)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        return;
    if (QThread::currentThread() == application->thread())
        step(*application);
    else
        QMetaObject::invokeMethod(application, [application, step] { step(*application); }, Qt::QueuedConnection);
}

} // namespace UnstoredSettingsDetail

// The store in `file` refused a write.
inline void tellSettingsUnstored(const QString& file)
{
    if (QCoreApplication::instance() == nullptr) {
        std::fprintf(stderr, "%s: %s\n", ProductTag,
                     UnstoredSettingsDetail::unstoredText(file).toLocal8Bit().constData());
        return;
    }
    UnstoredSettingsDetail::onApplicationThread(
        [file](QCoreApplication& application) { UnstoredSettingsDetail::tellOnce(application, file); });
}

// A write was stored: a later refusal is told again.
inline void settingsStoredAgain()
{
    UnstoredSettingsDetail::onApplicationThread([](QCoreApplication& application) {
        if (application.property(UnstoredSettingsDetail::kToldProperty).toBool())
            application.setProperty(UnstoredSettingsDetail::kToldProperty, false);
    });
}

} // namespace NS_Utilities_vst_kelta_keltb
