/*
 * Turns left-button gestures into changes of the base class's element flags and sounds the key
 * under the pointer. A press picks the paint state, and each move paints the stretch since
 * m_dragAnchor before moving the anchor on. The painter reads the same flags back for the tint.
 */
#include "widgets/keyboards/CDrumKeyboard.h"

#include <QMouseEvent>

CDrumKeyboard_vst_kelta_keltb::CDrumKeyboard_vst_kelta_keltb(QWidget* parent, const char* name)
    : CKeyboard_vst_kelta_keltb(parent, name)
{
}

void CDrumKeyboard_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    const QList<bool> elements = elementOnOffList();
    for (int key = drumKeyMin(); key <= drumKeyMax(); ++key) {
        const int index = key - drumKeyMin();
        if (index < elements.size() && elements[index])
            drawKey(key, elementOnKeyColor(), painter);
    }
    drawPressedKeys(painter);
}

void CDrumKeyboard_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = pointerPoint(event->position().toPoint());
    const int key = getKeyFromPosCalcWidthArea(point);
    m_dragAnchor = point;
    // Clamping lets a press outside the drum range read the nearest end's flag: with 24 to 96, key
    // 20 reads key 24.
    m_paintState = getElementOnOffStateValue(limitElement(key)) == 0;
    setElementOnOffStateValue(key, m_paintState ? 1 : 0);
    setMouseNote(key, point, true);
}

void CDrumKeyboard_vst_kelta_keltb::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = pointerPoint(event->position().toPoint());
    const int key = getKeyFromPosCalcWidthArea(point);
    interpolation(m_dragAnchor, point);
    m_dragAnchor = point;
    // interpolation() leaves out the right or lower end, where a rightward drag stops, so the
    // pointer's key is written separately.
    if (checkNoteRange(key))
        setElementOnOffStateValue(key, m_paintState ? 1 : 0);
    const int exact = getKeyFromPos(point);
    setMouseNote(checkNoteRange(exact) ? exact : KeyGeometry::NoKey, point, false);
}

void CDrumKeyboard_vst_kelta_keltb::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragAnchor = QPoint(0, 0);
    setMouseNote(KeyGeometry::NoKey, pointerPoint(event->position().toPoint()), false);
}
