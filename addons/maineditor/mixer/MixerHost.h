#pragma once

// What the mixer panels and their strips ask of the main window that holds
// them: selection, the voice library, input blocking, help texts and the
// solo and voice commands. A narrow port, so the panels can be built and
// tested apart from the window (WindowMixerHost.h adapts the window).
// GUI thread only.

#include <QRect>
#include <QString>

class J7RIMemAPI_vst_kelta_keltb;
class QWidget;
class CVPopup_vst_kelta_keltb;

namespace MemAPI_vst_kelta_keltb {
class TMemProxy_vst_kelta_keltb;
}

namespace MainEditor_vst_kelta_keltb {

class MixerHost {
public:
    virtual ~MixerHost() = default;

    virtual void selectMultiCommon(bool force) = 0;
    virtual void selectMultiPart(int part, bool force, bool silent) = 0;
    virtual void selectVoicePart(bool force) = 0;
    virtual void selectADFenlink(int part, bool force) = 0;
    // Opens the voice library for the current part.
    virtual void voiceLibrary() = 0;
    // Takes input from widget and everything below it inside rect (disable
    // true) or gives it back; a null rect means the whole widget.
    virtual void disableKeyEvent(QWidget* widget, bool disable, const QRect& rect) = 0;
    // The help text of the widget whose proxy is key (null: none).
    virtual void appendInfoMessageList(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* key,
                                       const QString& text) = 0;
    // The user pressed a strip's solo button.
    virtual void soloChange(int part, bool on) = 0;
    // Fills an effect type popup with the categories of its effect.
    virtual void setEffectCategoryTypeList(CVPopup_vst_kelta_keltb* popup, J7RIMemAPI_vst_kelta_keltb* memapi,
                                           int part) = 0;
    // The id the window's own voice payloads carry; 0 without a window.
    virtual qint64 voicePayloadWindowId() const = 0;
    // A voice (bank and number) dropped on a part's strip.
    virtual void selectVoice(int part, int bank, int number) = 0;
};

} // namespace MainEditor_vst_kelta_keltb
