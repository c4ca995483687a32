#pragma once

#include <QBasicTimer>
#include <QLabel>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QPixmap;

namespace MainEditor_vst_kelta_keltb {

class BackdropLabel;
class ScreenHost;

// The two screens over the main window itself: the sync screen with its
// progress bar during the automatic synchronisation, and the initial-error
// screen when the host has not connected the ports. Their labels live in
// slots the window gives (its filter keeps their context menus to
// themselves); each label has the window's filter. GUI thread.
class SyncScreens : public QObject {
    Q_OBJECT
public:
    SyncScreens(ScreenHost& host, QObject& labelFilter, QPointer<QLabel>& syncLabel,
                QPointer<QLabel>& initialErrorLabel);
    ~SyncScreens() override;

    bool isSyncShown() const { return m_syncShown; }
    void deleteSyncLabel();

public slots:
    // Shows the sync screen and follows the automatic synchronisation while
    // a bulk transmission runs, the screen is not up, and the manager has
    // not gone past starting.
    void translucentScreenSync();
    void waitSync(bool on = false);
    // Only while the sync screen is up; the percentage is clamped to 0-100.
    void progressSync(int percent);
    // From 100: "Complete", and the screen goes a second later.
    void completeSync(int value);
    // The error's text, and the screen goes five seconds later.
    void errorSync(int error);
    // Shows the text for the time; no time or no text removes the screen.
    void initialError(int milliseconds = 0, const QString& text = QString());
    // Ends or renews the initial-error screen as the ports stand now.
    void initialErrorAbort();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    BackdropLabel& screenLabel(QPointer<QLabel>& slot);
    void showOn(QLabel& label, const QPixmap& screen);
    void endSyncLater(int milliseconds);
    void disconnectManager();

    ScreenHost& m_host;
    QObject& m_labelFilter;
    QPointer<QLabel>& m_syncLabel;
    QPointer<QLabel>& m_errorLabel;
    bool m_syncShown = false;
    QBasicTimer m_errorTimer;
    QList<QMetaObject::Connection> m_managerConnections;
};

} // namespace MainEditor_vst_kelta_keltb
