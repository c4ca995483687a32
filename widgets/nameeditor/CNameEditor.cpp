/*
 * Edits a name in a line edit and keeps it in step with the name the model stores. Every read and
 * write goes through nameStore(), which yields null when no usable store is bound, and the editor
 * then works on its display alone. The flag m_editing is raised by the focus coming in and decides
 * whether a notification may replace the text. Each way of ending an edit clears that flag before
 * it moves the focus or writes, so the focus-out that follows does not end the edit again.
 */
#include "widgets/nameeditor/CNameEditor.h"

#include "framework/memapi/ParamInfoRecords.h"
#include "framework/memapi/TMemSilentHelper.h"
#include "framework/modelservice/ModelServiceIMemAPI.h"
#include "framework/utilities/GuiThread.h"
#include "framework/utilities/HueConversion.h"
#include "widgets/binding/BoundAccessible.h"

#include <QApplication>
#include <QDataStream>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

using namespace MemAPI_vst_kelta_keltb;
using ModelService_vst_kelta_keltb::ModelServiceIMemAPI;

namespace {

// Letters, digits, blanks and every printable punctuation mark but the colon.
const char* const kNamePattern =
    R"(([A-Z]|[a-z]|[0-9]|[\s]|[!#$%&'*+,-./^_`{|}~;<=>?@]|[\"]|[\(]|[\)]|[\[]|[\]]|[\\])*)";

// An accepted key event does not travel on to the parent widget, so a dialog around the editor
// does not react to the key that ended the edit.
bool endsEditing(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

CNameEditor_vst_kelta_keltb::CNameEditor_vst_kelta_keltb(QWidget* parent, const char* name)
    : CCustomLineEdit(parent, name)
{
    Widgets_vst_kelta_keltb::markBoundWidget(*this);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setMouseTracking(true);
    // These are the colours before any hue conversion. They are kept apart from the palette
    // because applyColours() overwrites the palette with converted ones.
    const QPalette& colours = palette();
    m_baseColor = colours.color(QPalette::Base);
    m_textColor = colours.color(QPalette::Text);
    m_highlightColor = colours.color(QPalette::Highlight);
    m_highlightedTextColor = colours.color(QPalette::HighlightedText);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(kNamePattern)), this));
}

CNameEditor_vst_kelta_keltb::~CNameEditor_vst_kelta_keltb() = default;

// For "  Pad  " the first non-blank is at 2 and the last at 4, so the left mode gives mid(2), "Pad
// ", and the right mode left(5), "  Pad". A text of blanks only has no such position: the
// one-sided modes return it unchanged, while the mode for both sides returns an empty text.
QString CNameEditor_vst_kelta_keltb::trimmed(const QString& text, TrancateMode mode)
{
    static const QRegularExpression nonBlank(QStringLiteral("\\S"));
    switch (mode) {
    case TrancateLeftSpaces: {
        const qsizetype first = text.indexOf(nonBlank);
        return first < 0 ? text : text.mid(first);
    }
    case TrancateRightSpaces: {
        const qsizetype last = text.lastIndexOf(nonBlank);
        return last < 0 ? text : text.left(last + 1);
    }
    case TrancateBothSpaces:
        return text.trimmed();
    case TrancateNone:
        break;
    }
    return text;
}

void CNameEditor_vst_kelta_keltb::applyColour(QPalette::ColorRole role, const QColor& colour,
                                              QPalette& palette) const
{
    palette.setBrush(role, QBrush(NS_Utilities_vst_kelta_keltb::createConversionColor(colour, m_hue)));
}

// Converts from the stored colours each time, never from the palette, so repeated hue changes do
// not add up.
void CNameEditor_vst_kelta_keltb::applyColours()
{
    QPalette colours = palette();
    applyColour(QPalette::Base, m_baseColor, colours);
    applyColour(QPalette::Text, m_textColor, colours);
    applyColour(QPalette::Highlight, m_highlightColor, colours);
    applyColour(QPalette::HighlightedText, m_highlightedTextColor, colours);
    setPalette(colours);
}

void CNameEditor_vst_kelta_keltb::setBaseColor(const QColor& colour)
{
    m_baseColor = colour;
    applyColours();
}

void CNameEditor_vst_kelta_keltb::setTextColor(const QColor& colour)
{
    m_textColor = colour;
    applyColours();
}

void CNameEditor_vst_kelta_keltb::setHighlightColor(const QColor& colour)
{
    m_highlightColor = colour;
    applyColours();
}

void CNameEditor_vst_kelta_keltb::setHighlightedTextColor(const QColor& colour)
{
    m_highlightedTextColor = colour;
    applyColours();
}

void CNameEditor_vst_kelta_keltb::setColorConversionHue(int hue)
{
    if (hue == m_hue)
        return;
    m_hue = hue;
    applyColours();
    setContextMenuColorConversionHue(hue);
}

// Looked up on every use, because the binding, the address and the disabled state can change
// between calls. The cast gives null for a memory API of another type.
ModelServiceIMemAPI* CNameEditor_vst_kelta_keltb::nameStore() const
{
    if (m_memapi == nullptr || !memAPIReady() || m_disabledUI)
        return nullptr;
    return dynamic_cast<ModelServiceIMemAPI*>(m_memapi);
}

bool CNameEditor_vst_kelta_keltb::storedName(QString& name) const
{
    const ModelServiceIMemAPI* store = nameStore();
    return store != nullptr && store->MAPI_getStringParam(element, param, channel, name) == 0;
}

void CNameEditor_vst_kelta_keltb::connectMemAPI()
{
    if (nameStore() == nullptr)
        return;
    const TMemSilentHelper silence(m_silent, kProcessModelChanged);
    m_memapi->MAPI_registerObserver(this, observerIdOfAddress(), nullptr);
}

// The comparison uses the untrimmed text, so passing the stored name back only refreshes the
// display. That is how process() and forceAbort() use it without causing a write.
void CNameEditor_vst_kelta_keltb::setText(const QString& text)
{
    QString stored;
    if (storedName(stored) && stored != text) {
        ModelServiceIMemAPI* store = nameStore();
        // The undo step is saved before the write, while the model still holds the old name.
        if (isUndoEnable())
            store->MAPI_save4undo(this);
        store->MAPI_setStringParam(element, param, channel, text);
    }
    // The qualified call is needed: a plain setText() here would call this function again without
    // end.
    QLineEdit::setText(trimmed(text, m_trancateMode));
}

void CNameEditor_vst_kelta_keltb::finishEditing()
{
    // Cleared before the write, so a model-changed notification set off by that write is not taken
    // for a change from outside, which would abort the edit.
    m_editing = false;
    setText(text());
    emit acceptEdit();
}

void CNameEditor_vst_kelta_keltb::forceAbort()
{
    m_editing = false;
    emit abortEdit();
    QString stored;
    if (storedName(stored))
        setText(stored);
}

// A change of the model during an edit first aborts it, which clears m_editing, and then falls
// through to the refresh at the end. While an edit goes on, other operations leave the typed text
// alone.
void CNameEditor_vst_kelta_keltb::process(const quint8* data, int operation, quint32)
{
    if (!NS_Utilities_vst_kelta_keltb::mainThreadRunning())
        return;
    QString name;
    if (!storedName(name))
        return;
    if (operation == kProcessModelChanged && m_editing) {
        forceAbort();
        giveFocusAway();
    }
    // For a copy, data is not a byte buffer but the address of a QDataStream, hence the casts. A
    // null pointer skips the record.
    if (operation == kProcessCopy && data != nullptr)
        TParamInfoWriter(*this, QVariant(name), reinterpret_cast<QDataStream*>(const_cast<quint8*>(data)), -1);
    if (!m_editing)
        setText(name);
}

void CNameEditor_vst_kelta_keltb::giveFocusAway()
{
    if (QWidget* parent = parentWidget())
        parent->setFocus(Qt::OtherFocusReason);
    else
        clearFocus();
}

void CNameEditor_vst_kelta_keltb::keyPressEvent(QKeyEvent* event)
{
    if (m_editing && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Accept first, then move the focus: in the other order focusOutEvent() would accept the
        // edit and this call would announce it a second time.
        finishEditing();
        giveFocusAway();
    }
    CCustomLineEdit::keyPressEvent(event);
    if (endsEditing(event))
        event->accept();
}

void CNameEditor_vst_kelta_keltb::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // The line edit's own Escape handling would announce the abort a
        // second time and show the text of the focus-in over the stored name.
        if (m_editing) {
            // With the flag cleared by the abort, the focus-out caused by the next line does not
            // accept the abandoned text.
            forceAbort();
            giveFocusAway();
        }
        event->accept();
        return;
    }
    CCustomLineEdit::keyReleaseEvent(event);
    if (endsEditing(event))
        event->accept();
}

void CNameEditor_vst_kelta_keltb::focusInEvent(QFocusEvent* event)
{
    m_editing = true;
    CCustomLineEdit::focusInEvent(event);
}

void CNameEditor_vst_kelta_keltb::focusOutEvent(QFocusEvent* event)
{
    // A popup that takes the focus, such as the context menu, must not end the edit, so both an
    // open popup and the popup reason are ruled out. The flag is tested too, as the edit may
    // already have been accepted or aborted.
    if (QApplication::focusWidget() != this && m_editing && QApplication::activePopupWidget() == nullptr &&
        event->reason() != Qt::PopupFocusReason)
        finishEditing();
    CCustomLineEdit::focusOutEvent(event);
}

void CNameEditor_vst_kelta_keltb::enterEvent(QEnterEvent* event)
{
    CCustomLineEdit::enterEvent(event);
    showInformation();
}

void CNameEditor_vst_kelta_keltb::leaveEvent(QEvent* event)
{
    CCustomLineEdit::leaveEvent(event);
    hideInformation();
}
