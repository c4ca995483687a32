#include "framework/utilities/MenuStyle.h"

#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/HueConversion.h"
#include "framework/utilities/InstalledFamilies.h"
#include "framework/utilities/Language.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace NS_Utilities_vst_kelta_keltb {

const QColor MenuItemColor(10, 10, 10);

namespace {

const char* const EmptyBoxImage[] = {"9 9 3 1",   "* c #727373", "X c #323232", ". c #000000", "*********",
                                     "*.......*", "*.......*",   "*..XXX..*",   "*..XXX..*",   "*..XXX..*",
                                     "*.......*", "*.......*",   "*********"};
const char* const CheckedBoxImage[] = {"9 9 2 1",   "* c #FF6666", ". c #000000", "*********",
                                       "*.......*", "*.*****.*",   "*.*****.*",   "*.*****.*",
                                       "*.*****.*", "*.*****.*",   "*.......*",   "*********"};

// The colours of one menu item, turned by the style's hue. A live item's
// words stand out from the background by more than 4.5:1; a disabled
// item's are dimmer (about 2:1), still legible, and never highlighted.
struct ItemColours {
    explicit ItemColours(int hue)
        : background(createConversionColor(QColor(51, 51, 51), hue)),
          pressed(createConversionColor(QColor(255, 102, 102), hue)),
          selected(createConversionColor(QColor(143, 67, 67), hue)),
          text(createConversionColor(QColor(187, 187, 187), hue)),
          rule(createConversionColor(QColor(153, 153, 153), hue)),
          disabledText(createConversionColor(QColor(102, 102, 102), hue)),
          highlightedText(createConversionColor(QColor(255, 255, 255), hue))
    {
    }
    QColor background, pressed, selected, text, rule, disabledText, highlightedText;
};

// The menu bar's titles over its near-black: white, and a disabled bar's
// grey, dimmer but legible.
const QColor BarText(255, 255, 255);
const QColor DisabledBarText(110, 110, 110);

int textFlags(const QStyle& style, const QStyleOption& option, const QWidget* widget, int alignment)
{
    int flags = alignment | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    if (!style.styleHint(QStyle::SH_UnderlineShortcut, &option, widget))
        flags |= Qt::TextHideMnemonic;
    return flags;
}

// A rectangle from corner to corner, both inclusive.
QRect span(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

CMenuStyle::CMenuStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

QString CMenuStyle::visibleText(const QString& text)
{
    return QString(text).remove('&');
}

QString CMenuStyle::shortcutText(const QString& shortcut)
{
    if (!shortcut.contains("Backspace"))
        return shortcut;
    return QString(shortcut).remove("Backspace") + "Del (BS)";
}

QList<QKeySequence> CMenuStyle::shortcutKeys(const QKeySequence& shortcut)
{
    const int last = shortcut.count() - 1;
    if (last < 0 || shortcut[last].key() != Qt::Key_Backspace)
        return {shortcut};
    QKeyCombination keys[4] = {shortcut[0], shortcut[1], shortcut[2], shortcut[3]};
    keys[last] = QKeyCombination(shortcut[last].keyboardModifiers(), Qt::Key_Delete);
    return {shortcut, QKeySequence(keys[0], keys[1], keys[2], keys[3])};
}

void CMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    switch (element) {
    case PE_PanelMenuBar:
        painter->fillRect(option->rect, MenuItemColor);
        return;
    case PE_FrameMenu: {
        const QPen pen = painter->pen();
        painter->setPen(Qt::white);
        painter->drawRect(option->rect.x(), option->rect.y(), option->rect.width() - 1,
                          option->rect.height() - 1);
        painter->setPen(pen);
        return;
    }
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

QSize CMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const
{
    QSize contents = size;
    if (type == CT_MenuBarItem)
        contents.setHeight(std::max(contents.height(), 14));
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

void CMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    switch (element) {
    case CE_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            drawMenuItem(*item, painter, widget);
        return;
    case CE_MenuBarItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            drawMenuBarItem(*item, painter, widget);
        return;
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void CMenuStyle::drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter,
                              const QWidget* widget) const
{
    const ItemColours colours(colorConversionHue);
    const QRect& r = item.rect;
    const int left = r.left(), top = r.top(), right = r.right(), bottom = r.bottom();
    const int middle = (top + bottom) / 2;
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing, false);
    painter->fillRect(r, colours.background);

    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        int w = 0;
        if (!item.text.isEmpty()) {
            painter->setFont(item.font);
            drawItemText(painter, span(left + 5, top, right - 5, bottom), Qt::AlignLeft | Qt::AlignVCenter,
                         item.palette, item.state & State_Enabled, item.text, QPalette::Text);
            w = item.fontMetrics.horizontalAdvance(item.text) + 5;
        }
        painter->setPen(colours.rule);
        if (item.direction == Qt::RightToLeft)
            painter->drawLine(left + 5, middle, right - w - 5, middle);
        else
            painter->drawLine(left + w + 5, middle, right - 5, middle);
        painter->restore();
        return;
    }

    const bool enabled = item.state & State_Enabled;
    const bool selected = item.state & State_Selected;
    const bool sunken = item.state & State_Sunken;
    const bool checkable = item.checkType != QStyleOptionMenuItem::NotCheckable;
    const QRect highlight = span(left + 1, top + 1, right - 2, bottom - 1);
    if (enabled && sunken)
        painter->fillRect(highlight, colours.pressed);
    else if (enabled && selected)
        painter->fillRect(highlight, colours.selected);

    if (checkable && item.icon.isNull()) {
        const QRect box = visualRect(item.direction, r, span(left + 9, middle - 4, left + 17, middle + 4));
        const bool on = item.checked || (enabled && sunken);
        painter->drawPixmap(
            box, createConversionPixmap(QPixmap(on ? CheckedBoxImage : EmptyBoxImage), colorConversionHue));
    }

    const int iconColumn = std::max(item.maxIconWidth, 20);
    if (!item.icon.isNull()) {
        const QRect iconRect = visualRect(item.direction, r, QRect(left, top, iconColumn, r.height()));
        const QIcon::Mode mode = !enabled ? QIcon::Disabled : selected ? QIcon::Active : QIcon::Normal;
        const int extent = pixelMetric(PM_SmallIconSize, &item, widget);
        const QPixmap pixmap = createConversionPixmap(
            item.icon.pixmap(QSize(extent, extent), mode, item.checked ? QIcon::On : QIcon::Off),
            colorConversionHue);
        QRect place(QPoint(), pixmap.deviceIndependentSize().toSize());
        place.moveCenter(iconRect.center());
        if (checkable && item.checked)
            place.translate(1, 1);
        painter->drawPixmap(place.topLeft(), pixmap);
    }

    painter->setPen(!enabled             ? colours.disabledText
                    : selected || sunken ? colours.highlightedText
                                         : colours.text);
    drawMenuItemText(
        item, painter, widget,
        span(left + iconColumn + 5, top + 2, right - 14 - item.reservedShortcutWidth, bottom - 2));

    if (item.menuItemType == QStyleOptionMenuItem::SubMenu) {
        const int dim = (r.height() - 4) / 2;
        QStyleOptionMenuItem arrow = item;
        arrow.rect = visualRect(item.direction, r,
                                QRect(left + r.width() - 8 - dim, top + r.height() / 2 - dim / 2, dim, dim));
        arrow.state = enabled ? State_Enabled : State_None;
        if (enabled && selected)
            arrow.palette.setColor(QPalette::ButtonText, colours.highlightedText);
        drawPrimitive(QGuiApplication::layoutDirection() == Qt::RightToLeft ? PE_IndicatorArrowLeft
                                                                            : PE_IndicatorArrowRight,
                      &arrow, painter, widget);
    }
    painter->restore();
}

void CMenuStyle::drawMenuItemText(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget,
                                  const QRect& textRect) const
{
    if (item.text.isEmpty())
        return;
    const ItemColours colours(colorConversionHue);
    const bool dimmed = !(item.state & State_Enabled);
    const int flags = textFlags(*this, item, widget, Qt::AlignLeft | Qt::AlignVCenter);
    painter->save();
    QString text = item.text;
    if (const auto tab = text.indexOf('\t'); tab >= 0) {
        const QRect shortcut =
            visualRect(item.direction, item.rect,
                       span(textRect.right(), textRect.top(), item.rect.right(), item.rect.bottom()));
        if (dimmed)
            painter->setPen(colours.disabledText);
        painter->drawText(shortcut, flags, shortcutText(text.mid(tab + 1)));
        text.truncate(tab);
    }
    QFont font = item.font;
    if (item.menuItemType == QStyleOptionMenuItem::DefaultItem)
        font.setWeight(QFont::Bold);
    painter->setFont(font);
    if (dimmed)
        painter->setPen(colours.disabledText);
    painter->drawText(visualRect(item.direction, item.rect, textRect), flags, visibleText(text));
    painter->restore();
}

void CMenuStyle::drawMenuBarItem(const QStyleOptionMenuItem& item, QPainter* painter,
                                 const QWidget* widget) const
{
    const bool enabled = item.state & State_Enabled;
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing, false);
    painter->fillRect(item.rect, (item.state & State_Selected) && enabled ? QColor(0, 0, 0) : MenuItemColor);
    const int alignment = textFlags(*this, item, widget, Qt::AlignHCenter | Qt::AlignVCenter);
    const int extent = pixelMetric(PM_SmallIconSize, &item, widget);
    const QPixmap pixmap =
        item.icon.pixmap(QSize(extent, extent), enabled ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
    if (pixmap.isNull()) {
        painter->setPen(enabled ? BarText : DisabledBarText);
        painter->drawText(item.rect, alignment, visibleText(item.text));
    } else {
        drawItemPixmap(painter, item.rect, alignment, pixmap);
    }
    painter->restore();
}

void applyMenuStyle(QStyle* style, QWidget* menu)
{
    if (!style || !menu)
        return;
    menu->setStyle(style);
    QFont font(isLanguageJp() ? "Osaka" : "SOREL VJ font 8");
    font.setPixelSize(isLanguageJp() ? 10 : 8);
    font.setStyleStrategy(QFont::PreferQuality);
    // Without the bitmap family (as on a desktop) its stand-in, large enough
    // to read at a glance.
    if (!isLanguageJp() && !installedFamily(font.family()))
        font = bitmapFontStandIn(font);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    menu->setFont(font);
}

} // namespace NS_Utilities_vst_kelta_keltb
