/*
 * Turns Qt mouse, wheel, key, focus and timer events into calls on one W editor and copies the
 * picture it draws into the widget. The input handlers first store position, buttons, modifiers
 * and time in members, then build a WEvent on the stack over them, call the W editor and schedule
 * a repaint if it wants one. User values leave through parameterNotifier, model values come in
 * through parameterChanged. The undo slot and deadline are shared by the write path, the handlers
 * and the ticks, so the order of calls around them decides which writes fall into one undo record.
 */
#include "addons/effects/wlib/host/HvmEditor.h"

#include "addons/effects/wlib/facade/Effect.h"
#include "addons/effects/wlib/graphics/Canvas.h"
#include "addons/effects/wlib/graphics/Event.h"
#include "addons/effects/wlib/gui/GuiEditor.h"
#include "addons/effects/wlib/gui/Pane.h"
#include "addons/effects/wlib/host/J7RParameterStorage.h"
#include "addons/effects/wlib/qt/QtCanvasImp.h"
#include "addons/effects/wlib/qt/QtEventImp.h"

#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/CSimpleNotifier.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <iterator>

using namespace WLib_vst_kelta_keltb;

namespace {

// Buttons other than these three are dropped, so a side button alone gives 0.
long wButtons(Qt::MouseButtons buttons)
{
    long result = 0;
    if (buttons & Qt::LeftButton)
        result |= kKVP_LeftButton;
    if (buttons & Qt::MiddleButton)
        result |= kKVP_MiddleButton;
    if (buttons & Qt::RightButton)
        result |= kKVP_RightButton;
    return result;
}

// Qt's Shift, Control, Alt and Meta flags are the adjacent bits 25 to 28, and the shift brings
// them down to bits 0 to 3; the keypad flag above them is masked off. Shift with Control is
// 0x06000000, which gives 3. This holds only while the W modifier bits keep the same order.
long wModifiers(Qt::KeyboardModifiers modifiers)
{
    return long((modifiers.toInt() >> 25) & 0xF);
}

// Qt keys and their W virtual keys.
struct KeyRow {
    int qtKey;
    long virtualKey;
};
// Searched from the top by virtualKeyOf, after digits and function keys have been handled by
// arithmetic. Return and the keypad's Enter are different keys in Qt and keep separate rows.
constexpr KeyRow kKeyRows[] = {
    {Qt::Key_Backspace, kKVP_KeyBackspace}, {Qt::Key_Clear, kKVP_KeyClear},   {Qt::Key_Delete, kKVP_KeyDelete},
    {Qt::Key_End, kKVP_KeyEnd},             {Qt::Key_Enter, kKVP_KeyEnter},   {Qt::Key_Escape, kKVP_KeyEscape},
    {Qt::Key_Help, kKVP_KeyHelp},           {Qt::Key_Home, kKVP_KeyHome},     {Qt::Key_Insert, kKVP_KeyInsert},
    {Qt::Key_PageDown, kKVP_KeyPageDown},   {Qt::Key_PageUp, kKVP_KeyPageUp}, {Qt::Key_Return, kKVP_KeyReturn},
    {Qt::Key_Space, kKVP_KeySpace},         {Qt::Key_Tab, kKVP_KeyTab},       {Qt::Key_Left, kKVP_KeyLeft},
    {Qt::Key_Up, kKVP_KeyUp},               {Qt::Key_Right, kKVP_KeyRight},   {Qt::Key_Down, kKVP_KeyDown},
    {Qt::Key_Equal, kKVP_KeyEquals},        {Qt::Key_Plus, kKVP_KeyPlus},     {Qt::Key_Minus, kKVP_KeyMinus},
    {Qt::Key_Asterisk, kKVP_KeyMultiply},   {Qt::Key_Slash, kKVP_KeyDivide},  {Qt::Key_Period, kKVP_KeyPoint},
    {Qt::Key_Comma, kKVP_KeyComma},
};

// The input that can give a resting tick work.
constexpr QEvent::Type kWakingEvents[] = {
    QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseMove,
    QEvent::Wheel,            QEvent::KeyPress,           QEvent::KeyRelease,          QEvent::FocusOut,
    QEvent::Enter,            QEvent::Leave,
};

} // namespace

HvmEditor::HvmEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock)
    : QWidget(parent, flags), m_wrapper(this)
{
    setObjectName(name != nullptr && *name != '\0' ? QString::fromLatin1(name) : QStringLiteral("HvmEditor"));
    resize(QSize(346, 184).expandedTo(minimumSizeHint()));
    languageChange();
    // Event times are milliseconds counted from here, so the clock must run before any handler
    // calls now().
    m_clock.start();
    // Moves without a button only tell the tick that the pointer moved.
    setMouseTracking(true);
}

// The notifiers are Qt children that ~QWidget deletes after this body, so hideInformation can
// still hand one to the memory API.
HvmEditor::~HvmEditor()
{
    kvpTerm();
    hideInformation();
}

void HvmEditor::languageChange()
{
    setWindowTitle(QCoreApplication::translate("HvmEditor", "hvm_editor"));
}

void HvmEditor::kvpInit(int width, int height)
{
    // The canvas comes before wakeTicks, which starts no timer without one.
    m_canvas = std::make_unique<WJ7ROnscreenCanvasImp>(WRect{0, 0, width, height});
    resize(width, height);
    wakeTicks();
    setFocusPolicy(Qt::ClickFocus);
}

void HvmEditor::kvpTerm()
{
    m_canvas.reset();
}

WEffect* HvmEditor::effect() const
{
    return m_wrapper.Effect();
}

WJ7RParameterStorage* HvmEditor::storage() const
{
    return m_wrapper.ParameterStorage();
}

WGuiEditor* HvmEditor::guiEditor() const
{
    return m_wrapper.GuiEditor();
}

const QPixmap* HvmEditor::canvasPixmap() const
{
    return m_canvas ? &m_canvas->Pixmap() : nullptr;
}

// Also null once the notifier has been deleted elsewhere, because the slots hold QPointers.
HvmEditor::CSimpleNotifier* HvmEditor::notifier(int slot) const
{
    return validJ7RSlot(slot) ? m_notifiers[slot].data() : nullptr;
}

// The storage receives the API only if it exists already, so build it before this call. A null
// result of the conversion is passed on too and makes the widget inert.
void HvmEditor::setMemAPI(MemAPI_vst_kelta_keltb::IMemAPI* memapi)
{
    m_memapi = J7RIMemAPI_vst_kelta_keltb::of(memapi);
    if (storage() != nullptr)
        storage()->SetMemAPI(m_memapi);
}

// Replaces the pointer without deleting the former notifier; releaseParameterNotifiers does that.
void HvmEditor::setParameterNotifier(int slot, CSimpleNotifier* notifier)
{
    if (!validJ7RSlot(slot))
        return;
    m_notifiers[slot] = notifier;
    if (storage() == nullptr)
        return;
    // The proxy must be in the storage first, since UpdateJ7RParameterInfo reads the range through
    // it. A true result also means that the slot has a valid W index.
    storage()->SetMemProxy(slot, notifier);
    if (storage()->UpdateJ7RParameterInfo(slot) && guiEditor() != nullptr) {
        const long index = storage()->J7RIndexToKVPIndex(slot);
        guiEditor()->SetEditorProperty(kKVP_PropParameterInfoChanged, &index);
    }
}

void HvmEditor::releaseParameterNotifiers()
{
    // Comes before the deletions, because hiding needs the notifier whose information is shown.
    hideInformation();
    for (int slot = 0; slot < kJ7RSlotCount; ++slot) {
        delete m_notifiers[slot].data();
        m_notifiers[slot] = nullptr;
        // The storage keeps raw pointers, which do not clear themselves as a QPointer does.
        if (storage() != nullptr)
            storage()->SetMemProxy(slot, nullptr);
    }
    // Forgetting the slot makes the first write through a new notifier save its own undo record.
    m_undoSlot = -1;
}

void HvmEditor::bindParameterNotifiers(const QString& block)
{
    if (m_memapi == nullptr)
        return;
    // Names count from 1 and slots from 0: n = 3 binds slot 2 to block/kParameter3 and
    // parameter3Changed. The leading "1" in the slot text is the code that Qt's SLOT macro puts
    // before a slot's signature.
    for (int n = 1; n <= kJ7RSlotCount; ++n) {
        const QString address = block + QStringLiteral("/kParameter") + QString::number(n);
        const QByteArray slot = "1parameter" + QByteArray::number(n) + "Changed( int )";
        setParameterNotifier(n - 1, CSimpleNotifier::Create(*m_memapi, this, address, 0, slot.constData()));
    }
}

void HvmEditor::parameterNotifier(int slot, int value)
{
    if (!validJ7RSlot(slot) || m_memapi == nullptr || !m_notifiers[slot])
        return;
    CSimpleNotifier* target = m_notifiers[slot];
    if (target->getValue() == value)
        return;
    // m_undoSlot is the slot saved last. A drag that writes slot 4 fifty times saves once; writing
    // slot 5 and then slot 4 again saves twice more. The save precedes setValue so that the record
    // holds the old value.
    if (slot != m_undoSlot) {
        m_undoSlot = slot;
        m_memapi->MAPI_save4undo(target);
    }
    target->setValue(value);
}

// The range is refreshed before the value is normalized, so a model change that alters both is
// converted with the new limits. A slot without a W parameter gives a negative index and goes no
// further.
void HvmEditor::parameterChanged(int slot, int value)
{
    if (storage() == nullptr || effect() == nullptr)
        return;
    const long index = storage()->J7RIndexToKVPIndex(slot);
    if (storage()->UpdateJ7RParameterInfo(slot) && guiEditor() != nullptr)
        guiEditor()->SetEditorProperty(kKVP_PropParameterInfoChanged, &index);
    if (index < 0)
        return;
    effect()->DoSetParameter(index, storage()->WLibToNormalized(index, float(value)));
    repaintWhenWanted();
    // The W editor shows the new value at an idle tick, and the timer may be asleep.
    wakeTicks();
}

void HvmEditor::parameterInfoChanged(bool show)
{
    if (m_memapi == nullptr || storage() == nullptr || guiEditor() == nullptr)
        return;
    if (!show) {
        hideInformation();
        return;
    }
    // A dragged control wins over the one under the mouse, so the information stays with it when
    // the pointer slides across others.
    WPane* pane = guiEditor()->GetPaneByMouseDragged();
    if (pane == nullptr)
        pane = guiEditor()->GetPaneByMouseOver();
    const int slot = pane != nullptr ? storage()->KVPIndexToJ7RIndex(pane->GetTag()) : -1;
    // Ticks call this repeatedly; the memory API hears only of a change of slot. Going straight
    // from one bound control to another shows the new one without a hide in between.
    if (slot == m_informationSlot)
        return;
    if (validJ7RSlot(slot) && m_notifiers[slot]) {
        m_memapi->MAPI_showInformation(m_notifiers[slot].data());
        m_informationSlot = slot;
        return;
    }
    hideInformation();
}

long HvmEditor::J7RKnobModeToKVPDialEditMode(int knobMode)
{
    return knobMode == 1 || knobMode == 2 ? knobMode : 0;
}

// Modes 0 to 2 map to 1 to 3, and any other value to 0.
long HvmEditor::J7RSliderModeToKVPSliderEditMode(int sliderMode)
{
    switch (sliderMode) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 3;
    default:
        return 0;
    }
}

// The deadline lies half a cursor flash ahead: with a flash time of 1000 ms, input at 5000 gives
// 5501. The added 1 keeps the result above 0 even at time 0 with a flash time of 0, as a deadline
// of 0 stands for none.
uint64_t HvmEditor::UndoNextTime(uint64_t time)
{
    return time + uint64_t(QApplication::cursorFlashTime() / 2) + 1;
}

// Digits and F1 to F16 are consecutive in Qt, and the offset is carried over: Key_5 becomes
// kKVP_KeyDigit0 + 5. Function keys above F16 are not in the table and give 0.
long HvmEditor::virtualKeyOf(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return kKVP_KeyDigit0 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F16)
        return kKVP_KeyF1 + (qtKey - Qt::Key_F1);
    for (const KeyRow& row : kKeyRows)
        if (row.qtKey == qtKey)
            return row.virtualKey;
    return 0;
}

// Handlers test this first, since the code after it uses all three pointers without further
// checks.
bool HvmEditor::takesInput() const
{
    return m_memapi != nullptr && guiEditor() != nullptr && storage() != nullptr;
}

// Keeps the low 32 bits of the elapsed milliseconds. Passing through uint32_t before widening
// prevents sign extension: past 2147483647 the int32_t is negative, yet the result goes on with
// 2147483648.
uint64_t HvmEditor::now() const
{
    return uint64_t(uint32_t(int32_t(m_clock.elapsed())));
}

void HvmEditor::storeInput(const QPoint& position, long buttons, long modifiers)
{
    m_position = {position.x(), position.y()};
    m_buttons = buttons;
    m_modifiers = modifiers;
    m_lastEventTime = now();
}

// Refreshes position and time only; buttons and modifiers stay as the last input left them.
void HvmEditor::storeCursorPosition()
{
    storeInput(mapFromGlobal(QCursor::pos()), m_buttons, m_modifiers);
}

// Call it before the event reaches the W editor, whose writes consult m_undoSlot. With a flash
// time of 1000 ms, a wheel step at 5000 sets the deadline to 5501; one at 5300 joins the same
// record and moves it to 5801; one at 5802 starts a new record.
void HvmEditor::groupUndoByTime(uint64_t time)
{
    if (m_undoDeadline < time)
        m_undoSlot = -1;
    m_undoDeadline = UndoNextTime(time);
}

void HvmEditor::endUndoGesture()
{
    m_undoSlot = -1;
    // Clearing the deadline also lets the ticks rest, since tickHasWork counts a waiting one as
    // work.
    m_undoDeadline = 0;
}

// May be called with nothing shown. If the notifier is already gone, only the slot number is
// forgotten.
void HvmEditor::hideInformation()
{
    if (validJ7RSlot(m_informationSlot) && m_memapi != nullptr && m_notifiers[m_informationSlot])
        m_memapi->MAPI_hideInformation(m_notifiers[m_informationSlot].data());
    m_informationSlot = -1;
}

void HvmEditor::repaintWhenWanted()
{
    if (guiEditor() != nullptr && guiEditor()->GetUpdateFlag())
        update();
}

// Runs at each mouse press, so a changed knob or slider mode takes effect with the next one. The
// remembered modes start at -1, which neither mapping returns, so the first press sets both.
void HvmEditor::applyEditModes()
{
    const long dial = J7RKnobModeToKVPDialEditMode(m_memapi->MAPI_knobMode());
    if (dial != m_dialEditMode) {
        guiEditor()->SetDialEditMode(dial);
        m_dialEditMode = dial;
    }
    const long slider = J7RSliderModeToKVPSliderEditMode(m_memapi->MAPI_sliderMode());
    if (slider != m_sliderEditMode) {
        guiEditor()->SetSliderEditMode(slider);
        m_sliderEditMode = slider;
    }
}

bool HvmEditor::resetOnControlClick(long buttons, long modifiers, WEvent& event)
{
    WPane* pane = guiEditor()->DoHitTest(&event, m_position, buttons, modifiers, m_lastEventTime);
    if (pane == nullptr)
        return false;
    const int slot = storage()->KVPIndexToJ7RIndex(pane->GetTag());
    if (!validJ7RSlot(slot) || !m_notifiers[slot])
        return false;
    CSimpleNotifier* target = m_notifiers[slot];
    // Needs the left button, Control and a parameter that has defaults; otherwise the press goes
    // on as an ordinary one.
    if (!(buttons & kKVP_LeftButton) || !(modifiers & kKVP_Control) || target->numDefaultKind() <= 0)
        return false;
    // The reset bypasses parameterNotifier, so it saves its own undo record, before the value
    // changes.
    m_memapi->MAPI_save4undo(target);
    if (modifiers & kKVP_Shift)
        target->reset2AltDefaults(0);
    else
        target->reset2defaults(0);
    return true;
}

void HvmEditor::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!takesInput())
        return;
    storeInput(event->position().toPoint(), wButtons(event->buttons() | event->button()),
               wModifiers(event->modifiers()));
    WJ7REventImp imp(this, &m_clock, m_position, m_buttons, m_modifiers);
    WEvent wevent(&imp);
    // Each press starts a new gesture, even if wheel steps or keys on the same slot came just
    // before.
    endUndoGesture();
    applyEditModes();
    // A reset replaces the press: the W editor gets no DoMouseDown for it.
    if (!resetOnControlClick(m_buttons, m_modifiers, wevent))
        guiEditor()->DoMouseDown(&wevent, m_position, m_buttons, m_modifiers, m_lastEventTime);
    repaintWhenWanted();
}

void HvmEditor::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!takesInput())
        return;
    storeInput(event->position().toPoint(), 0, wModifiers(event->modifiers()));
    WJ7REventImp imp(this, &m_clock, m_position, m_buttons, m_modifiers);
    WEvent wevent(&imp);
    // Comes before endUndoGesture, so a value written on release still belongs to the drag's undo
    // record.
    guiEditor()->DoMouseUp(&wevent, m_position, 0, m_modifiers, m_lastEventTime);
    endUndoGesture();
    repaintWhenWanted();
}

void HvmEditor::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // Set without a button too; hovering is left to the next tick, which then finds work.
    m_pointerMoved = true;
    if (!takesInput() || event->buttons() == Qt::NoButton)
        return;
    storeInput(event->position().toPoint(), wButtons(event->buttons()), wModifiers(event->modifiers()));
    WJ7REventImp imp(this, &m_clock, m_position, m_buttons, m_modifiers);
    WEvent wevent(&imp);
    guiEditor()->DoMouseDragged(&wevent, m_position, m_buttons, m_modifiers, m_lastEventTime);
    repaintWhenWanted();
}

void HvmEditor::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (!takesInput())
        return;
    storeInput(event->position().toPoint(), m_buttons, wModifiers(event->modifiers()));
    WJ7REventImp imp(this, &m_clock, m_position, m_buttons, m_modifiers);
    WEvent wevent(&imp);
    groupUndoByTime(m_lastEventTime);
    guiEditor()->DoMouseWheel(&wevent, m_position, WheelNotches(event->angleDelta().y()), m_lastEventTime);
    repaintWhenWanted();
    setFocus(Qt::OtherFocusReason);
}

void HvmEditor::keyEvent(QKeyEvent* event, bool press)
{
    // An ignored key goes on to the parent widget, as does one the W editor does not handle.
    if (!takesInput()) {
        event->ignore();
        return;
    }
    // Key events carry no position, so the cursor's is asked for.
    storeInput(mapFromGlobal(QCursor::pos()), m_buttons, wModifiers(event->modifiers()));
    WJ7REventImp imp(this, &m_clock, m_position, m_buttons, m_modifiers);
    WEvent wevent(&imp);
    const QString text = event->text();
    const char character = text.isEmpty() ? '\0' : KeyCharacter(text.at(0).unicode());
    const long virtualKey = virtualKeyOf(event->key());
    bool handled;
    if (press) {
        groupUndoByTime(m_lastEventTime);
        handled = guiEditor()->DoKeyDown(&wevent, character, m_modifiers, virtualKey, m_lastEventTime);
    } else {
        handled = guiEditor()->DoKeyUp(&wevent, character, m_modifiers, virtualKey, m_lastEventTime);
    }
    repaintWhenWanted();
    event->setAccepted(handled);
}

void HvmEditor::keyPressEvent(QKeyEvent* event)
{
    keyEvent(event, true);
}

void HvmEditor::keyReleaseEvent(QKeyEvent* event)
{
    keyEvent(event, false);
}

// QWidget's own handler would repaint the widget here.
void HvmEditor::focusInEvent(QFocusEvent*) {}

void HvmEditor::focusOutEvent(QFocusEvent*)
{
    if (!takesInput())
        return;
    storeCursorPosition();
    // The release may go elsewhere once focus is lost, so a drag in progress is ended here with a
    // mouse-up of its own.
    if (guiEditor()->GetPaneByMouseDragged() != nullptr) {
        m_buttons = 0;
        WJ7REventImp imp(this, &m_clock, m_position, m_buttons, m_modifiers);
        WEvent wevent(&imp);
        guiEditor()->DoMouseUp(&wevent, m_position, 0, m_modifiers, m_lastEventTime);
    }
    endUndoGesture();
}

void HvmEditor::enterEvent(QEnterEvent*)
{
    m_mouseInside = true;
    // Makes the first tick after entering do its hover work even if the pointer then rests.
    m_pointerMoved = true;
    parameterInfoChanged(true);
}

void HvmEditor::leaveEvent(QEvent*)
{
    m_mouseInside = false;
    parameterInfoChanged(false);
}

bool HvmEditor::event(QEvent* event)
{
    if (std::find(std::begin(kWakingEvents), std::end(kWakingEvents), event->type()) != std::end(kWakingEvents))
        wakeTicks();
    return QWidget::event(event);
}

void HvmEditor::wakeTicks()
{
    // A timer id of 0 means stopped, so repeated calls never start a second timer.
    if (m_timer == 0 && m_canvas)
        m_timer = startTimer(kTickPeriod);
}

// The W editor must exist; timerEvent checks that before calling.
bool HvmEditor::tickHasWork() const
{
    if ((m_mouseInside && m_pointerMoved) || m_mouseInside != m_insideAtLastTick || m_buttons != 0 ||
        m_undoDeadline != 0)
        return true;
    return guiEditor()->HasIdleWork();
}

void HvmEditor::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer || guiEditor() == nullptr)
        return;
    if (!tickHasWork()) {
        // Asleep until something can give a tick work again (wakeTicks).
        repaintWhenWanted();
        killTimer(m_timer);
        m_timer = 0;
        return;
    }
    // Both marks are taken before the work, so that movement arriving later counts for the next
    // tick.
    m_insideAtLastTick = m_mouseInside;
    m_pointerMoved = false;
    storeCursorPosition();
    WJ7REventImp imp(this, &m_clock, m_position, m_buttons, m_modifiers);
    WEvent wevent(&imp);
    // Compared after storeCursorPosition, which has just brought m_lastEventTime up to date.
    if (m_undoDeadline != 0 && m_undoDeadline < m_lastEventTime)
        endUndoGesture();
    // A held control gets a drag call on each tick, even when the pointer rests.
    if (takesInput() && guiEditor()->GetPaneByMouseDragged() != nullptr)
        guiEditor()->DoMouseDragged(&wevent, m_position, m_buttons, m_modifiers, m_lastEventTime);
    guiEditor()->DoIdle(&wevent, m_position, m_buttons, m_modifiers, m_lastEventTime);
    parameterInfoChanged(m_mouseInside);
    repaintWhenWanted();
}

void HvmEditor::paintEvent(QPaintEvent*)
{
    if (guiEditor() == nullptr || !m_canvas)
        return;
    storeCursorPosition();
    WJ7REventImp imp(this, &m_clock, m_position, m_buttons, m_modifiers);
    WEvent wevent(&imp);
    // The idle pass comes before drawing, so values still waiting to be shown are in this picture.
    guiEditor()->DoIdle(&wevent, m_position, m_buttons, m_modifiers, m_lastEventTime);
    WOnscreenCanvas canvas(m_canvas.get());
    guiEditor()->DoUpdate(&canvas, m_lastEventTime, WRect{0, 0, 0, 0});
    QPainter painter(this);
    // W draws into the canvas's pixmap, which is then copied from its top left corner over the
    // widget's area.
    painter.drawPixmap(QRect(0, 0, width(), height()), m_canvas->Pixmap(), QRect(0, 0, width(), height()));
}
