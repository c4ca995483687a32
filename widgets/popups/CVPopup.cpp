/*
 * Shows the current value's label in a selection field and lets the value be changed through a
 * spin or a popup list window. A new value takes one of two paths: bound, the binding calls
 * showValue(), which adopts its range and passes the value to the list, the slider and the field;
 * unbound, the slider's own change reaches valueChange(), which picks the label. User steps go the
 * other way, through setValue() and valueChange() into the binding. popupOpen() lends the spin to
 * the list window and saves the values for selectCancel(); popupClose() takes the spin back and
 * drops them.
 */
#include "widgets/popups/CVPopup.h"

#include "widgets/popups/CVPopupPrivatePopup.h"
#include "widgets/popups/CVPopupPrivateSpin.h"
#include "widgets/popups/ValueLabels.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/TMemSilentHelper.h"
#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/TextTrim.h"

#include <QMouseEvent>
#include <QPainter>

using namespace MemAPI_vst_kelta_keltb;
using Widgets_vst_kelta_keltb::ValueUpdate;

CVPopup_vst_kelta_keltb::CVPopup_vst_kelta_keltb(QWidget* parent)
    : DoubleBuffered<QAbstractSlider>(parent),
      m_binding(*this, *this, [this](const ValueUpdate& update) { showValue(update); })
{
    setFocusPolicy(Qt::StrongFocus);
    m_spin = new CVPopupPrivateSpin(this);
    m_spin->setnImageCategories(2);
    // The connection names the base class signal because the class declares its own
    // valueChanged(const QString&), which hides the int one. Slider changes from setValue() or
    // from clamping in setRange() thus arrive in valueChange().
    connect(this, &QAbstractSlider::valueChanged, this, &CVPopup_vst_kelta_keltb::valueChange);
    m_binding.setAltDefaultRule([this](int) { return m_binding.alternativeDefault(); });
}

// The spin first, then the list window it may sit in; the undo list's
// notifiers go with the binding.
CVPopup_vst_kelta_keltb::~CVPopup_vst_kelta_keltb()
{
    delete m_spin.data();
    delete m_list.data();
}

CVPopupPrivatePopup_vst_kelta_keltb* CVPopup_vst_kelta_keltb::listWindow() const
{
    return m_list.data();
}

CVPopupPrivateSpin* CVPopup_vst_kelta_keltb::spin() const
{
    return m_spin.data();
}

bool CVPopup_vst_kelta_keltb::isListOpen() const
{
    return m_list != nullptr && m_list->isVisible();
}

void CVPopup_vst_kelta_keltb::setLabels(const QString& text)
{
    m_labels = text;
    m_labelList = Widgets_vst_kelta_keltb::splitLabels(text);
    // Bound, the range is the binding's and not the label count, so the rest, which derives the
    // range from the labels, must not run.
    if (m_binding.isBound()) {
        process(nullptr, kProcessModelChanged, 0);
        return;
    }
    const int last = static_cast<int>(m_labelList.size()) - 1;
    setRange(0, last);
    if (m_spin != nullptr)
        m_spin->setRange(0, last);
    // With spin and slider in agreement no further change signal is due, so the text is refreshed
    // by hand from the remembered index. Otherwise setValue() moves the slider to the spin's value
    // and valueChange() sets the text.
    if (m_spin == nullptr || value() == m_spin->value()) {
        if (m_labelIndex >= 0 && m_labelIndex <= last) {
            QString category;
            QString shown;
            Widgets_vst_kelta_keltb::splitCategory(m_labelList[m_labelIndex], m_categorySplit, category,
                                                   shown);
            setText(shown);
        }
    } else {
        setValue(m_spin->value());
    }
}

void CVPopup_vst_kelta_keltb::setText(const QString& text)
{
    m_text = text;
    updateErasePixmap();
    update();
}

QString CVPopup_vst_kelta_keltb::shownText() const
{
    const bool fits =
        m_selectRect.left() <= m_selectRect.right() && m_selectRect.top() <= m_selectRect.bottom();
    if (!m_trim || !fits)
        return m_text;
    return NS_Utilities_vst_kelta_keltb::trimText(
        this, font(), m_text, m_selectRect.width() - m_textOffset.x(), m_trimLabel, m_trimAlignment);
}

bool CVPopup_vst_kelta_keltb::labelsCoverRange() const
{
    // Widened to qsizetype before the subtraction, so that a range wider than int does not
    // overflow where qsizetype has 64 bits. The range 3 to 7 needs exactly 5 labels.
    return m_labelList.size() == qsizetype(maximum()) - minimum() + 1;
}

QString CVPopup_vst_kelta_keltb::labelFor(int v) const
{
    // Labels count from the minimum: with the range 3 to 7, value 5 takes the label at index 2.
    const int index = v - minimum();
    if (labelsCoverRange() && index >= 0 && index < m_labelList.size())
        return m_labelList[index];
    return m_binding.displayString(v, m_tableId);
}

void CVPopup_vst_kelta_keltb::showValue(const ValueUpdate& update)
{
    {
        // setRange() may clamp the old value and emit valueChanged at once. m_silent is what
        // valueChange() tests before it writes, so the clamped value is not written over the
        // parameter's real one.
        const TMemSilentHelper silence(m_silent, kProcessModelChanged);
        setRange(m_binding.minimum(), m_binding.maximum());
    }
    const int v = update.value;
    if (m_list != nullptr)
        m_list->select(v - minimum());
    // Comes back through valueChange(), which compares with the binding's value before writing;
    // that comparison keeps an update from being echoed as a new write.
    if (v != value())
        setValue(v);
    QString category;
    QString shown;
    Widgets_vst_kelta_keltb::splitCategory(labelFor(v), m_categorySplit, category, shown);
    // The field shows its text only: the same text is drawn already.
    if (shown != m_text)
        setText(shown);
    if (!m_categorySplit.isEmpty())
        emit categoryChanged(category);
    emit valueChanged(shown);
}

void CVPopup_vst_kelta_keltb::valueChange(int val)
{
    if (!m_binding.isBound() || !m_bound) {
        m_labelIndex = val - minimum();
        if (m_labelIndex >= 0 && m_labelIndex < m_labelList.size()) {
            QString category;
            QString shown;
            Widgets_vst_kelta_keltb::splitCategory(m_labelList[m_labelIndex], m_categorySplit, category,
                                                   shown);
            setText(shown);
            if (m_list != nullptr)
                m_list->select(m_labelIndex);
        }
    } else if (m_silent == 0 && m_binding.value() != val) {
        m_binding.write(val);
    }
    if (m_spin != nullptr && !m_spin->isBound())
        m_spin->setValue(val);
}

QStringList CVPopup_vst_kelta_keltb::listItems() const
{
    if (!m_binding.isBound() || labelsCoverRange())
        return m_labelList;
    QStringList items;
    for (int v = minimum(); v <= maximum(); ++v)
        items.append(m_binding.displayString(v, m_tableId));
    return items;
}

// The popup's own font when set, else the nearest ancestor's that was set,
// else the window's.
QFont CVPopup_vst_kelta_keltb::listFont() const
{
    for (const QWidget* widget = this; widget != nullptr; widget = widget->parentWidget()) {
        if (widget->testAttribute(Qt::WA_SetFont))
            return widget->font();
    }
    return window()->font();
}

void CVPopup_vst_kelta_keltb::giveListPictures() const
{
    // The pending function is cleared before it runs: it calls the picture setters, and they call
    // giveListPictures() again, which would otherwise recurse without end.
    if (m_listPicturesAtOpen)
        std::exchange(m_listPicturesAtOpen, nullptr)();
}

// The order matters. The pictures come first because initialize() lays out the arrows by their
// heights, and the font precedes it because the trimming measures with it. initialize() also fixes
// the rectangle that the spin is then placed by.
void CVPopup_vst_kelta_keltb::popupOpen(bool openFromSpin, bool containsSelectRect)
{
    giveListPictures();
    if (m_list == nullptr)
        m_list = new CVPopupPrivatePopup_vst_kelta_keltb(this);
    m_list->setFont(listFont());
    m_list->initialize(listItems(), value() - minimum(), m_spin, openFromSpin, containsSelectRect);
    m_list->setWindowOpacity(m_popupOpacity);
    m_list->setColorConversionHue(colorConversionHue());
    if (m_spin != nullptr) {
        const int mode = m_memapi != nullptr ? m_memapi->MAPI_incDecMode() : 1;
        const bool inverted = mode == 1 || mode == 3;
        m_spin->keepFocus();
        // setParent() hides a widget, hence the show() below. The rectangle is in the list's
        // coordinates and covers the same screen place as m_spinRect did.
        m_spin->setParent(m_list);
        m_spin->setGeometry(m_list->spinRect());
        m_spin->setCurrentImage(1);
        m_spin->setActionAccordingToMemAPI(false);
        m_spin->setInvertedControls(inverted);
        m_spin->show();
    }
    m_list->show();
    if (m_binding.isBound() && m_bound) {
        m_list->setUndoEnable(isUndoEnable());
        m_list->setNumDefaultKind(numDefaultKind());
        m_list->assignServer(m_memapi, channel, *this, m_completeAddress);
    }
    m_list->setFocus(Qt::OtherFocusReason);
    saveValues();
}

// The values Escape writes back, by address: the undo list's notifiers may
// be replaced while the list is open, the addresses stay.
void CVPopup_vst_kelta_keltb::saveValues()
{
    // Cleared first, so an unbound popup is left with nothing to restore. An undo entry with the
    // popup's own address replaces the value stored for it instead of adding a second.
    m_savedValues.clear();
    if (!m_binding.isBound())
        return;
    m_savedValues.insert({element, param, channel}, m_binding.value());
    for (const auto& notifier : m_binding.undoNotifiers()) {
        if (notifier != nullptr && notifier->m_bound && notifier->memAPIReady())
            m_savedValues.insert({notifier->element, notifier->param, notifier->channel},
                                 notifier->getValue());
    }
}

void CVPopup_vst_kelta_keltb::popupClose()
{
    if (m_list != nullptr) {
        if (m_spin != nullptr) {
            m_spin->hide();
            m_spin->setParent(this);
            m_spin->setGeometry(m_spinRect);
            m_spin->setCurrentImage(0);
            m_spin->setActionAccordingToMemAPI(true);
            m_spin->setInvertedControls(false);
            m_spin->show();
        }
        m_list->stopScroll();
        m_savedValues.clear();
        // hide() runs the list's hideEvent(), which calls popupClose() a second time. The window
        // is no longer visible by then, so the nested call does not hide again and the recursion
        // ends.
        if (m_list->isVisible())
            m_list->hide();
    }
    updateErasePixmap();
    update();
}

void CVPopup_vst_kelta_keltb::selectCancel()
{
    if (m_list != nullptr)
        m_list->stopScroll();
    if (m_savedValues.isEmpty() || !m_binding.isBound())
        return;
    for (auto saved = m_savedValues.cbegin(); saved != m_savedValues.cend(); ++saved)
        m_memapi->MAPI_setIndParam(saved.key().element, saved.key().param, saved.key().channel, saved.value(),
                                   m_memapi->MAPI_dirtyAllFlags(), IMemAPI::kPostDefault);
}

void CVPopup_vst_kelta_keltb::openConfirm(bool openFromSpin, bool containsSelectRect)
{
    // Opening again would save the present values over the ones Escape is to restore.
    if (!isListOpen())
        popupOpen(openFromSpin, containsSelectRect);
}

void CVPopup_vst_kelta_keltb::setUpward()
{
    if (m_list != nullptr)
        m_list->setDirection(CVPopupPrivatePopup_vst_kelta_keltb::upward);
}

void CVPopup_vst_kelta_keltb::setDownward()
{
    if (m_list != nullptr)
        m_list->setDirection(CVPopupPrivatePopup_vst_kelta_keltb::downward);
}

void CVPopup_vst_kelta_keltb::popupSelected()
{
    emit selected(value());
}

void CVPopup_vst_kelta_keltb::popupSelected(int index)
{
    // With the minimum at -3, index 5 sets the value 2. selected() is emitted even when the value
    // was already there.
    setValue(minimum() + index);
    emit selected(value());
}

void CVPopup_vst_kelta_keltb::connectMemAPI()
{
    if (m_memapi == nullptr || !m_bound || !memAPIReady())
        return;
    m_binding.registerObserver();
    if (m_spin == nullptr)
        return;
    m_spin->assignServer(m_memapi, channel, *this, m_completeAddress);
    m_spin->process(nullptr, kProcessModelChanged, 1);
}

void CVPopup_vst_kelta_keltb::polish()
{
    if (!m_spinImage.isNull() && m_spinRect.isValid()) {
        if (m_spin != nullptr) {
            m_spin->setGeometry(m_spinRect);
            m_spin->setCombinedImage(m_spinImage);
            m_spin->setUndoEnable(isUndoEnable());
            m_spin->setNumDefaultKind(numDefaultKind());
            m_spin->setTableId(m_tableId);
            m_spin->setLoop(m_loop);
            m_spin->show();
        } else {
            valueChange(value());
        }
    }
    updateErasePixmap();
}

void CVPopup_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    if (!m_selectRect.isValid())
        return;
    if (m_backgroundColor.isValid())
        painter.fillRect(m_selectRect, m_backgroundColor);
    const QString shown = shownText();
    if (shown.isEmpty())
        return;
    if (m_foregroundColor.isValid())
        painter.setPen(m_foregroundColor);
    // The offset moves the left and top edges only. A field 100 wide with an x offset of 4 leaves
    // 96 pixels, the same width shownText() trims to.
    const QRect textRect(m_selectRect.topLeft() + m_textOffset, m_selectRect.bottomRight());
    painter.setFont(NS_Utilities_vst_kelta_keltb::fittedStandIn(font(), shown, textRect.width()));
    painter.setClipRect(textRect);
    painter.drawText(textRect, int(m_alignment | Qt::TextSingleLine), shown);
    painter.setClipping(false);
}

void CVPopup_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !isListOpen()) {
        const QPoint at = event->position().toPoint();
        // The second argument asks the list to highlight its selection row at once, since the
        // pointer is already over it; a press on the spin's area does not count.
        popupOpen(false, m_selectRect.contains(at) && !m_spinRect.contains(at));
    }
    QAbstractSlider::mousePressEvent(event);
}

void CVPopup_vst_kelta_keltb::keyPressEvent(QKeyEvent* event)
{
    if (m_spin != nullptr)
        m_spin->handleKeyPress(event);
}

void CVPopup_vst_kelta_keltb::keyReleaseEvent(QKeyEvent* event)
{
    if (m_spin != nullptr)
        m_spin->handleKeyRelease(event);
}

void CVPopup_vst_kelta_keltb::wheelEvent(QWheelEvent* event)
{
    if (m_spin != nullptr)
        m_spin->handleWheel(event);
}

void CVPopup_vst_kelta_keltb::enterEvent(QEnterEvent* event)
{
    QAbstractSlider::enterEvent(event);
    showInformation();
}

void CVPopup_vst_kelta_keltb::leaveEvent(QEvent* event)
{
    // The opening list takes the pointer from the field; the information stays, and the list's own
    // leaveEvent() hides it.
    if (isListOpen())
        return;
    QAbstractSlider::leaveEvent(event);
    hideInformation();
}
