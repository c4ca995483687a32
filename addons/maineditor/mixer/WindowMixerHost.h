#pragma once

// The mixer host over the main window: every call goes to the window's own
// operation (help texts to its information area); once the window is gone
// they change nothing. One per panel, owned by it. GUI thread only.

#include "addons/maineditor/mixer/MixerHost.h"

#include <QObject>
#include <QPointer>

class MainEditorIEditorExtensions_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

class WindowMixerHost : public QObject, public MixerHost {
    Q_OBJECT
public:
    explicit WindowMixerHost(MainEditorIEditorExtensions_vst_kelta_keltb* window);

    void selectMultiCommon(bool force) override;
    void selectMultiPart(int part, bool force, bool silent) override;
    void selectVoicePart(bool force) override;
    void selectADFenlink(int part, bool force) override;
    void voiceLibrary() override;
    void disableKeyEvent(QWidget* widget, bool disable, const QRect& rect) override;
    void appendInfoMessageList(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* key, const QString& text) override;
    void soloChange(int part, bool on) override;
    void setEffectCategoryTypeList(CVPopup_vst_kelta_keltb* popup, J7RIMemAPI_vst_kelta_keltb* memapi,
                                   int part) override;
    qint64 voicePayloadWindowId() const override;
    void selectVoice(int part, int bank, int number) override;

private:
    QPointer<MainEditorIEditorExtensions_vst_kelta_keltb> m_window;
};

} // namespace MainEditor_vst_kelta_keltb
