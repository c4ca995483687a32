#pragma once

// A part strip of a mixing mixer: the voice of one part (category, bank,
// program number, name) with the part's bound mixing controls, a solo
// button and a selection highlight. The controls bind themselves through
// the current-part placeholder "FE", which setPart binds to the strip's
// part; the strip keeps the voice texts, the help text of its voice label,
// its highlight and layout, and forwards solo clicks to the window. A voice
// dragged from this window's voice library may be dropped on a strip: one
// voice of a bank the memory API names, never a whole bank; anything else
// (from any application) is refused before the window hears of it.
// MixerPartSBar is the small panel's strip, MixerPartLBar the large one's
// (bank and program texts, EQ, sends, insertion, receive channel, output
// select and arpeggio). GUI thread only.

#include "addons/maineditor/mixer/MixerHost.h"
#include "main_editor_addon_export.h"

#include <QFrame>
#include <QPointer>

#include <optional>
class CExpress;
class CLabelDisplay_vst_kelta_keltb;
class COnOffButton_vst_kelta_keltb;
class CVPopup_vst_kelta_keltb;
class J7RIMemAPI_vst_kelta_keltb;
class QLabel;
class QMimeData;
struct VoiceChoice;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

namespace MainEditor_vst_kelta_keltb {

class MixerVoiceInfo;
struct FormSpec;

class MAIN_EDITOR_ADDON_EXPORT MixerPartBar : public QFrame {
    Q_OBJECT
public:
    using CSimpleNotifier = MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;

    ~MixerPartBar() override;

    // Stores the memory API and creates the notifiers (for the current part).
    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi);
    // Re-reads every voice text.
    virtual void refresh();

    int part() const { return m_part; }
    bool isSelected() const { return m_selected; }
    bool isStretched() const { return m_stretched; }
    CExpress* wideHighlight() const { return m_wide; }
    CExpress* narrowHighlight() const { return m_narrow; }
    COnOffButton_vst_kelta_keltb* soloButton() const { return m_solo; }
    CLabelDisplay_vst_kelta_keltb* voiceLibraryLabel() const { return m_voiceLibrary; }
    CExpress* voiceLibraryMarker() const { return m_marker; }
    MixerVoiceInfo* voiceInfo() const { return m_voiceInfo; }
    QLabel* dropHighlight() const { return m_dropHighlight; }

public slots:
    void setPart(int part);
    void select(bool on = true);
    virtual void stretch(bool on);
    void updateEditFlag();

signals:
    void editFlagChanged(int part, bool flag);

protected slots:
    void soloChanged(bool on);

protected:
    MixerPartBar(QWidget* parent, MixerHost* host, const FormSpec& form, const char* wide, const char* narrow,
                 bool stretched, int x, int y);

    // The large strip's own parts of binding, texts and layout.
    virtual void createLayoutNotifiers() {}
    virtual void partChanged() {}

    CSimpleNotifier* createNotifier(const char* address, const char* slot);
    void swapHighlight();

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    MixerHost* const m_host;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    int m_part = 0;
    bool m_selected = false;
    bool m_stretched;

    CExpress* m_wide;
    CExpress* m_narrow;
    COnOffButton_vst_kelta_keltb* m_solo;
    CExpress* m_marker;
    CLabelDisplay_vst_kelta_keltb* m_voiceLibrary;
    MixerVoiceInfo* m_voiceInfo;

    QPointer<CSimpleNotifier> m_editFlagNotifier;

private:
    // The voice a drag offers this strip; none before initialize.
    std::optional<VoiceChoice> offeredVoice(const QMimeData* data) const;
    void showDropHighlight();

    // Its outline takes the hue of this highlight element.
    CExpress* m_hueSource;
    QLabel* m_dropHighlight;
};

class MAIN_EDITOR_ADDON_EXPORT MixerPartSBar : public MixerPartBar {
    Q_OBJECT
public:
    MixerPartSBar(QWidget* parent, MixerHost* host, int x, int y);
};

class MAIN_EDITOR_ADDON_EXPORT MixerPartLBar : public MixerPartBar {
    Q_OBJECT
public:
    MixerPartLBar(QWidget* parent, MixerHost* host, int x, int y);

    void refresh() override;
    // online: the editor is online (unused); outputSelect: the part's output
    // select applies (the sends then follow it).
    void audioConnectionChanged(bool online, bool outputSelect);
    bool outputSelectApplies() const { return m_outputSelectFlag; }

public slots:
    void stretch(bool on) override;
    void updateVoiceType();
    void updateConnectType();

protected slots:
    void outputSelectChanged(int output);

protected:
    void createLayoutNotifiers() override;
    void partChanged() override { applyVisibility(outputSelectValue()); }

private:
    int outputSelectValue() const;
    // Sends and output select as the layout, the flag and output allow.
    void applyVisibility(int output);

    COnOffButton_vst_kelta_keltb* m_insertion;
    CVPopup_vst_kelta_keltb* m_outputSelect;
    QPointer<CSimpleNotifier> m_voiceTypeNotifier;
    QPointer<CSimpleNotifier> m_connectTypeNotifier;
    bool m_voiceTypeFlag = false;
    bool m_insertionConnectFlag = false;
    bool m_outputSelectFlag = true;
};

} // namespace MainEditor_vst_kelta_keltb
