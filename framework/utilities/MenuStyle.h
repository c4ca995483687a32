#pragma once

#include "utilities_export.h"

#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QProxyStyle>

class QMenu;
class QStyleOptionMenuItem;

namespace NS_Utilities_vst_kelta_keltb {

// The colour of the menu bar and its unselected items; never hue-turned.
UTILITIES_EXPORT extern const QColor MenuItemColor;

// The style of the editor's menus over Fusion: dark grey items with light
// grey text (over 4.5:1), a red-brown highlight and small square check
// boxes, all turned by colorConversionHue to follow the editor's colour
// theme; disabled items have dimmer grey text and no highlight. The menu
// bar stays near-black with white titles (grey while it is disabled).
// Mnemonics are never shown. Other elements are Fusion's.
class UTILITIES_EXPORT CMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    CMenuStyle();

    // Degrees; written directly by the windows that own the style.
    int colorConversionHue = 0;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;

    // An item's text as drawn: every "&" removed.
    static QString visibleText(const QString& text);
    // A shortcut as drawn: "Backspace" reads "Del (BS)" at the end.
    static QString shortcutText(const QString& shortcut);
    // The keys a shortcut drawn so stands for: one that ends in Backspace
    // ends in Delete too, as "Del (BS)" tells; the shortcut itself first.
    static QList<QKeySequence> shortcutKeys(const QKeySequence& shortcut);

private:
    void drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const;
    void drawMenuItemText(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget,
                          const QRect& textRect) const;
    void drawMenuBarItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const;
};

// Gives menu the style and the product's menu font (Osaka 10 px for a
// Japanese interface, else the 8-pixel bitmap font, or where that is not
// installed its stand-in, bitmapFontStandIn); nothing when either is null.
// Applied to menus of the editor's own and of the add-ons.
UTILITIES_EXPORT void applyMenuStyle(QStyle* style, QWidget* menu);

template <typename Menu> void setMenuStyle(QStyle* style, Menu* menu)
{
    applyMenuStyle(style, menu);
}

} // namespace NS_Utilities_vst_kelta_keltb
