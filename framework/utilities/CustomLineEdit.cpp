/*
 * Carries one in-place edit from gaining the focus to its end: the text is stored on focus in, put
 * back when Escape is released, and proposed on leaving even where the validator would keep Qt
 * silent. The context menu begins as Qt's standard one, is emptied, refilled by createMenu() and
 * run through DialogHooks, so a runner set there can answer in its place.
 */
#include "framework/utilities/CustomLineEdit.h"

#include "framework/utilities/DialogHooks.h"
#include "framework/utilities/MenuStyle.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDoubleValidator>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QStyleFactory>

namespace NS_Utilities_vst_kelta_keltb {

namespace {

bool endsEditing(const QKeyEvent* event)
{
    // Both key handlers accept these keys after the base class has run, because it can leave them
    // ignored, and an ignored key event goes on to the parent widget.
    return event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

CCustomLineEdit::CCustomLineEdit(QWidget* parent, const char* name)
    : QLineEdit(parent), m_menuStyle(std::make_unique<CMenuStyle>()),
      m_style(QStyleFactory::create("Windows"))
{
    setObjectName(QString::fromLatin1(name));
    // setStyle() takes no ownership, so m_style has to hold the style.
    setStyle(m_style.get());
}

// Defined here because the header only forward-declares CMenuStyle, and unique_ptr needs the
// complete type to delete it.
CCustomLineEdit::~CCustomLineEdit() = default;

void CCustomLineEdit::setContextMenuColorConversionHue(int hue)
{
    m_menuStyle->colorConversionHue = hue;
}

void CCustomLineEdit::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    if (endsEditing(event))
        event->accept();
}

void CCustomLineEdit::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // The text is restored before the signal, so a slot that reads text() gets the restored
        // value.
        setText(m_savedText);
        emit abortEdit();
    }
    QWidget::keyReleaseEvent(event);
    if (endsEditing(event))
        event->accept();
}

void CCustomLineEdit::focusInEvent(QFocusEvent* event)
{
    m_savedText = text();
    QLineEdit::focusInEvent(event);
}

void CCustomLineEdit::focusOutEvent(QFocusEvent* event)
{
    // A popup (the box's own context menu) taking the focus ends nothing.
    if (event->reason() != Qt::PopupFocusReason && !hasAcceptableInput())
        emit editingFinished();
    QLineEdit::focusOutEvent(event);
}

void CCustomLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QPointer<QMenu> menu = createStandardContextMenu();
    menu->clear();
    setMenuStyle(m_menuStyle.get(), menu.data());
    createMenu(menu);
    setCursor(Qt::ArrowCursor);
    DialogHooks::runMenu(*menu, event->globalPos());
    // The menu is a child of this box and runs a nested event loop. If the box is deleted
    // meanwhile, the pointer reads null, and nothing of this object may be touched any more.
    if (menu) {
        setCursor(Qt::IBeamCursor);
        activateWindow();
        setFocus(Qt::OtherFocusReason);
        delete menu;
    }
}

void CCustomLineEdit::createMenu(QMenu* menu)
{
    if (!menu)
        return;
    const auto add = [&](const char* text, auto slot, const char* shortcut, bool enabled) {
        QAction* action = menu->addAction(QCoreApplication::translate("CCustomLineEdit", text));
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    add("&Undo", &QLineEdit::undo, "Ctrl+Z", isUndoAvailable());
    add("&Redo", &QLineEdit::redo, "Ctrl+Y", isRedoAvailable());
    menu->addSeparator();
    add("Cu&t", &QLineEdit::cut, "Ctrl+X", hasSelectedText());
    add("&Copy", &QLineEdit::copy, "Ctrl+C", hasSelectedText());
    add("&Paste", &QLineEdit::paste, "Ctrl+V", pasteAllowed());
}

bool CCustomLineEdit::pasteAllowed() const
{
    const QClipboard* clipboard =
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
    // Without a GUI application there is no clipboard to ask, and Paste stays enabled.
    if (!clipboard || !validator())
        return true;
    QString text = clipboard->text();
    if (const auto* expression = qobject_cast<const QRegularExpressionValidator*>(validator())) {
        // Anchoring makes the pattern cover the whole text: for [0-9]+ the text "12" passes, while
        // "12a" would otherwise match by its first two characters.
        const QRegularExpression whole(
            QRegularExpression::anchoredPattern(expression->regularExpression().pattern()),
            expression->regularExpression().patternOptions());
        return !text.isNull() && whole.match(text).hasMatch();
    }
    if (qobject_cast<const QDoubleValidator*>(validator())) {
        int position = 0;
        // Text that is merely Intermediate, such as a lone "-", counts as refused.
        return validator()->validate(text, position) == QValidator::Acceptable;
    }
    return true;
}

} // namespace NS_Utilities_vst_kelta_keltb
