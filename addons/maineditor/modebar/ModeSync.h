#pragma once

// The mode and online-sync bar at the top left of the main window: three
// radio buttons bound to the instrument's mode (voice, song, pattern) and
// the online button, which shows the editor's online state (frames 0 to 2
// of "00kEditorState/kOnline", frame 3 while a synchronisation started from
// the bar runs) and takes the editor offline or starts a synchronisation.
// GUI thread only.

#include "main_editor_addon_export.h"

#include <QFrame>
#include <QMetaObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <functional>

class J7RIMemAPI_vst_kelta_keltb;
class QLabel;
class CBgFrame_vst_kelta_keltb;
class COnOffButton_vst_kelta_keltb;
class CRadioButton_vst_kelta_keltb;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

namespace MainEditor_vst_kelta_keltb {

class MAIN_EDITOR_ADDON_EXPORT ModeSync : public QFrame {
    Q_OBJECT
public:
    // compareKind: the window's compare kind (0 mixing, 1 voice), read
    // when a compare starts.
    ModeSync(QWidget* parent, std::function<int()> compareKind);
    ~ModeSync() override;

    // Binds the radio buttons and watches the online state.
    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi);
    // The online button's frame now shown: 0 to 2 by the online value, 3
    // while a synchronisation started here runs.
    int onlineFrame() const { return m_syncStarted ? 3 : m_online; }
    bool syncStarted() const { return m_syncStarted; }
    QLabel* compareMask() const { return m_compareMask; }
    // Why the editor is offline for want of a MIDI service; empty while it runs.
    QString serviceAdvice() const { return m_serviceAdvice; }
    COnOffButton_vst_kelta_keltb* onlineButton() const { return m_btnOnline; }

signals:
    void serviceAdviceChanged();

public slots:
    void compareMode(bool on);
    void onlineClicked();
    void onlineChanged(int value);
    void syncCompleted();

private:
    void setupForm();
    void updateOnlineButton();
    void updateServiceAdvice();
    void dropSyncConnections();

    const std::function<int()> m_compareKind;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    int m_online = 0;
    bool m_syncStarted = false;
    QPointer<MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb> m_onlineNotifier;
    QPixmap m_onlineStrip;
    QLabel* m_compareMask = nullptr;
    CBgFrame_vst_kelta_keltb* m_bgMode = nullptr;
    CBgFrame_vst_kelta_keltb* m_bgOnline = nullptr;
    COnOffButton_vst_kelta_keltb* m_btnOnline = nullptr;
    QMetaObject::Connection m_timeOutConnection;
    QMetaObject::Connection m_abortConnection;
    QMetaObject::Connection m_serviceConnection;
    QString m_serviceAdvice;
};

} // namespace MainEditor_vst_kelta_keltb
