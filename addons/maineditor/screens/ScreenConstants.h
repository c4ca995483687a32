#pragma once

// The tints, texts and geometry of the main window's blocking screens.

#include <QColor>
#include <QRect>
#include <QString>

namespace MainEditor_vst_kelta_keltb::Screens {

// The lock and job screens.
const QColor ScreenLockColor(255, 0, 30, 153);
// The wait, sync and initial-error screens.
const QColor PleaseWaitColor(255, 0, 30, 51);
const QColor SyncBackgroundColor(0, 0, 0, 128);
const QColor SyncFrameColor(255, 0, 30, 255);
const QColor SyncBarColor(255, 0, 30, 102);
const QColor SyncTextColor(255, 0, 30, 255);
const QColor SyncErrorColor(204, 0, 0, 255);
const QColor InitialErrorBackgroundColor(0, 0, 0, 128);
const QColor InitialErrorColor(204, 0, 0, 255);

const QString SyncTimeOutError = QStringLiteral("Communicate Time Out Error");
const QString SyncNoMatchFirm = QStringLiteral("Firmware Version Error");
const QString SyncPortOpenError = QStringLiteral("Port Open Error");
const QString SyncError = QStringLiteral("Synchronize Error");
const QString SyncIncorrectHardware = QStringLiteral("Incorrect Hardware");
const QString AudioPortError = QStringLiteral("No Audio Port Connection");
const QString EditorPortError = QStringLiteral("Port Open Error");
const QString SyncingText = QStringLiteral("Synchronizing");
const QString SyncCompleteText = QStringLiteral("Complete");

// How long a port error stays.
constexpr int PortErrorShownMs = 5000;

// The progress bar and message area of the sync and initial-error screens.
constexpr QRect SyncBarRect(220, 426, 571, 35);

const QString LockPicture = QStringLiteral(":/img/common/srdn_txt_paralocked.png");
const QString JobPicture = QStringLiteral(":/img/common/srdn_txt_job.png");
const QString PleaseWaitPicture = QStringLiteral(":/img/common/srdn_txt_please_wait.png");

} // namespace MainEditor_vst_kelta_keltb::Screens
