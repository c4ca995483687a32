#pragma once

#include "widgets/binding/DoubleBuffered.h"
#include "widgets/binding/ParameterBinding.h"
#include "widgets/keyboards/KeyGeometry.h"
#include "widgets/keyboards/ReceivedNotes.h"
#include "widgets_export.h"

#include "framework/memapi/TMemProxy.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWidget>

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

// A piano keyboard that colours keys over a picture its parent draws (the
// widget is transparent elsewhere). It lights the notes the user plays with
// the mouse (left button; keyOn and keyOff carry a velocity taken from the
// height of the press, the owner sends them) and the notes the instrument
// sends (receiveNoteOn and receiveNoteOff). In drum mode every key of the
// drum range is one element of a drum voice: keys whose element is on are
// tinted, the selected element's key marked, keys outside the range greyed;
// a click selects the key's element, and Shift with a click or drag switches
// elements on or off. Bound (73 notifiers on the element switch, one on the
// selected element), element states live in the memory API; unbound, in 73
// local flags that elementOnOffChanged() reports.
//
// Threads: receiveNoteOn and receiveNoteOff may be called on any thread (the note callbacks run on the receive
// thread); they only queue the note and, when no request is pending in that
// direction, emit emitRecieveNoteOn() / emitRecieveNoteOff(), which reach
// the keyboard queued on its own thread. The lit keys are changed there
// only, and what received notes change is painted at most once every
// ReceivedRepaintIntervalMs: a change within the interval after such a
// repaint waits for its end, so the last state is always painted. Notes
// that arrive before the first polish are dropped. Everything else is GUI
// thread only.
#ifdef Q_MOC_RUN
class CKeyboard : public QWidget, public TMemProxy
#else
class WIDGETS_EXPORT CKeyboard_vst_kelta_keltb : public Widgets_vst_kelta_keltb::DoubleBuffered<QWidget>,
                                                 public MemAPI_vst_kelta_keltb::TMemProxy
#endif
{
    Q_OBJECT
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)
    Q_PROPERTY(QString elementNamedAddress READ elementNamedAddress WRITE setElementNamedAddress)
    Q_PROPERTY(int noteNumMin READ noteNumMin WRITE setNoteNumMin)
    Q_PROPERTY(int noteNumMax READ noteNumMax WRITE setNoteNumMax)
    Q_PROPERTY(int velocityMin READ velocityMin WRITE setVelocityMin)
    Q_PROPERTY(int velocityMax READ velocityMax WRITE setVelocityMax)
    Q_PROPERTY(int octaveWidth READ octaveWidth WRITE setOctaveWidth)
    Q_PROPERTY(QSize whiteKeySize READ whiteKeySize WRITE setWhiteKeySize)
    Q_PROPERTY(QSize blackKeySize READ blackKeySize WRITE setBlackKeySize)
    Q_PROPERTY(QColor pushKeyColor READ pushKeyColor WRITE setPushKeyColor)
    Q_PROPERTY(QColor elementSelectKeyColor READ elementSelectKeyColor WRITE setElementSelectKeyColor)
    Q_PROPERTY(QColor elementOnKeyColor READ elementOnKeyColor WRITE setElementOnKeyColor)
    Q_PROPERTY(int elementOnKeyColorAlpha READ elementOnKeyColorAlpha WRITE setElementOnKeyColorAlpha)
    Q_PROPERTY(QColor disableKeyColor READ disableKeyColor WRITE setDisableKeyColor)
    Q_PROPERTY(int disableKeyColorAlpha READ disableKeyColorAlpha WRITE setDisableKeyColorAlpha)
    Q_PROPERTY(int drumKeyMin READ drumKeyMin WRITE setDrumKeyMin)
    Q_PROPERTY(int drumKeyMax READ drumKeyMax WRITE setDrumKeyMax)

public:
    using Notifier = MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;
    using KeyGeometry = Widgets_vst_kelta_keltb::KeyGeometry;
    static constexpr int ElementCount = 73;

    static constexpr int ReceivedRepaintIntervalMs = 500;

    explicit CKeyboard_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);
    ~CKeyboard_vst_kelta_keltb() override;

    // Writing a property only stores it: geometry and alphas take effect at
    // the next polish and drawing.
    int noteNumMin() const { return m_keys.noteMin; }
    void setNoteNumMin(int note) { m_keys.noteMin = note; }
    int noteNumMax() const { return m_keys.noteMax; }
    void setNoteNumMax(int note) { m_keys.noteMax = note; }
    int velocityMin() const { return m_velocityMin; }
    void setVelocityMin(int velocity) { m_velocityMin = velocity; }
    int velocityMax() const { return m_velocityMax; }
    void setVelocityMax(int velocity) { m_velocityMax = velocity; }
    int octaveWidth() const { return m_keys.octaveWidth; }
    void setOctaveWidth(int width) { m_keys.octaveWidth = width; }
    QSize whiteKeySize() const { return m_keys.white; }
    void setWhiteKeySize(const QSize& size) { m_keys.white = size; }
    QSize blackKeySize() const { return m_keys.black; }
    void setBlackKeySize(const QSize& size) { m_keys.black = size; }
    QColor pushKeyColor() const { return m_pushKeyColor; }
    void setPushKeyColor(const QColor& colour) { m_pushKeyColor = colour; }
    QColor elementSelectKeyColor() const { return m_elementSelectKeyColor; }
    void setElementSelectKeyColor(const QColor& colour) { m_elementSelectKeyColor = colour; }
    QColor elementSelectOnKeyColor() const { return m_elementSelectOnKeyColor; }
    void setElementSelectOnKeyColor(const QColor& colour) { m_elementSelectOnKeyColor = colour; }
    QColor elementOnKeyColor() const { return m_elementOnKeyColor; }
    void setElementOnKeyColor(const QColor& colour) { m_elementOnKeyColor = colour; }
    int elementOnKeyColorAlpha() const { return m_elementOnKeyColorAlpha; }
    void setElementOnKeyColorAlpha(int alpha) { m_elementOnKeyColorAlpha = alpha; }
    QColor disableKeyColor() const { return m_disableKeyColor; }
    void setDisableKeyColor(const QColor& colour) { m_disableKeyColor = colour; }
    int disableKeyColorAlpha() const { return m_disableKeyColorAlpha; }
    void setDisableKeyColorAlpha(int alpha) { m_disableKeyColorAlpha = alpha; }
    int drumKeyMin() const { return m_drumKeyMin; }
    void setDrumKeyMin(int note) { m_drumKeyMin = note; }
    int drumKeyMax() const { return m_drumKeyMax; }
    void setDrumKeyMax(int note) { m_drumKeyMax = note; }
    QString elementNamedAddress() const { return m_elementNamedAddress; }

    void setDrumMode(bool on);
    bool drumMode() const { return m_drumMode; }
    // While comparing, Shift paints nothing.
    void setCompareMode(bool on) { m_compareMode = on; }
    // A new selection notifier bound to address; an empty one does nothing.
    void setElementNamedAddress(const QString& address);
    // Binds element notifier i to element i of the part, on the instrument's
    // memory API with the keyboard assigned; nothing otherwise.
    void setPart(int part);
    void setElementOnOff(int index, bool on) { setElementOnOffStateValue(index + m_drumKeyMin, on ? 1 : 0); }
    QList<bool> elementOnOffList() const { return m_localElements; }

    // The selected element's key, or -1 unbound or without a selection notifier.
    int getSelectElementValue() const;
    // 1 or 0; -1 outside the drum range or without a notifier for the key.
    int getElementOnOffStateValue(int key) const;
    void setElementOnOffStateValue(int key, int state);
    // Selects the element of a key in the drum range (bound), and redraws.
    void setMouseElement(int key);
    void setSelectElementValue(int key);
    // Releases the sounding note and sounds note (-1: none), unless it is
    // already sounding and force is false.
    void setMouseNote(int note, const QPoint& position, bool force);
    bool isPressed(int note) const;
    // The geometry as of the last polish.
    const KeyGeometry& keys() const { return m_keys; }
    bool getKeyRectangles(int note, QRect& upper, QRect& lower) const { return m_keys.keyRectangles(note, upper, lower); }
    int getKeyFromPos(const QPoint& point) const { return m_keys.keyAt(point); }
    int getKeyFromPosCalcWidthArea(const QPoint& point) const { return m_keys.keyOfColumn(point); }
    int calculationVelocity(const QPoint& point) const { return m_keys.velocityAt(point, m_velocityMin, m_velocityMax); }
    // Writes the paint state to every key the segment crosses, the end excluded.
    void interpolation(const QPoint& from, const QPoint& to);
    void drawKey(int note, const QColor& colour, QPainter& painter) const;
    bool checkNoteRange(int note) const { return m_keys.inRange(note); }
    bool checkElementRange(int note) const { return m_drumKeyMin <= note && note <= m_drumKeyMax; }
    int limitElement(int note) const;
    // -1 outside the shown notes; negative below the drum range.
    int convertNoteToElement(int note) const { return checkNoteRange(note) ? note - m_drumKeyMin : -1; }
    void reDraw();

    void connectMemAPI() override;
    void disconnectMemAPI() override;
    void polish() override;
    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    void setNamedAddress(const QString& address) override;
    void setUndoEnable(bool enable) override { MemAPI_vst_kelta_keltb::TMemProxy::setUndoEnable(enable); }
    void setNumDefaultKind(int kind) override { MemAPI_vst_kelta_keltb::TMemProxy::setNumDefaultKind(kind); }
    void process(const quint8* data, int operation, quint32 extra) override;
    // Any thread; channel and velocity are not used.
    void receiveNoteOn(int channel, int note, int velocity);
    void receiveNoteOff(int channel, int note, int velocity);
    // Clears every lit key, the mouse's included, without keyOff; drops the
    // received notes not shown yet.
    void allNoteOff();
    void valueChange();
    void elementSelectChange() { reDraw(); }
    void allOnOff(bool on);
    void forceUpdateRecalc() { reDraw(); }
    void slotRecieveNoteOn();
    void slotRecieveNoteOff();

signals:
    void keyOn(int key, int velocity);
    void keyOff(int key, int velocity);
    void elementOnOffChanged();
    void emitRecieveNoteOn();
    void emitRecieveNoteOff();

protected slots:
    void slotSelectElement();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

    // The position the keyboard works with: the event's, offset.
    static QPoint pointerPoint(const QPoint& position) { return position + QPoint(-1, -3); }
    bool shiftPaints() const { return m_drumMode && !m_compareMode; }
    // Draws the lit keys (the last layer of every keyboard's face).
    void drawPressedKeys(QPainter& painter) const;

    QPoint m_dragAnchor;
    bool m_paintState = false;

private:
    bool isBound() const { return m_memapi != nullptr && m_bound; }
    Notifier* elementNotifier(int index) const;
    void writeParameter(const Notifier& notifier, int value);
    void applyReceivedNotes(Widgets_vst_kelta_keltb::ReceivedNotes::Direction direction);
    // Repaints for received notes now, or at the end of the interval after the last such repaint.
    void repaintReceivedNotes();
    void repaintReceivedNotesNow();
    void writeCopyRecords(QDataStream& stream);

    KeyGeometry m_keys;
    int m_velocityMin = 0;
    int m_velocityMax = 127;
    int m_soundingNote = KeyGeometry::NoKey;
    QList<bool> m_pressed;
    QColor m_pushKeyColor{0, 0, 0};
    bool m_drumMode = false;
    QColor m_elementSelectKeyColor{0, 0, 0};
    QColor m_elementSelectOnKeyColor{0, 0, 0};
    QColor m_elementOnKeyColor{0, 0, 0};
    QColor m_disableKeyColor{0, 0, 0};
    QList<QPointer<Notifier>> m_elementNotifiers;
    QString m_elementNamedAddress;
    QPointer<Notifier> m_selectionNotifier;
    bool m_shiftDrag = false;
    QPoint m_lastMousePosition;
    int m_disableKeyColorAlpha = 255;
    int m_elementOnKeyColorAlpha = 255;
    QList<bool> m_localElements;
    int m_drumKeyMin = 24;
    int m_drumKeyMax = 96;
    int m_lastReceivedNote = KeyGeometry::NoKey;
    bool m_compareMode = false;
    QTimer m_selectTimer;
    Widgets_vst_kelta_keltb::ReceivedNotes m_received;
    QElapsedTimer m_lastReceivedRepaint;
    QTimer m_receivedRepaintTimer;
    Widgets_vst_kelta_keltb::ParameterBinding m_binding;
};
using CKeyboard = CKeyboard_vst_kelta_keltb;
