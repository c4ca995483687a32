/*
 * Paints key colours, turns mouse and Shift gestures into notes or element switches, and shows
 * received notes. Mouse and received notes share m_pressed, which drawPressedKeys() reads, while
 * element state comes from the memory API when bound and from m_localElements otherwise. polish()
 * has to come first, because it sizes m_pressed and opens the received queue. Received notes pass
 * from m_received through a queued signal to applyReceivedNotes() and on to a rate-limited
 * repaint. setNamedAddress() creates the element notifiers whose addresses connectMemAPI()
 * observes and setPart() assigns to elements.
 */
#include "widgets/keyboards/CKeyboard.h"

#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/ParamInfoRecords.h"
#include "framework/utilities/GuiThread.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using namespace MemAPI_vst_kelta_keltb;
using namespace Widgets_vst_kelta_keltb;


// The binding gets an empty value handler because value changes arrive through the notifiers'
// valueChanged signals; process() passes it copy requests alone.
CKeyboard_vst_kelta_keltb::CKeyboard_vst_kelta_keltb(QWidget* parent, const char* name)
    : DoubleBuffered<QWidget>(parent), m_binding(*this, *this, [](const ValueUpdate&) {})
{
    m_binding.setCopyRule([this](QDataStream& stream) { writeCopyRecords(stream); });
    setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::ClickFocus);
    // One flag per key of the default drum range: key 24 is index 0 and key 96 is index 72.
    m_localElements.fill(false, ElementCount);
    m_selectTimer.setSingleShot(true);
    connect(&m_selectTimer, &QTimer::timeout, this, &CKeyboard_vst_kelta_keltb::slotSelectElement);
    m_receivedRepaintTimer.setSingleShot(true);
    // A coarse timer may end early and break the interval.
    m_receivedRepaintTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_receivedRepaintTimer, &QTimer::timeout, this, &CKeyboard_vst_kelta_keltb::repaintReceivedNotesNow);
    // Queued also on the keyboard's own thread: a received note never draws
    // inside its caller.
    connect(this, &CKeyboard_vst_kelta_keltb::emitRecieveNoteOn, this, &CKeyboard_vst_kelta_keltb::slotRecieveNoteOn,
            Qt::QueuedConnection);
    connect(this, &CKeyboard_vst_kelta_keltb::emitRecieveNoteOff, this,
            &CKeyboard_vst_kelta_keltb::slotRecieveNoteOff, Qt::QueuedConnection);
}

CKeyboard_vst_kelta_keltb::~CKeyboard_vst_kelta_keltb()
{
    m_selectTimer.stop();
    // A notifier that is already gone leaves its QPointer null, and deleting null does nothing.
    for (const QPointer<Notifier>& notifier : std::as_const(m_elementNotifiers))
        delete notifier.data();
    delete m_selectionNotifier.data();
}

void CKeyboard_vst_kelta_keltb::polish()
{
    // Notes index the list directly, so a highest note of 96 needs 97 entries. Resizing keeps the
    // keys already lit. A higher noteMax set later has no entries until the next polish, which is
    // why the users of m_pressed also check its size.
    if (m_keys.noteMax >= 0)
        m_pressed.resize(m_keys.noteMax + 1, false);
    m_keys.firstWhite = KeyGeometry::firstWhiteOf(m_keys.noteMin, m_keys.noteMax);
    // The alpha is written into the stored colour here, so a colour set afterwards keeps its own
    // alpha until the next polish.
    m_elementOnKeyColor.setAlpha(m_elementOnKeyColorAlpha);
    m_disableKeyColor.setAlpha(m_disableKeyColorAlpha);
    m_received.open();
}

void CKeyboard_vst_kelta_keltb::reDraw()
{
    setDoubleBufferUpdate(true);
    update();
}

void CKeyboard_vst_kelta_keltb::setDrumMode(bool on)
{
    m_drumMode = on;
    reDraw();
}

bool CKeyboard_vst_kelta_keltb::isPressed(int note) const
{
    return note >= 0 && note < m_pressed.size() && m_pressed[note];
}

int CKeyboard_vst_kelta_keltb::limitElement(int note) const
{
    // std::clamp requires its upper bound not to lie below the lower one. With a minimum of 40 and
    // a maximum of 30, the inner max makes both bounds 40 and the result is 40.
    return std::clamp(note, m_drumKeyMin, std::max(m_drumKeyMin, m_drumKeyMax));
}

// --- drawing ---------------------------------------------------------------

void CKeyboard_vst_kelta_keltb::drawKey(int note, const QColor& colour, QPainter& painter) const
{
    QRect upper;
    QRect lower;
    if (!m_keys.keyRectangles(note, upper, lower))
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // A black key has just its upper rectangle, inset by one pixel on each side. A white key goes
    // on to fill the part between its neighbours and the wider part below.
    if (KeyGeometry::isBlackKey(note % 12)) {
        painter.drawRect(upper.adjusted(1, 1, -1, -1));
        return;
    }
    painter.drawRect(upper.adjusted(1, 1, -1, 0));
    painter.drawRect(lower.adjusted(1, 0, -1, 0));
    // Both corners share one y, so this is a single row of pixels closing the key at the bottom.
    // It is drawn narrower than the key: a lower part from x 10 to 20 gets a row from 12 to 18.
    painter.drawRect(QRect(QPoint(lower.left() + 2, m_keys.white.height()),
                           QPoint(lower.right() - 2, m_keys.white.height())));
}

void CKeyboard_vst_kelta_keltb::drawPressedKeys(QPainter& painter) const
{
    for (int note = m_keys.noteMin; note <= m_keys.noteMax; ++note) {
        if (isPressed(note))
            drawKey(note, m_pushKeyColor, painter);
    }
}

void CKeyboard_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    // The layers are painted in order, later ones over earlier ones: element tint, grey for keys
    // outside the range, the selected key, then the lit keys. Changing the order would let the
    // tint cover the selection mark.
    if (m_drumMode) {
        for (int key = m_drumKeyMin; key <= m_drumKeyMax; ++key) {
            const Notifier* notifier = elementNotifier(key - m_drumKeyMin);
            if (notifier != nullptr && notifier->getValue() != 0)
                drawKey(key, m_elementOnKeyColor, painter);
        }
        for (int note = m_keys.noteMin; note <= m_keys.noteMax; ++note) {
            if (!checkElementRange(note))
                drawKey(note, m_disableKeyColor, painter);
        }
        const int selected = getSelectElementValue();
        if (selected != KeyGeometry::NoKey)
            drawKey(selected,
                    getElementOnOffStateValue(selected) == 1 ? m_elementSelectOnKeyColor : m_elementSelectKeyColor,
                    painter);
    }
    drawPressedKeys(painter);
}

// --- notes played with the mouse ----------------------------------------------

void CKeyboard_vst_kelta_keltb::setMouseNote(int note, const QPoint& position, bool force)
{
    // Moves pass force as false, so staying on one key does not strike it again; a press passes
    // true and restarts the note.
    if (note == m_soundingNote && !force)
        return;
    // The old note ends before the new one starts, so a drag over several keys sounds one key at a
    // time. Both velocities come from the same pointer position.
    if (checkNoteRange(m_soundingNote)) {
        const int released = m_soundingNote;
        emit keyOff(released, calculationVelocity(position));
        if (released < m_pressed.size())
            m_pressed[released] = false;
        m_soundingNote = KeyGeometry::NoKey;
        reDraw();
    }
    if (checkNoteRange(note)) {
        emit keyOn(note, calculationVelocity(position));
        if (note < m_pressed.size())
            m_pressed[note] = true;
        m_soundingNote = note;
        reDraw();
    }
}

void CKeyboard_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = pointerPoint(event->position().toPoint());
    m_lastMousePosition = point;
    const int key = getKeyFromPos(point);
    if (!checkNoteRange(key))
        return;
    m_shiftDrag = event->modifiers().testFlag(Qt::ShiftModifier) && shiftPaints();
    if (m_shiftDrag) {
        m_dragAnchor = point;
        // The state is chosen once, from the clicked key, and kept for the whole drag, so crossing
        // a mix of keys sets them all alike instead of flipping each one. Returning here keeps a
        // Shift click silent and leaves the selection alone.
        m_paintState = getElementOnOffStateValue(limitElement(key)) == 0;
        setElementOnOffStateValue(key, m_paintState ? 1 : 0);
        return;
    }
    if (m_drumMode)
        setMouseElement(key);
    setMouseNote(key, point, true);
}

void CKeyboard_vst_kelta_keltb::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = pointerPoint(event->position().toPoint());
    m_lastMousePosition = point;
    const int key = getKeyFromPosCalcWidthArea(point);
    if (event->modifiers().testFlag(Qt::ShiftModifier) && shiftPaints())
        m_shiftDrag = true;
    if (m_shiftDrag && shiftPaints()) {
        // Shift came down while a note was sounding: the note ends and painting begins at this
        // point, so the keys played before it are not switched. The state is chosen afresh from
        // the key here.
        if (m_soundingNote != KeyGeometry::NoKey) {
            setMouseNote(KeyGeometry::NoKey, point, false);
            m_dragAnchor = point;
            m_paintState = getElementOnOffStateValue(limitElement(key)) == 0;
        }
        interpolation(m_dragAnchor, point);
        m_dragAnchor = point;
        // Right after such a start the segment has no length and interpolation() writes nothing,
        // so this line is what switches the first key.
        if (checkNoteRange(key))
            setElementOnOffStateValue(key, m_paintState ? 1 : 0);
        return;
    }
    const int exact = getKeyFromPos(point);
    if (checkNoteRange(exact)) {
        if (m_drumMode)
            setMouseElement(exact);
        setMouseNote(exact, point, false);
    } else {
        setMouseNote(KeyGeometry::NoKey, point, false);
    }
}

void CKeyboard_vst_kelta_keltb::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = pointerPoint(event->position().toPoint());
    m_lastMousePosition = point;
    if (m_shiftDrag && shiftPaints())
        m_dragAnchor = QPoint(0, 0);
    else
        setMouseNote(KeyGeometry::NoKey, point, false);
}

void CKeyboard_vst_kelta_keltb::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift && shiftPaints()) {
        // A key event carries no pointer position, so the last one seen by the mouse handlers
        // becomes the start of the stroke. It already includes the pointerPoint() offset.
        m_dragAnchor = m_lastMousePosition;
        m_shiftDrag = true;
        event->accept();
        return;
    }
    // Ignoring the event lets Qt offer the key to the parent widget.
    event->ignore();
}

void CKeyboard_vst_kelta_keltb::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift && shiftPaints()) {
        m_shiftDrag = false;
        event->accept();
        return;
    }
    event->ignore();
}

void CKeyboard_vst_kelta_keltb::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (m_drumMode)
        showInformation();
}

void CKeyboard_vst_kelta_keltb::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (m_drumMode)
        hideInformation();
}

void CKeyboard_vst_kelta_keltb::interpolation(const QPoint& from, const QPoint& to)
{
    int previous = KeyGeometry::NoKey;
    const auto paintAt = [&](const QPoint& point) {
        const int key = getKeyFromPosCalcWidthArea(point);
        // Neighbouring pixels mostly fall on the same key; remembering the previous one saves a
        // parameter write for each of them.
        if (key != KeyGeometry::NoKey && key != previous)
            setElementOnOffStateValue(key, m_paintState ? 1 : 0);
        previous = key;
    };
    if (from.x() != to.x()) {
        // Ordering the ends by x lets the loop count upwards in either drag direction. From (10,
        // 4) to (14, 12) it visits x 10 to 13 with y 4, 6, 8 and 10.
        const QPoint& a = from.x() < to.x() ? from : to;
        const QPoint& b = from.x() < to.x() ? to : from;
        for (int x = a.x(); x < b.x(); ++x)
            paintAt(QPoint(x, a.y() + (x - a.x()) * (b.y() - a.y()) / (b.x() - a.x())));
        return;
    }
    // A vertical segment is walked by y, since the slope above would divide by zero.
    for (int y = std::min(from.y(), to.y()); y < std::max(from.y(), to.y()); ++y)
        paintAt(QPoint(from.x(), y));
}

// --- drum elements ---------------------------------------------------------------

CKeyboard_vst_kelta_keltb::Notifier* CKeyboard_vst_kelta_keltb::elementNotifier(int index) const
{
    return index >= 0 && index < m_elementNotifiers.size() ? m_elementNotifiers[index].data() : nullptr;
}

void CKeyboard_vst_kelta_keltb::writeParameter(const Notifier& notifier, int value)
{
    // m_silent is a counter, so a nested write keeps it raised until the outermost one has
    // finished.
    ++m_silent;
    m_memapi->MAPI_setIndParam(notifier.element, notifier.param, notifier.channel, value,
                               m_memapi->MAPI_dirtyAllFlags(), IMemAPI::kPostDefault);
    --m_silent;
}

// Callers that toggle compare the result with 0, so the -1 for a key without state makes them
// choose off.
int CKeyboard_vst_kelta_keltb::getElementOnOffStateValue(int key) const
{
    if (!checkElementRange(key))
        return -1;
    const int index = key - m_drumKeyMin;
    if (isBound()) {
        const Notifier* notifier = elementNotifier(index);
        if (notifier == nullptr)
            return -1;
        return m_memapi->MAPI_getIndParam(notifier->element, notifier->param, notifier->channel, false, nullptr);
    }
    if (index >= m_localElements.size())
        return -1;
    return m_localElements[index] ? 1 : 0;
}

void CKeyboard_vst_kelta_keltb::setElementOnOffStateValue(int key, int state)
{
    if (!checkElementRange(key))
        return;
    const int index = key - m_drumKeyMin;
    // The bound branch neither redraws nor emits; valueChange() does both when a notifier reports
    // a change.
    if (isBound()) {
        if (const Notifier* notifier = elementNotifier(index))
            writeParameter(*notifier, state);
        return;
    }
    // An unchanged flag ends here, so dragging over keys already in the paint state causes no
    // redraw and no signal.
    if (index >= m_localElements.size() || m_localElements[index] == (state != 0))
        return;
    m_localElements[index] = state != 0;
    reDraw();
    emit elementOnOffChanged();
}

void CKeyboard_vst_kelta_keltb::allOnOff(bool on)
{
    // Keys are switched one by one, so an unbound keyboard emits elementOnOffChanged() for each
    // flag that really changes.
    for (int key = m_drumKeyMin; key <= m_drumKeyMax; ++key)
        setElementOnOffStateValue(key, on ? 1 : 0);
}

int CKeyboard_vst_kelta_keltb::getSelectElementValue() const
{
    if (!isBound() || m_selectionNotifier == nullptr)
        return KeyGeometry::NoKey;
    const Notifier& notifier = *m_selectionNotifier;
    // The parameter holds an element index, not a note: with a drum minimum of 24, a value of 5
    // means key 29. setSelectElementValue() subtracts the same offset.
    return m_memapi->MAPI_getIndParam(notifier.element, notifier.param, notifier.channel, false, nullptr) +
           m_drumKeyMin;
}

void CKeyboard_vst_kelta_keltb::setSelectElementValue(int key)
{
    if (isBound() && m_selectionNotifier != nullptr && checkElementRange(key))
        writeParameter(*m_selectionNotifier, key - m_drumKeyMin);
}

void CKeyboard_vst_kelta_keltb::setMouseElement(int key)
{
    if (!checkElementRange(key))
        return;
    setSelectElementValue(key);
    reDraw();
}

void CKeyboard_vst_kelta_keltb::valueChange()
{
    reDraw();
    emit elementOnOffChanged();
}

// --- received notes ----------------------------------------------------------------

void CKeyboard_vst_kelta_keltb::receiveNoteOn(int, int note, int)
{
    // push() tells whether a request has to be sent, so a burst of notes can share one queued call
    // that collects them all.
    if (m_received.push(note, ReceivedNotes::NoteOn))
        emit emitRecieveNoteOn();
}

void CKeyboard_vst_kelta_keltb::receiveNoteOff(int, int note, int)
{
    if (m_received.push(note, ReceivedNotes::NoteOff))
        emit emitRecieveNoteOff();
}

void CKeyboard_vst_kelta_keltb::applyReceivedNotes(ReceivedNotes::Direction direction)
{
    const ReceivedNotes::Batch batch = m_received.take(direction);
    bool changed = false;
    for (int note = 0; note < ReceivedNotes::NoteCount; ++note) {
        // The batch keeps the latest state per note. Notes it did not touch, notes not shown and
        // notes already in that state are skipped, so a batch without visible effect asks for no
        // repaint.
        const signed char state = batch.latest[static_cast<std::size_t>(note)];
        if (state == ReceivedNotes::Untouched || !checkNoteRange(note) || note >= m_pressed.size() ||
            m_pressed[note] == (state != 0))
            continue;
        m_pressed[note] = state != 0;
        changed = true;
    }
    if (batch.lastNoteOn != KeyGeometry::NoKey) {
        m_lastReceivedNote = batch.lastNoteOn;
        // Each new batch with a note-on restarts the 100 ms, so during a fast run the selection
        // waits and then goes to the last note.
        if (m_drumMode)
            m_selectTimer.start(100);
    }
    if (changed)
        repaintReceivedNotes();
}

void CKeyboard_vst_kelta_keltb::repaintReceivedNotes()
{
    // A waiting repaint shows this change too.
    if (m_receivedRepaintTimer.isActive())
        return;
    // Without an earlier repaint the interval counts as over and the change shows at once. A
    // change 120 ms after a repaint starts the timer with the remaining 380 ms.
    const qint64 since = m_lastReceivedRepaint.isValid() ? m_lastReceivedRepaint.elapsed() : ReceivedRepaintIntervalMs;
    if (since >= ReceivedRepaintIntervalMs)
        repaintReceivedNotesNow();
    else
        m_receivedRepaintTimer.start(int(ReceivedRepaintIntervalMs - since));
}

void CKeyboard_vst_kelta_keltb::repaintReceivedNotesNow()
{
    // The interval is measured from here for direct and delayed repaints alike.
    m_lastReceivedRepaint.start();
    reDraw();
}

void CKeyboard_vst_kelta_keltb::slotRecieveNoteOn()
{
    applyReceivedNotes(ReceivedNotes::NoteOn);
}

void CKeyboard_vst_kelta_keltb::slotRecieveNoteOff()
{
    applyReceivedNotes(ReceivedNotes::NoteOff);
}

void CKeyboard_vst_kelta_keltb::slotSelectElement()
{
    // The last note may lie outside the drum range; the selection then stays as it was.
    if (checkElementRange(m_lastReceivedNote))
        setSelectElementValue(m_lastReceivedNote);
}

void CKeyboard_vst_kelta_keltb::allNoteOff()
{
    // The queue is emptied first, otherwise a waiting batch could light keys again after the loop.
    // m_soundingNote is left alone, so letting go of the mouse still sends that note's keyOff.
    m_received.discard();
    for (int note = std::max(0, m_keys.noteMin); note <= m_keys.noteMax && note < m_pressed.size(); ++note)
        m_pressed[note] = false;
    reDraw();
}

// --- binding -------------------------------------------------------------------------

void CKeyboard_vst_kelta_keltb::setNamedAddress(const QString& address)
{
    // The earlier notifiers go: left alive they would stay bound and
    // registered, and repaint the keyboard for addresses it no longer shows.
    for (const QPointer<Notifier>& notifier : std::as_const(m_elementNotifiers))
        delete notifier.data();
    m_elementNotifiers.clear();
    if (address.isEmpty())
        return;
    // The notifiers all get the same address; their position in the list tells them apart, and
    // setPart() uses it as the element number.
    for (int i = 0; i < ElementCount; ++i) {
        auto* notifier = new Notifier(this, nullptr);
        connect(notifier, &Notifier::valueChanged, this, &CKeyboard_vst_kelta_keltb::valueChange);
        notifier->setNamedAddress(address);
        m_elementNotifiers.append(notifier);
    }
    TMemProxy::setNamedAddress(address);
}

void CKeyboard_vst_kelta_keltb::setElementNamedAddress(const QString& address)
{
    if (address.isEmpty())
        return;
    // The old notifier goes before its replacement is made, so a single one reports selection
    // changes.
    delete m_selectionNotifier.data();
    auto* notifier = new Notifier(this, nullptr);
    connect(notifier, &Notifier::valueChanged, this, &CKeyboard_vst_kelta_keltb::elementSelectChange);
    notifier->setNamedAddress(address);
    m_selectionNotifier = notifier;
    m_elementNamedAddress = address;
}

void CKeyboard_vst_kelta_keltb::setPart(int part)
{
    auto* instrument = J7RIMemAPI_vst_kelta_keltb::of(m_memapi);
    if (instrument == nullptr || !m_bound)
        return;
    for (int i = 0; i < m_elementNotifiers.size(); ++i) {
        // A notifier that is gone is passed over without shifting the others, as i remains the
        // element number.
        if (Notifier* notifier = m_elementNotifiers[i])
            instrument->MAPI_assignServerPartElement(notifier, part, i);
    }
}

void CKeyboard_vst_kelta_keltb::connectMemAPI()
{
    if (!memAPIReady() || !isBound())
        return;
    // The keyboard observes the notifiers' addresses itself, which lets copy requests for them
    // reach process().
    for (const QPointer<Notifier>& notifier : std::as_const(m_elementNotifiers)) {
        if (notifier != nullptr)
            m_memapi->MAPI_registerObserver(this, notifier->observerIdOfAddress(), nullptr);
    }
    if (m_selectionNotifier != nullptr)
        m_memapi->MAPI_registerObserver(this, m_selectionNotifier->observerIdOfAddress(), nullptr);
}

void CKeyboard_vst_kelta_keltb::disconnectMemAPI()
{
    if (!memAPIReady() || !isBound())
        return;
    // The ids are taken from the notifiers again, so this undoes connectMemAPI() for those that
    // still exist with the same address.
    for (const QPointer<Notifier>& notifier : std::as_const(m_elementNotifiers)) {
        if (notifier != nullptr)
            m_memapi->MAPI_unregisterObserver(this, notifier->observerIdOfAddress());
    }
    if (m_selectionNotifier != nullptr)
        m_memapi->MAPI_unregisterObserver(this, m_selectionNotifier->observerIdOfAddress());
}

void CKeyboard_vst_kelta_keltb::process(const quint8* data, int operation, quint32 extra)
{
    // Operations other than copy stop here, as do copies outside drum mode, where the elements are
    // not shown.
    if (!memAPIReady() || !isBound() || !m_drumMode || !NS_Utilities_vst_kelta_keltb::mainThreadRunning() ||
        operation != kProcessCopy || data == nullptr)
        return;
    m_binding.process(data, operation, extra);
}

void CKeyboard_vst_kelta_keltb::writeCopyRecords(QDataStream& stream)
{
    // Records follow element order and hold the values read from the memory API at the time of the
    // copy.
    for (const QPointer<Notifier>& notifier : std::as_const(m_elementNotifiers)) {
        if (notifier == nullptr)
            continue;
        TParamInfoWriter(*notifier,
                         m_memapi->MAPI_getIndParam(notifier->element, notifier->param, notifier->channel, false,
                                                    nullptr),
                         &stream, -1);
    }
}
