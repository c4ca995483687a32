#pragma once

// The mixer host over the main window: selection and the voice library go
// to the window's own operations. Key blocking, help texts, solo and the
// effect type lists are services the window does not offer yet; until it
// does, those calls change nothing (the bound widgets still write their
// parameters). One per panel, owned by it. GUI thread only.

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
    void disableKeyEvent(QWidget*, bool, const QRect&) override {}
    void appendInfoMessageList(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb*, const QString&) override {}
    void soloChange(int, bool) override {}
    void setEffectCategoryTypeList(CVPopup_vst_kelta_keltb*, J7RIMemAPI_vst_kelta_keltb*, int) override {}

private:
    QPointer<MainEditorIEditorExtensions_vst_kelta_keltb> m_window;
};

} // namespace MainEditor_vst_kelta_keltb
