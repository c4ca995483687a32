#pragma once

// The general page of a part. The form binds its controls; the page ties
// the EQ knobs and value texts to the bands of the EQ graph (with a small
// marker of the band's colour over its knob column), hides what a drum
// voice, voice mode and the instrument's audio connection leave out (a
// note says why where the connection hides the output or the sends),
// labels the micro-tuning popup Pre1, Pre2 … User1 … and shows the full
// name of the selected scale. GUI thread only.

#include "addons/maineditor/pages/CPartEditor.h"

class CExpress;
class PartPageWindow;

namespace MemAPI_vst_kelta_keltb {
class TMemProxy_vst_kelta_keltb;
}

namespace PartCommon_vst_kelta_keltb {

class HandleTargets;
class ModeNote;

class PartCommonGeneral : public CPartEditor_vst_kelta_keltb {
    Q_OBJECT
public:
    explicit PartCommonGeneral(PartPageWindow* window);
    ~PartCommonGeneral() override;

    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    void setPart(int part) override;
    // The parameters that only mixing mode shows.
    QStringList excludeDiffModeCopyParameterList() const override;

    const HandleTargets& handleTargets() const { return *m_handleTargets; }
    const CExpress* stateMarker() const { return m_stateMarker; }

protected slots:
    void widgetShowHide() override;
    void updateMode() override;
    void updateVoiceType() override;
    void updateMicroTuningScale();

private slots:
    // Shows the marker of an EQ band (0 to 2) or hides it.
    void showStateHandle(int handleIndex);

private:
    // The background of the mode and voice type, without the captions of
    // the controls a drum voice hides; the one shown already is kept (a
    // part switch gives the voice type again, and a new background repaints
    // the whole page).
    void chooseBackground();
    void showMicroTuningRoot();
    // The notes where the audio connection mode hides the output select or
    // the sends.
    void showModeNotes(bool outputShown, bool sendsShown, bool voice);
    QString valueText(const MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb& proxy, int value) const;

    PartPageWindow* m_window;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_microTuningNotifier = nullptr;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_onlineNotifier = nullptr;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_audioConnectionNotifier = nullptr;
    CExpress* m_stateMarker = nullptr;
    HandleTargets* m_handleTargets = nullptr;
    ModeNote* m_outputNote = nullptr;
    ModeNote* m_sendsNote = nullptr;
    const char* m_background = nullptr;
};

} // namespace PartCommon_vst_kelta_keltb
