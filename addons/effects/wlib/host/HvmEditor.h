#pragma once

#include "addons/effects/wlib/graphics/Geometry.h"
#include "addons/effects/wlib/host/DrawnControlsAccessible.h"
#include "addons/effects/wlib/host/J7RWrapper.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

class J7RIMemAPI_vst_kelta_keltb;

namespace MemAPI_vst_kelta_keltb {
class IMemAPI;
class CSimpleNotifier_vst_kelta_keltb;
} // namespace MemAPI_vst_kelta_keltb

namespace WLib_vst_kelta_keltb {
class WEffect;
class WEvent;
class WGuiEditor;
class WJ7ROnscreenCanvasImp;
class WJ7RParameterStorage;
} // namespace WLib_vst_kelta_keltb

// The Qt widget that shows one W effect editor and binds it to sixteen
// parameters of one effect block of the instrument's model. It draws the
// W editor into its area, passes Qt input on as W events, writes the values
// the user sets through the sixteen notifiers (one undo record per slot and
// gesture) and takes the model's changes back into the effect, whose W
// editor shows them at its next idle tick (kTickPeriod). A tick with nothing
// to do (pointer away or resting, nothing held or waiting, no value unshown)
// stops the timer until input, a model change or the pointer wakes it, so
// an open editor left alone costs next to nothing.
//
// Without an instrument memory API (none yet, or another kind) the widget
// is inert: it draws, but takes no input and writes nothing. The notifiers
// are its Qt children; a subclass builds effect, storage and W editor into
// the wrapper and calls kvpInit last. GUI thread only.
class HvmEditor : public QWidget {
    Q_OBJECT
public:
    using CSimpleNotifier = MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;
    using WJ7RWrapper = WLib_vst_kelta_keltb::WJ7RWrapper;

    // The model block an editor is bound to.
    enum EAssignBlock { kInsertion = 0, kChorus = 1, kReverb = 2, kAdInsertion = 3 };

    // The period of the idle ticks while they run.
    static constexpr std::chrono::milliseconds kTickPeriod{30};

    HvmEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block);
    ~HvmEditor() override;

    // Canvas of the size, widget resized to it, the ticks, click focus.
    virtual void kvpInit(int width, int height);
    virtual void kvpTerm();
    // Keeps the memory API when it is the instrument's, else none, and
    // hands the same to the storage.
    virtual void setMemAPI(MemAPI_vst_kelta_keltb::IMemAPI* memapi);
    // Slots 0 … 15; a changed range of the bound parameter is announced to
    // the W editor.
    virtual void setParameterNotifier(int slot, CSimpleNotifier* notifier);
    // Writes a value the user set: nothing when the notifier has it already;
    // one undo record per slot and gesture.
    virtual void parameterNotifier(int slot, int value);
    // Takes a model value into the effect.
    virtual void parameterChanged(int slot, int value);
    // Shows the parameter information of the control under the mouse (or
    // under drag), or hides it.
    virtual void parameterInfoChanged(bool show);
    // Deletes the notifiers of every slot (those of a former memory API).
    void releaseParameterNotifiers();
    // Binds the sixteen slots to block/kParameter1 … 16 of the memory API
    // set: notifiers that are Qt children of the widget, each calling its
    // slot's parameterNChanged. Nothing without an instrument memory API.
    void bindParameterNotifiers(const QString& block);

    J7RIMemAPI_vst_kelta_keltb* memAPI() const { return m_memapi; }
    CSimpleNotifier* notifier(int slot) const;
    WJ7RWrapper& wrapper() { return m_wrapper; }
    WLib_vst_kelta_keltb::WEffect* effect() const;
    WLib_vst_kelta_keltb::WJ7RParameterStorage* storage() const;
    WLib_vst_kelta_keltb::WGuiEditor* guiEditor() const;
    // The drawn page; null before kvpInit.
    const QPixmap* canvasPixmap() const;

    // W dial edit mode of a knob mode, W slider edit mode of a slider mode.
    static long J7RKnobModeToKVPDialEditMode(int knobMode);
    static long J7RSliderModeToKVPSliderEditMode(int sliderMode);
    static uint64_t UndoNextTime(uint64_t time);
    // The W virtual key of a Qt key, 0 for keys without one.
    static long virtualKeyOf(int qtKey);

public slots:
    virtual void languageChange();
    void parameter1Changed(int value) { parameterChanged(0, value); }
    void parameter2Changed(int value) { parameterChanged(1, value); }
    void parameter3Changed(int value) { parameterChanged(2, value); }
    void parameter4Changed(int value) { parameterChanged(3, value); }
    void parameter5Changed(int value) { parameterChanged(4, value); }
    void parameter6Changed(int value) { parameterChanged(5, value); }
    void parameter7Changed(int value) { parameterChanged(6, value); }
    void parameter8Changed(int value) { parameterChanged(7, value); }
    void parameter9Changed(int value) { parameterChanged(8, value); }
    void parameter10Changed(int value) { parameterChanged(9, value); }
    void parameter11Changed(int value) { parameterChanged(10, value); }
    void parameter12Changed(int value) { parameterChanged(11, value); }
    void parameter13Changed(int value) { parameterChanged(12, value); }
    void parameter14Changed(int value) { parameterChanged(13, value); }
    void parameter15Changed(int value) { parameterChanged(14, value); }
    void parameter16Changed(int value) { parameterChanged(15, value); }

protected:
    // Input of every kind (buttons, moves, wheel, keys, focus lost, the
    // pointer entering and leaving) wakes the ticks before its handler runs.
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Input is taken only with an instrument memory API and a W editor.
    bool takesInput() const;
    // Stores position, buttons and modifiers; the time of a W event over them.
    void storeInput(const QPoint& position, long buttons, long modifiers);
    void storeCursorPosition();
    uint64_t now() const;
    // Groups key presses and wheel steps into one undo record by time.
    void groupUndoByTime(uint64_t time);
    void endUndoGesture();
    void repaintWhenWanted();
    // Whether a timer tick can change anything: the pointer moved inside,
    // entered or left since the last tick that ran, a button is held, an
    // undo deadline waits, or the W editor has idle work. A pointer that is
    // away or rests hovers nothing new, so such ticks skip the cursor query
    // and the idle pass.
    bool tickHasWork() const;
    // A tick without work stops the timer; every input (event), a model
    // change and the pointer's entering, moving and leaving start it again.
    void wakeTicks();
    // Hides the parameter information shown, if any.
    void hideInformation();
    // Resets the slot's parameter instead of a press: true when it did.
    bool resetOnControlClick(long buttons, long modifiers, WLib_vst_kelta_keltb::WEvent& event);
    void keyEvent(QKeyEvent* event, bool press);
    void applyEditModes();

    std::unique_ptr<WLib_vst_kelta_keltb::WJ7ROnscreenCanvasImp> m_canvas;
    bool m_mouseInside = false;
    bool m_insideAtLastTick = false; // m_mouseInside when a tick last ran
    bool m_pointerMoved = false;     // since a tick last ran
    QElapsedTimer m_clock;
    WLib_vst_kelta_keltb::WPoint m_position{0, 0};
    long m_buttons = 0;
    long m_modifiers = 0;
    uint64_t m_lastEventTime = 0;
    long m_dialEditMode = -1;
    long m_sliderEditMode = -1;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr; // not owned
    std::array<QPointer<CSimpleNotifier>, 16> m_notifiers;
    int m_informationSlot = -1;
    int m_undoSlot = -1;
    uint64_t m_undoDeadline = 0;
    int m_timer = 0;
    WJ7RWrapper m_wrapper;
    // Screen readers find the drawn controls while the widget lives.
    WLib_vst_kelta_keltb::DrawnControlsAccess m_drawnControlsAccess;
};
