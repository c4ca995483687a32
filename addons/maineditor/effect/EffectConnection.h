#pragma once

#include "main_editor_addon_export.h"
#include "widgets/frames/CBgFrame.h"

#include <QPixmap>
#include <QPoint>
#include <QString>

#include <array>

namespace MainEditor_vst_kelta_keltb {

// The routing diagram of the effect pages: on a 502 x 94 picture, a
// background and fixed overlay per variant (Type), and live items that
// follow the values the page feeds it: element or drum-key lamps and output
// arrows, the drum key's name, the insertion wiring and small knobs for
// every send, return and pan. It takes no input and never reads the model.
//
// Two pictures of the widget's size: the base (background and overlay,
// changed only by setType and setDrawBackground) and the working copy on
// which the live items are drawn, each over the base's rectangle under it;
// the working copy is what the frame shows. Every value is stored even
// where the current Type does not draw it, so that a later setType does.
// GUI thread only.
class MAIN_EDITOR_ADDON_EXPORT EffectConnection : public CBgFrame_vst_kelta_keltb {
    Q_OBJECT
public:
    enum Type { MultiCommon = 0, PartNormal = 1, PartDrum = 2, Sample = 3, ADInput = 4, FenlinkInput = 5 };
    enum Knob {
        NoKnob,
        SendChorusKnob,
        SendReverbKnob,
        ChorusToReverbKnob,
        ChorusReturnKnob,
        ReverbReturnKnob,
        ChorusPanKnob,
        ReverbPanKnob,
        DrumKeySendChorusKnob,
        DrumKeySendReverbKnob,
        InsEfSendChorusKnob,
        InsEfSendReverbKnob,
    };
    static constexpr int ElementCount = 8;
    static constexpr int NoType = -1;

    explicit EffectConnection(QWidget* parent);

    // Builds both pictures for the Type and draws its live items; a Type
    // above 5 is stored and builds nothing.
    void setType(Type type);
    int type() const { return m_type; }
    // Takes the part; redraws the vocoder wiring when it moves to or from part 0.
    void setPart(int part);

    // Drawing from the stored state without refreshing (flushDraw refreshes).
    void drawElementSw(int element);
    void drawElementOut(int element);
    void drawDrumKeySw();
    void drawDrumKeyName();
    void drawDrumKeyOut();
    void drawSendChorus();
    void drawSendReverb();
    void drawSendChorusDrum();
    void drawSendReverbDrum();
    void drawDrumKeySendChorus();
    void drawDrumKeySendReverb();
    void drawInsEfSendChorus();
    void drawInsEfSendReverb();
    void drawChorusToReverb();
    void drawChorusReturn();
    void drawReverbReturn();
    void drawChorusPan();
    void drawReverbPan();
    void drawInsertionConnect(const QPixmap& picture);
    void drawArrowInsertionConnect(const QPixmap& picture);
    // Shows the working picture; one with the pixels shown asks for no repaint.
    void flushDraw();
    void setDrawBackground(const QPixmap& picture);

    const QPixmap& workingPicture() const { return m_working; }
    // The small knob that the Type draws at the position and its name (its
    // tool tip); NoKnob and empty where there is none.
    Knob knobAt(QPoint position) const;
    QString knobNameAt(QPoint position) const;

signals:
    // The pointer came onto a small knob: the page shows the information
    // of the parameter it draws.
    void knobEntered(EffectConnection::Knob knob);

public slots:
    void setElementSw(int element, bool on);
    void setElementOut(int element, int value);
    void setElementOut1(int value) { setElementOut(0, value); }
    void setElementOut2(int value) { setElementOut(1, value); }
    void setElementOut3(int value) { setElementOut(2, value); }
    void setElementOut4(int value) { setElementOut(3, value); }
    void setElementOut5(int value) { setElementOut(4, value); }
    void setElementOut6(int value) { setElementOut(5, value); }
    void setElementOut7(int value) { setElementOut(6, value); }
    void setElementOut8(int value) { setElementOut(7, value); }
    void setDrumKeySw(bool on);
    void setDrumKeyName(const QString& name);
    void setDrumKeyOut(int value);
    void setInsertionEffectSw(bool on);
    void setEffectConnection(int value);
    void setDrumKeySendChorus(int value);
    void setDrumKeySendReverb(int value);
    void setInsEfSendChorus(int value);
    void setInsEfSendReverb(int value);
    void setSendChorus(int value);
    void setSendReverb(int value);
    void setChorusToReverb(int value);
    void setChorusPan(int value);
    void setReverbPan(int value);
    void setChorusReturn(int value);
    void setReverbReturn(int value);

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void drawOnOffPixmap(int x, int y, const QPixmap& strip, bool on);
    void drawCompositePixmap(int x, int y, const QPixmap& picture);
    void drawKnobLeft(QPoint at, int value);
    void drawKnobCenter(QPoint at, int value);
    void drawKnob(int x, int y, const QPixmap& strip, int value);
    void drawCommonKnobs();
    void drawWire(const char* picture);
    // Stores a level into slot when it lies in 0..127; draws and refreshes
    // through draw when the Type shows it.
    template <class Draw> void setLevel(int& slot, int value, bool shown, Draw draw);
    bool isType(std::initializer_list<int> types) const;

    QPixmap m_levelStrip;
    QPixmap m_panStrip;
    QPixmap m_lamp;
    std::array<std::array<QPixmap, 3>, 2> m_arrows; // [switch on][output]
    QPixmap m_base;
    QPixmap m_working;

    int m_type = NoType;
    Knob m_knobUnderPointer = NoKnob;
    int m_part = 0;
    std::array<bool, ElementCount> m_elementSw{};
    std::array<int, ElementCount> m_elementOut{};
    bool m_drumKeySw = false;
    QString m_drumKeyName;
    int m_drumKeyOut = 0;
    bool m_insertionEffectSw = false;
    int m_effectConnection = 0;
    int m_drumKeySendChorus = 0;
    int m_drumKeySendReverb = 0;
    int m_insEfSendChorus = 0;
    int m_insEfSendReverb = 0;
    int m_sendChorus = 0;
    int m_sendReverb = 0;
    int m_chorusToReverb = 0;
    int m_chorusPan = 63;
    int m_reverbPan = 63;
    int m_chorusReturn = 0;
    int m_reverbReturn = 0;
};

} // namespace MainEditor_vst_kelta_keltb
