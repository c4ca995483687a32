#pragma once

// The arpeggiator page of a part. The form binds most controls; the page
// adds the six selection tabs that follow the instrument's selection index
// and rebind the selected selection's controls, the name row of the
// selection's arpeggio type with its information text, the arpeggio
// library, the voice-mode and drum-voice controls, the tempo's "Ext." label
// while the tempo comes from outside, and copy and paste of one selection
// (type and two offsets) with one undo record and a 500 ms flash of the tab.
// GUI thread only.

#include "addons/maineditor/pages/CPartEditor.h"
#include "addons/maineditor/partcommon/ArpeggioSelectionPayload.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>

class CEditCopyableEventFilter;
class CExpress;
class CLabelDisplay_vst_kelta_keltb;
class CPopupDial_vst_kelta_keltb;
class CRadioButton_vst_kelta_keltb;
class CTextSlider_vst_kelta_keltb;
class PartPageWindow;

namespace PartCommon_vst_kelta_keltb {

class PartCommonArpeggiator : public CPartEditor_vst_kelta_keltb {
    Q_OBJECT
public:
    explicit PartCommonArpeggiator(PartPageWindow* window);
    ~PartCommonArpeggiator() override;

    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    // The name row of the current selection again.
    void refresh() override;
    bool canCopy() override { return true; }
    // A payload of the selection type and of 12 bytes on the clipboard.
    bool canPaste() override;
    void doCopy() override;
    void doPaste() override;
    void setPart(int part) override;
    QStringList excludeCopyParameterList() const override;
    QStringList excludeDiffModeCopyParameterList() const override;

    int currentSelection() const { return m_currentSelection; }
    bool tempoExternal() const { return m_tempoExternal; }
    bool isFlashing() const { return m_flashTimer != 0; }
    const QLabel* flashLabel() const { return m_flashLabel; }

protected:
    void timerEvent(QTimerEvent* event) override;

protected slots:
    void widgetShowHide() override;
    void updateMode() override;
    void updateVoiceType() override;

private slots:
    void updateTempo();
    void selectArpSf(int selection);
    void showArpLibrary();
    void arpSfPressed();
    void arpSfTypeChanged(int type);

private:
    void flashArpTab();
    ArpeggioSelectionRanges selectionRanges() const;

    PartPageWindow* m_window;
    int m_currentSelection = 0;
    QPixmap m_tabImage;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_typeNotifier = nullptr;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_onlineNotifier = nullptr;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_tempoSourceNotifier = nullptr;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_midiSyncNotifier = nullptr;
    bool m_tempoExternal = false;
    QPointer<QLabel> m_flashLabel;
    int m_flashTimer = 0;
    CEditCopyableEventFilter* m_copyPasteFilter;
};

} // namespace PartCommon_vst_kelta_keltb
