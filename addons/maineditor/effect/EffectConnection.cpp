/*
 * Draws the effect signal diagram and tells which knob lies under the pointer. Two pictures carry
 * it: m_base is the plain diagram of the current type, and m_working is a copy with the lamps,
 * arrows, wires and knobs drawn on. Each setter stores its value even if the current type does not
 * show it, so setType can later draw the whole diagram from the stored values. If the type does
 * show it, the setter redraws that piece and flushDraw puts the result on screen. Drawing and
 * pointer lookup read the same knob tables, so a knob moved in a table moves for both.
 */
#include "addons/maineditor/effect/EffectConnection.h"

#include "widgets/binding/DevicePixels.h"

#include "addons/maineditor/effect/EffectForm.h"
#include "addons/maineditor/effect/EffectPictures.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <span>

namespace MainEditor_vst_kelta_keltb {

namespace {

const QColor DrumKeyNameColor(255, 0, 30, 255);
// A knob strip holds this many frames of equal height, one below the other.
constexpr int KnobFrames = 21;
constexpr int LevelMax = 127;

struct TypePictures {
    const char* background;
    const char* overlay; // null: none
    QPoint overlayAt;
};

// The type is the index into this table, so the rows must stay in the order of the Type values,
// with FenlinkInput's row last.
constexpr TypePictures typePictures[] = {
    {":/img/editor/srdn_bak_lcd_mul_com.png", ":/img/editor/srdn_efc_lcd_wire_5.png", {28, 7}},
    {":/img/editor/srdn_efc_bak_lcd_normal.png", ":/img/editor/srdn_efc_arw_normal.png", {64, 11}},
    {":/img/editor/srdn_efc_bak_lcd_drum.png", ":/img/editor/srdn_efc_arw_normal.png", {64, 11}},
    {":/img/editor/srdn_efc_bak_lcd_mul_com.png", ":/img/editor/srdn_efc_arw_sample.png", {8, 38}},
    {":/img/editor/srdn_bak_lcd_adfenlink.png", nullptr, {}},
    {":/img/editor/srdn_efc_bak_lcd_mul_com.png", ":/img/editor/srdn_efc_arw_fenlink.png", {8, 38}},
};

// The small knobs by where each Type draws them, with the names their tool
// tips give.
using K = EffectConnection::Knob;
struct DiagramKnob {
    K knob;
    // The top left corner, in the diagram's coordinates.
    QPoint at;
    // The untranslated text; knobNameAt translates it when a tip is needed, so the context given
    // in the tables must match the one used there.
    const char* name;
};
constexpr int KnobSize = 11;
// These are drawn and found in the diagram of every type.
constexpr DiagramKnob CommonKnobs[] = {
    {K::ChorusToReverbKnob, {346, 54}, QT_TRANSLATE_NOOP("EffectConnection", "Chorus To Reverb")},
    {K::ChorusReturnKnob, {363, 34}, QT_TRANSLATE_NOOP("EffectConnection", "Chorus Return")},
    {K::ReverbReturnKnob, {363, 74}, QT_TRANSLATE_NOOP("EffectConnection", "Reverb Return")},
    {K::ChorusPanKnob, {387, 34}, QT_TRANSLATE_NOOP("EffectConnection", "Chorus Pan")},
    {K::ReverbPanKnob, {387, 74}, QT_TRANSLATE_NOOP("EffectConnection", "Reverb Pan")},
};
// Used by all types except MultiCommon, which has no sends, and PartDrum, which has its own table.
constexpr DiagramKnob SendKnobs[] = {
    {K::SendChorusKnob, {243, 34}, QT_TRANSLATE_NOOP("EffectConnection", "Chorus Send")},
    {K::SendReverbKnob, {243, 74}, QT_TRANSLATE_NOOP("EffectConnection", "Reverb Send")},
};
// The drum key's and the insertion effect's sends, and the part's sends
// drawn further right.
constexpr DiagramKnob DrumSendKnobs[] = {
    {K::DrumKeySendChorusKnob, {217, 27}, QT_TRANSLATE_NOOP("EffectConnection", "Drum Key Chorus Send")},
    {K::DrumKeySendReverbKnob, {217, 67}, QT_TRANSLATE_NOOP("EffectConnection", "Drum Key Reverb Send")},
    {K::InsEfSendChorusKnob, {230, 41}, QT_TRANSLATE_NOOP("EffectConnection", "Ins Effect Chorus Send")},
    {K::InsEfSendReverbKnob, {230, 81}, QT_TRANSLATE_NOOP("EffectConnection", "Ins Effect Reverb Send")},
    {K::SendChorusKnob, {258, 34}, SendKnobs[0].name},
    {K::SendReverbKnob, {258, 74}, SendKnobs[1].name},
};

// Where among the knobs the knob stands.
QPoint placeOf(std::span<const DiagramKnob> knobs, K knob)
{
    // A knob missing from the table yields (0, 0) and would be drawn in the diagram's corner, so
    // each draw method must name the table that holds its knob.
    for (const DiagramKnob& place : knobs)
        if (place.knob == knob)
            return place.at;
    return {};
}

// Each knob is widened by one pixel on every side to make it easier to hit: the one at (346, 54)
// answers for x from 345 to 357 and y from 53 to 65. Where areas overlap, the first entry would
// win.
const DiagramKnob* knobIn(std::span<const DiagramKnob> knobs, QPoint position)
{
    for (const DiagramKnob& knob : knobs)
        if (QRect(knob.at, QSize(KnobSize, KnobSize)).adjusted(-1, -1, 1, 1).contains(position))
            return &knob;
    return nullptr;
}

const QPoint InsertionWireAt(108, 13);
const QPoint InputWireAt(64, 7);

QPixmap diagramPicture(const char* path)
{
    return EffectPictures::picture(QString::fromLatin1(path));
}

// The cast turns a negative value into a very large one, so a single comparison refuses both ends:
// 0 and 127 pass, -1 and 128 do not.
bool isLevel(int value)
{
    return static_cast<unsigned>(value) <= LevelMax;
}

// Accepts 0 to 2, the indices of the three arrow pictures, and so guards the lookups in m_arrows.
bool isOutput(int value)
{
    return static_cast<unsigned>(value) <= 2;
}

} // namespace

EffectConnection::EffectConnection(QWidget* parent) : CBgFrame_vst_kelta_keltb(parent)
{
    m_levelStrip = diagramPicture(":/img/editor/srdn_efc_knb_left.png");
    m_panStrip = diagramPicture(":/img/editor/srdn_efc_knb_center.png");
    m_lamp = diagramPicture(":/img/editor/srdn_nsw_efc_lcd.png");
    // Indexed first by the switch, off then on, and then by the output value, so the rows and
    // columns here must keep that order.
    m_arrows = {{{diagramPicture(":/img/editor/srdn_efc_arw_ore_off.png"),
                  diagramPicture(":/img/editor/srdn_efc_arw_gre_off.png"),
                  diagramPicture(":/img/editor/srdn_efc_arw_blu_off.png")},
                 {diagramPicture(":/img/editor/srdn_efc_arw_ore_on.png"),
                  diagramPicture(":/img/editor/srdn_efc_arw_gre_on.png"),
                  diagramPicture(":/img/editor/srdn_efc_arw_blu_on.png")}}};
    buildEffectForm(this, EffectFormSpec{"EffectConnection", {502, 94}, nullptr, false, {}});
    // Without tracking, Qt sends move events only while a button is pressed, and knobEntered would
    // not fire on plain hovering.
    setMouseTracking(true);
}

// The knob the Type draws at the position; null where there is none.
static const DiagramKnob* diagramKnobAt(int type, QPoint position)
{
    // setType stores a type before it checks the range, so an invalid one can arrive here; the
    // cast refuses negative ones too.
    if (static_cast<unsigned>(type) > EffectConnection::FenlinkInput)
        return nullptr;
    const DiagramKnob* knob = knobIn(CommonKnobs, position);
    if (knob == nullptr && type != EffectConnection::MultiCommon && type != EffectConnection::PartDrum)
        knob = knobIn(SendKnobs, position);
    if (knob == nullptr && type == EffectConnection::PartDrum)
        knob = knobIn(DrumSendKnobs, position);
    return knob;
}

EffectConnection::Knob EffectConnection::knobAt(QPoint position) const
{
    const DiagramKnob* knob = diagramKnobAt(m_type, position);
    return knob != nullptr ? knob->knob : NoKnob;
}

QString EffectConnection::knobNameAt(QPoint position) const
{
    const DiagramKnob* knob = diagramKnobAt(m_type, position);
    return knob != nullptr ? QCoreApplication::translate("EffectConnection", knob->name) : QString();
}

void EffectConnection::mouseMoveEvent(QMouseEvent* event)
{
    const Knob knob = knobAt(event->position().toPoint());
    // The signal is sent once on entering a knob, not on each move within it. Moving off to an
    // empty place resets the stored knob silently, so coming back to the same knob sends it again.
    if (knob != m_knobUnderPointer) {
        m_knobUnderPointer = knob;
        if (knob != NoKnob)
            emit knobEntered(knob);
    }
    CBgFrame_vst_kelta_keltb::mouseMoveEvent(event);
}

void EffectConnection::leaveEvent(QEvent* event)
{
    // Forgets the knob, so that returning to the widget right over it counts as entering.
    m_knobUnderPointer = NoKnob;
    CBgFrame_vst_kelta_keltb::leaveEvent(event);
}

bool EffectConnection::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return CBgFrame_vst_kelta_keltb::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString name = knobNameAt(help->pos());
    if (name.isEmpty()) {
        // Takes down a tip still showing for another knob. Ignoring the event lets Qt offer it to
        // the parent widget, even though this method returns true.
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), name, this);
    }
    return true;
}

bool EffectConnection::isType(std::initializer_list<int> types) const
{
    for (int type : types)
        if (m_type == type)
            return true;
    return false;
}

void EffectConnection::setType(Type type)
{
    // The diagram drawn for this type follows every change already: drawn again it would look the same.
    if (type == m_type && !m_base.isNull() && Widgets_vst_kelta_keltb::logicalSize(m_base) == size())
        return;
    // Stored before the range check: with an invalid type the old picture stays on screen, but no
    // knob is found in it any more.
    m_type = type;
    if (static_cast<unsigned>(type) > FenlinkInput)
        return;
    const TypePictures& pictures = typePictures[type];
    QPixmap base = Widgets_vst_kelta_keltb::canvasFor(*this, size());
    {
        // The inner block ends the painter before the picture is copied below.
        QPainter painter(&base);
        painter.drawPixmap(0, 0, diagramPicture(pictures.background));
        if (pictures.overlay != nullptr)
            painter.drawPixmap(pictures.overlayAt, diagramPicture(pictures.overlay));
    }
    // m_base stays free of knobs and wires because drawCompositePixmap takes from it the pixels
    // that erase an old piece. Only the copy is drawn on.
    m_base = base;
    m_working = base.copy();
    // Draws the pieces this type has from the values stored so far. The insertion wires are not
    // among them: they appear with the next call of setInsertionEffectSw or setEffectConnection.
    switch (type) {
    case PartNormal:
        for (int element = 0; element < ElementCount; ++element) {
            drawElementSw(element);
            drawElementOut(element);
        }
        drawSendChorus();
        drawSendReverb();
        break;
    case PartDrum:
        drawDrumKeySw();
        drawDrumKeyName();
        drawDrumKeyOut();
        drawDrumKeySendChorus();
        drawDrumKeySendReverb();
        drawInsEfSendChorus();
        drawInsEfSendReverb();
        drawSendChorusDrum();
        drawSendReverbDrum();
        break;
    case Sample:
    case ADInput:
    case FenlinkInput:
        drawSendChorus();
        drawSendReverb();
        break;
    case MultiCommon:
        break;
    }
    drawCommonKnobs();
    // One flush after all pieces, so the screen changes once and not piece by piece.
    flushDraw();
}

void EffectConnection::drawCommonKnobs()
{
    drawChorusToReverb();
    drawChorusPan();
    drawReverbPan();
    drawChorusReturn();
    drawReverbReturn();
}

void EffectConnection::setPart(int part)
{
    // Only connection 3 has a picture that depends on the part, one for part 0 and one for all
    // others. Going from part 0 to 3 therefore redraws the wire, while going from 3 to 5 does not.
    const bool vocoderWired = isType({PartNormal, PartDrum}) && m_insertionEffectSw && m_effectConnection == 3;
    if (vocoderWired && (m_part == 0) != (part == 0)) {
        drawWire(part == 0 ? ":/img/editor/srdn_efc_lcd_wire_9.png" : ":/img/editor/srdn_efc_lcd_wire_9_off.png");
        flushDraw();
    }
    // Kept for setEffectConnection, which makes the same choice of picture when the connection
    // changes later.
    m_part = part;
}

// --- Slots ---------------------------------------------------------------

void EffectConnection::setElementSw(int element, bool on)
{
    if (element < 0 || element >= ElementCount)
        return;
    // Stored before the type is checked, so that a later change to PartNormal shows the right
    // state.
    m_elementSw[element] = on;
    if (!isType({PartNormal}))
        return;
    drawElementSw(element);
    // The arrow is redrawn as well, because its picture depends on the switch and not only on the
    // output.
    drawElementOut(element);
    flushDraw();
}

void EffectConnection::setElementOut(int element, int value)
{
    // A refused value leaves the old one in place; both checks protect array indices used when
    // drawing.
    if (element < 0 || element >= ElementCount || !isOutput(value))
        return;
    m_elementOut[element] = value;
    if (!isType({PartNormal}))
        return;
    drawElementOut(element);
    flushDraw();
}

void EffectConnection::setDrumKeySw(bool on)
{
    m_drumKeySw = on;
    if (!isType({PartDrum}))
        return;
    drawDrumKeySw();
    // The key's arrow has separate pictures for off and on, so it follows the switch too.
    drawDrumKeyOut();
    flushDraw();
}

void EffectConnection::setDrumKeyName(const QString& name)
{
    m_drumKeyName = name;
    if (!isType({PartDrum}))
        return;
    drawDrumKeyName();
    flushDraw();
}

void EffectConnection::setDrumKeyOut(int value)
{
    if (!isOutput(value))
        return;
    m_drumKeyOut = value;
    if (!isType({PartDrum}))
        return;
    drawDrumKeyOut();
    flushDraw();
}

// Works in a pair with setEffectConnection: switched on, it leaves the drawing to that method;
// switched off, it draws the bypass wiring itself.
void EffectConnection::setInsertionEffectSw(bool on)
{
    // Must be set before the call below, which reads it: with the old value still in place, the
    // two methods would call each other without end.
    m_insertionEffectSw = on;
    if (on) {
        setEffectConnection(m_effectConnection);
    } else if (isType({ADInput})) {
        drawArrowInsertionConnect(diagramPicture(":/img/editor/srdn_efc_lcd_wire_8.png"));
        flushDraw();
    } else if (isType({PartNormal, PartDrum})) {
        drawWire(":/img/editor/srdn_efc_lcd_wire_4.png");
        flushDraw();
    }
}

void EffectConnection::setEffectConnection(int value)
{
    // Remembered even while the insertion is off, so that switching it on again brings back this
    // wiring.
    m_effectConnection = value;
    if (!m_insertionEffectSw) {
        setInsertionEffectSw(false);
        return;
    }
    if (isType({ADInput})) {
        // Only 1 and 2 have a picture for the audio input; with other values the wires drawn last
        // stay.
        if (value == 1)
            drawArrowInsertionConnect(diagramPicture(":/img/editor/srdn_efc_lcd_wire_6.png"));
        else if (value == 2)
            drawArrowInsertionConnect(diagramPicture(":/img/editor/srdn_efc_lcd_wire_7.png"));
        flushDraw();
    } else if (isType({PartNormal, PartDrum})) {
        switch (value) {
        case 0: drawWire(":/img/editor/srdn_efc_lcd_wire_3.png"); break;
        case 1: drawWire(":/img/editor/srdn_efc_lcd_wire_1.png"); break;
        case 2: drawWire(":/img/editor/srdn_efc_lcd_wire_2.png"); break;
        case 3:
            drawWire(m_part == 0 ? ":/img/editor/srdn_efc_lcd_wire_9.png" : ":/img/editor/srdn_efc_lcd_wire_9_off.png");
            break;
        default: break;
        }
        flushDraw();
    }
}

// The shared path of all the level setters: check, store, draw if the type shows the knob, flush.
// A value outside 0 to 127 changes nothing, so the knob keeps its last valid place.
template <class Draw> void EffectConnection::setLevel(int& slot, int value, bool shown, Draw draw)
{
    if (!isLevel(value))
        return;
    slot = value;
    if (!shown)
        return;
    (this->*draw)();
    flushDraw();
}

void EffectConnection::setDrumKeySendChorus(int value)
{
    setLevel(m_drumKeySendChorus, value, isType({PartDrum}), &EffectConnection::drawDrumKeySendChorus);
}

void EffectConnection::setDrumKeySendReverb(int value)
{
    setLevel(m_drumKeySendReverb, value, isType({PartDrum}), &EffectConnection::drawDrumKeySendReverb);
}

void EffectConnection::setInsEfSendChorus(int value)
{
    setLevel(m_insEfSendChorus, value, isType({PartDrum}), &EffectConnection::drawInsEfSendChorus);
}

void EffectConnection::setInsEfSendReverb(int value)
{
    setLevel(m_insEfSendReverb, value, isType({PartDrum}), &EffectConnection::drawInsEfSendReverb);
}

void EffectConnection::setSendChorus(int value)
{
    // The drum diagram has the part's sends further right, so the same stored level goes to a
    // different draw method there. MultiCommon stores the level without drawing it.
    setLevel(m_sendChorus, value, isType({PartNormal, PartDrum, Sample, ADInput, FenlinkInput}),
             isType({PartDrum}) ? &EffectConnection::drawSendChorusDrum : &EffectConnection::drawSendChorus);
}

void EffectConnection::setSendReverb(int value)
{
    setLevel(m_sendReverb, value, isType({PartNormal, PartDrum, Sample, ADInput, FenlinkInput}),
             isType({PartDrum}) ? &EffectConnection::drawSendReverbDrum : &EffectConnection::drawSendReverb);
}

void EffectConnection::setChorusToReverb(int value)
{
    // Always drawn, since each type has this knob. Before the first setType there is no working
    // picture, and the draw helpers then return without doing anything.
    setLevel(m_chorusToReverb, value, true, &EffectConnection::drawChorusToReverb);
}

void EffectConnection::setChorusPan(int value)
{
    setLevel(m_chorusPan, value, true, &EffectConnection::drawChorusPan);
}

void EffectConnection::setReverbPan(int value)
{
    setLevel(m_reverbPan, value, true, &EffectConnection::drawReverbPan);
}

void EffectConnection::setChorusReturn(int value)
{
    setLevel(m_chorusReturn, value, true, &EffectConnection::drawChorusReturn);
}

void EffectConnection::setReverbReturn(int value)
{
    setLevel(m_reverbReturn, value, true, &EffectConnection::drawReverbReturn);
}

// --- Drawing -------------------------------------------------------------

void EffectConnection::drawElementSw(int element)
{
    // The elements' rows are 11 pixels apart: element 0 has its lamp at y 4 and element 2 at y 26.
    drawOnOffPixmap(5, 4 + 11 * element, m_lamp, m_elementSw[element]);
}

void EffectConnection::drawElementOut(int element)
{
    // On and off are separate pictures here, picked by the first index. The last argument
    // therefore stays true and always takes the lower half of the chosen picture.
    drawOnOffPixmap(32, 5 + 11 * element, m_arrows[m_elementSw[element]][m_elementOut[element]], true);
}

void EffectConnection::drawDrumKeySw()
{
    drawOnOffPixmap(5, 4, m_lamp, m_drumKeySw);
}

// Draws the name into a small transparent picture of its own first. This cuts a long name at 18
// pixels and gives the compositing step a fixed area in which to erase the previous name.
void EffectConnection::drawDrumKeyName()
{
    QPixmap box(18, 8);
    box.fill(Qt::transparent);
    {
        // The painter has to finish before box is used as a source below, hence the inner block.
        QPainter painter(&box);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setPen(DrumKeyNameColor);
        QFont font(QStringLiteral("SOREL VJ font 7 Reg"));
        font.setPixelSize(7);
        font.setStyleStrategy(QFont::PreferQuality);
        font.setWeight(QFont::Normal);
        painter.setFont(font);
        painter.drawText(box.rect(), Qt::AlignLeft | Qt::AlignVCenter, m_drumKeyName);
    }
    drawCompositePixmap(18, 5, box);
}

void EffectConnection::drawDrumKeyOut()
{
    drawOnOffPixmap(41, 5, m_arrows[m_drumKeySw][m_drumKeyOut], true);
}

void EffectConnection::drawSendChorus()
{
    drawKnobLeft(placeOf(SendKnobs, K::SendChorusKnob), m_sendChorus);
}

void EffectConnection::drawSendReverb()
{
    drawKnobLeft(placeOf(SendKnobs, K::SendReverbKnob), m_sendReverb);
}

void EffectConnection::drawSendChorusDrum()
{
    // Shows the same level as drawSendChorus, but at the place given in the drum table.
    drawKnobLeft(placeOf(DrumSendKnobs, K::SendChorusKnob), m_sendChorus);
}

void EffectConnection::drawSendReverbDrum()
{
    drawKnobLeft(placeOf(DrumSendKnobs, K::SendReverbKnob), m_sendReverb);
}

void EffectConnection::drawDrumKeySendChorus()
{
    drawKnobLeft(placeOf(DrumSendKnobs, K::DrumKeySendChorusKnob), m_drumKeySendChorus);
}

void EffectConnection::drawDrumKeySendReverb()
{
    drawKnobLeft(placeOf(DrumSendKnobs, K::DrumKeySendReverbKnob), m_drumKeySendReverb);
}

void EffectConnection::drawInsEfSendChorus()
{
    drawKnobLeft(placeOf(DrumSendKnobs, K::InsEfSendChorusKnob), m_insEfSendChorus);
}

void EffectConnection::drawInsEfSendReverb()
{
    drawKnobLeft(placeOf(DrumSendKnobs, K::InsEfSendReverbKnob), m_insEfSendReverb);
}

void EffectConnection::drawChorusToReverb()
{
    drawKnobLeft(placeOf(CommonKnobs, K::ChorusToReverbKnob), m_chorusToReverb);
}

void EffectConnection::drawChorusReturn()
{
    drawKnobLeft(placeOf(CommonKnobs, K::ChorusReturnKnob), m_chorusReturn);
}

void EffectConnection::drawReverbReturn()
{
    drawKnobLeft(placeOf(CommonKnobs, K::ReverbReturnKnob), m_reverbReturn);
}

void EffectConnection::drawChorusPan()
{
    drawKnobCenter(placeOf(CommonKnobs, K::ChorusPanKnob), m_chorusPan);
}

void EffectConnection::drawReverbPan()
{
    drawKnobCenter(placeOf(CommonKnobs, K::ReverbPanKnob), m_reverbPan);
}

void EffectConnection::drawInsertionConnect(const QPixmap& picture)
{
    drawCompositePixmap(InsertionWireAt.x(), InsertionWireAt.y(), picture);
}

void EffectConnection::drawArrowInsertionConnect(const QPixmap& picture)
{
    drawCompositePixmap(InputWireAt.x(), InputWireAt.y(), picture);
}

void EffectConnection::drawWire(const char* picture)
{
    drawInsertionConnect(diagramPicture(picture));
}

void EffectConnection::flushDraw()
{
    // The working picture is drawn on in place, so a redraw of what it
    // showed has a new key: its pixels tell whether the diagram changed.
    if (m_working.toImage() == backgroundPixmap().toImage())
        return;
    setBackgroundPixmap(m_working);
}

// Replaces both pictures, which removes all drawn pieces until they are drawn again. The screen
// changes only with the next flushDraw.
void EffectConnection::setDrawBackground(const QPixmap& picture)
{
    m_base = picture;
    m_working = picture.copy();
}

void EffectConnection::drawOnOffPixmap(int x, int y, const QPixmap& strip, bool on)
{
    if (m_working.isNull())
        return;
    // The upper half of the strip shows off and the lower half on: with a height of 22, on takes
    // rows 11 to 21. The half is laid over what is already there, without bringing back the plain
    // diagram first.
    const int half = strip.height() / 2;
    QPainter painter(&m_working);
    painter.drawPixmap(QPoint(x, y), strip, QRect(0, on ? half : 0, strip.width(), half));
}

void EffectConnection::drawCompositePixmap(int x, int y, const QPixmap& picture)
{
    if (m_working.isNull())
        return;
    QPainter painter(&m_working);
    // First puts back the plain diagram under the new piece. Source mode overwrites the old
    // pixels, transparency included, so a knob or wire drawn earlier does not show through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The area is measured in logical pixels, and devicePart turns it into the matching part of
    // m_base, whose resolution may be higher.
    painter.drawPixmap(QPoint(x, y), m_base,
                       Widgets_vst_kelta_keltb::devicePart(
                           m_base, QRect(QPoint(x, y), Widgets_vst_kelta_keltb::logicalSize(picture))));
    // Back to normal blending, or the transparent parts of the piece would punch holes into the
    // diagram just restored.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPixmap(x, y, picture);
}

void EffectConnection::drawKnob(int x, int y, const QPixmap& strip, int value)
{
    const int frameHeight = strip.height() / KnobFrames;
    // Spreads the levels 0 to 127 over frames 0 to 20: 0 gives frame 0, 64 gives 10 and 127 gives
    // 20. Dividing by 128 rather than 127 keeps the top level from reaching frame 21, which does
    // not exist. The value must already be in range, as setLevel ensures.
    const int frame = value * KnobFrames / (LevelMax + 1);
    drawCompositePixmap(x, y, strip.copy(0, frame * frameHeight, strip.width(), frameHeight));
}

void EffectConnection::drawKnobLeft(QPoint at, int value)
{
    drawKnob(at.x(), at.y(), m_levelStrip, value);
}

// Uses the pan strip, in which level 64 falls on frame 10, the middle of the 21.
void EffectConnection::drawKnobCenter(QPoint at, int value)
{
    drawKnob(at.x(), at.y(), m_panStrip, value);
}

} // namespace MainEditor_vst_kelta_keltb
