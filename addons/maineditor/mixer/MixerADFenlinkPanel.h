#pragma once

// The audio-input mixer: the common strip of the multi at the top and the
// strip of the multi's audio input (part 0) below it, each headed by a
// select button ("G" and "AD", radio buttons of the panel). voiceMode
// swaps the backgrounds between their multi and voice pictures; a multi
// compare masks all but the bottom row and raises both buttons above the
// mask. MixerADFenlinkS is the small window's panel (starts narrow),
// MixerADFenlinkL the large one's (starts wide; binds only its common strip
// to the panel and hides the controls beyond the narrow background).
// Notes, the voice library and the voice compare do not concern it.
// GUI thread only.

#include "addons/maineditor/mixer/MixerHost.h"
#include "addons/maineditor/window/MainWindowPanels.h"
#include "main_editor_addon_export.h"

#include <QPointer>

#include <span>

class CExpress;
class CMixerPartSelect;
class QLabel;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

namespace MainEditor_vst_kelta_keltb {

class MixerADFenlinkBar;
class MixerADFenlinkLBar;
struct FormSpec;

class MAIN_EDITOR_ADDON_EXPORT MixerADFenlinkPanel : public MixerPanel {
    Q_OBJECT
public:
    using CSimpleNotifier = MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;

    ~MixerADFenlinkPanel() override;

    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    void refresh() override {}
    void setMultiCommon() override;
    // Part 0 only; any other part is ignored.
    void setPart(int part) override;
    void setVoicePart() override {}
    void multiCompareMode(bool on) override;
    void voiceCompareMode(bool) override {}
    void voiceLibraryOpen(int, bool) override {}
    void voiceMode(bool on) override;
    void stretch(bool stretched) override;
    void updateNoteOn(int, bool) override {}
    void noteStatusClear(int) override {}
    void setFocusSelect() override;
    void updateSelect();

    bool isStretched() const { return m_stretched; }
    bool isVoiceMode() const { return m_voiceMode; }
    MixerADFenlinkBar* strip() const { return m_strip; }
    CMixerPartSelect* commonButton() const { return m_commonButton; }
    CMixerPartSelect* partButton() const { return m_partButton; }
    QLabel* compareMask() const { return m_mask; }

public slots:
    void partSelect();
    void updateEditFlag();

protected:
    // A background's picture in multi and in voice mode.
    struct Background {
        const char* name;
        const char* multiPicture;
        const char* voicePicture;
    };
    struct Layout {
        const FormSpec& form;
        Background wideBackground;
        Background narrowBackground;
        const char* wideHighlight;
        const char* narrowHighlight;
        // The background whose hue the compare mask takes.
        const char* maskHueFrom;
        bool stretched;
        std::span<const char* const> wideOnly;
    };

    MixerADFenlinkPanel(QWidget* parent, MixerHost* host, const Layout& layout);

    virtual MixerADFenlinkBar* createStrip(int x, int y) = 0;
    // Binds the panel's own widgets (the large panel only its common strip).
    virtual void bindPanel() = 0;
    virtual void stripVoiceMode(bool) {}

    void build();
    MixerHost* host() const { return m_host; }
    J7RIMemAPI_vst_kelta_keltb* memapi() const { return m_memapi; }
    QWidget* commonStrip() const { return m_common; }

private:
    MixerHost* const m_host;
    const Layout m_layout;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    bool m_voiceMode = false;
    bool m_stretched;
    QLabel* m_mask = nullptr;
    CExpress* m_wideBackground = nullptr;
    CExpress* m_narrowBackground = nullptr;
    CExpress* m_wideHighlight = nullptr;
    CExpress* m_narrowHighlight = nullptr;
    QWidget* m_common = nullptr;
    MixerADFenlinkBar* m_strip = nullptr;
    CMixerPartSelect* m_commonButton = nullptr;
    CMixerPartSelect* m_partButton = nullptr;
    QPointer<CSimpleNotifier> m_editFlagNotifier;
};

class MAIN_EDITOR_ADDON_EXPORT MixerADFenlinkS : public MixerADFenlinkPanel {
    Q_OBJECT
public:
    MixerADFenlinkS(QWidget* parent, MixerHost* host);

protected:
    MixerADFenlinkBar* createStrip(int x, int y) override;
    void bindPanel() override;
};

class MAIN_EDITOR_ADDON_EXPORT MixerADFenlinkL : public MixerADFenlinkPanel {
    Q_OBJECT
public:
    MixerADFenlinkL(QWidget* parent, MixerHost* host);

protected:
    MixerADFenlinkBar* createStrip(int x, int y) override;
    void bindPanel() override;
    void stripVoiceMode(bool on) override;
};

} // namespace MainEditor_vst_kelta_keltb
