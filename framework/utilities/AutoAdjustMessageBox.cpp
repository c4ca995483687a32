/*
 * Builds message boxes with buttons of a set size and shows them modally. The four static helpers
 * differ only in the icon they pass to run(), which makes the box on the stack, hands it to
 * DialogHooks and returns its result. The sizing happens in the long constructor alone, so a box
 * made from just a parent keeps Qt's own button sizes.
 */
#include "framework/utilities/AutoAdjustMessageBox.h"

#include "framework/utilities/DialogHooks.h"

#include <QAbstractButton>

namespace NS_Utilities_vst_kelta_keltb {

AutoAdjustMessageBox::AutoAdjustMessageBox(QWidget* parent) : QMessageBox(parent) {}

AutoAdjustMessageBox::AutoAdjustMessageBox(Icon icon, const QString& title, const QString& text,
                                           int buttonWidth, int buttonHeight, StandardButtons buttons,
                                           StandardButton defaultButton, StandardButton escapeButton,
                                           QWidget* parent, Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags)
{
    // Both calls look the button up among those the base constructor has already added.
    setDefaultButton(defaultButton);
    setEscapeButton(escapeButton);
    // The parameter hides the method of the same name, hence this->. Buttons added after
    // construction are not resized.
    for (QAbstractButton* button : this->buttons()) {
        const QSize normal = button->sizeHint();
        // Width and height fall back separately, each to this button's own hint: with 90 and 0, a
        // button hinting 75 by 24 becomes 90 by 24. With a width below 1, buttons with different
        // labels can therefore differ in width.
        button->setFixedSize(buttonWidth < 1 ? normal.width() : buttonWidth,
                             buttonHeight < 1 ? normal.height() : buttonHeight);
    }
    // QMessageBox fixes its own size from its contents when it is shown.
}

int AutoAdjustMessageBox::run(Icon icon, QWidget* parent, const QString& title, const QString& text,
                              int buttonWidth, int buttonHeight, StandardButtons buttons,
                              StandardButton defaultButton, StandardButton escapeButton)
{
    // Qt::Dialog makes the box a window of its own even when it has a parent.
    AutoAdjustMessageBox box(icon, title, text, buttonWidth, buttonHeight, buttons, defaultButton,
                             escapeButton, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    return DialogHooks::runMessageBox(box);
}

int AutoAdjustMessageBox::question(QWidget* parent, const QString& title, const QString& text,
                                   int buttonWidth, int buttonHeight, StandardButtons buttons,
                                   StandardButton defaultButton, StandardButton escapeButton)
{
    return run(Question, parent, title, text, buttonWidth, buttonHeight, buttons, defaultButton,
               escapeButton);
}

int AutoAdjustMessageBox::critical(QWidget* parent, const QString& title, const QString& text,
                                   int buttonWidth, int buttonHeight, StandardButtons buttons,
                                   StandardButton defaultButton, StandardButton escapeButton)
{
    return run(Critical, parent, title, text, buttonWidth, buttonHeight, buttons, defaultButton,
               escapeButton);
}

int AutoAdjustMessageBox::information(QWidget* parent, const QString& title, const QString& text,
                                      int buttonWidth, int buttonHeight, StandardButtons buttons,
                                      StandardButton defaultButton, StandardButton escapeButton)
{
    return run(Information, parent, title, text, buttonWidth, buttonHeight, buttons, defaultButton,
               escapeButton);
}

int AutoAdjustMessageBox::warning(QWidget* parent, const QString& title, const QString& text, int buttonWidth,
                                  int buttonHeight, StandardButtons buttons, StandardButton defaultButton,
                                  StandardButton escapeButton)
{
    return run(Warning, parent, title, text, buttonWidth, buttonHeight, buttons, defaultButton, escapeButton);
}

} // namespace NS_Utilities_vst_kelta_keltb
