#pragma once

#include "utilities_export.h"

#include <QMessageBox>

namespace NS_Utilities_vst_kelta_keltb {

// A message box whose buttons share one fixed size. A width or height below
// 1 keeps the button's normal one. The static helpers run the box modally
// through DialogHooks and return the button that closed it.
class UTILITIES_EXPORT AutoAdjustMessageBox : public QMessageBox {
    Q_OBJECT
public:
    explicit AutoAdjustMessageBox(QWidget* parent);
    AutoAdjustMessageBox(Icon icon, const QString& title, const QString& text, int buttonWidth,
                         int buttonHeight, StandardButtons buttons, StandardButton defaultButton,
                         StandardButton escapeButton, QWidget* parent, Qt::WindowFlags flags);

    static int question(QWidget* parent, const QString& title, const QString& text, int buttonWidth,
                        int buttonHeight, StandardButtons buttons, StandardButton defaultButton,
                        StandardButton escapeButton);
    static int critical(QWidget* parent, const QString& title, const QString& text, int buttonWidth,
                        int buttonHeight, StandardButtons buttons, StandardButton defaultButton,
                        StandardButton escapeButton);
    static int information(QWidget* parent, const QString& title, const QString& text, int buttonWidth,
                           int buttonHeight, StandardButtons buttons, StandardButton defaultButton,
                           StandardButton escapeButton);
    static int warning(QWidget* parent, const QString& title, const QString& text, int buttonWidth,
                       int buttonHeight, StandardButtons buttons, StandardButton defaultButton,
                       StandardButton escapeButton);

private:
    static int run(Icon icon, QWidget* parent, const QString& title, const QString& text, int buttonWidth,
                   int buttonHeight, StandardButtons buttons, StandardButton defaultButton,
                   StandardButton escapeButton);
};

} // namespace NS_Utilities_vst_kelta_keltb
