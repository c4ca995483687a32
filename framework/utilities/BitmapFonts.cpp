#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/InstalledFamilies.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace NS_Utilities_vst_kelta_keltb {

namespace {

// Each family's cell height and the pixel size of its stand-in: the
// stand-in's capitals and digits are as high as the bitmap's whole cell
// (about seven tenths of the pixel size), so they fill the same fields.
// No stand-in is drawn smaller than 11 pixels, where its capitals and
// digits stand 8 pixels of ink high, the least a smoothed text is read at;
// a text too wide for its field at that size is set narrower instead, in
// the face's condensed widths.
constexpr int SmallestStandInPixels = 11;
constexpr QFont::Stretch NarrowerWidths[] = {QFont::SemiCondensed, QFont::Condensed, QFont::ExtraCondensed};
const QString StandInFamily = QStringLiteral("DejaVu Sans");

struct BitmapFont {
    const char* family;
    int pixelSize;
    int standInPixelSize;
};

constexpr BitmapFont BitmapFonts[] = {
    {"SOREL VJ font 7 Bold", 7, 11}, {"SOREL VJ font 7 Reg", 7, 11},     {"SOREL VJ font 8", 8, 11},
    {"SOREL VJ font 10", 10, 12},   {"SOREL VJ font Ferrow 8", 8, 11},
};

const BitmapFont* bitmapFont(const QString& family)
{
    for (const BitmapFont& font : BitmapFonts)
        if (family == QLatin1String(font.family))
            return &font;
    return nullptr;
}

QFont withSmoothing(QFont font, QFont::StyleStrategy smoothing)
{
    font.setStyleStrategy(static_cast<QFont::StyleStrategy>(
        (font.styleStrategy() & ~(QFont::PreferAntialias | QFont::NoAntialias)) | smoothing));
    return font;
}

} // namespace

int bitmapFontPixelSize(const QString& family)
{
    const BitmapFont* font = bitmapFont(family);
    return font != nullptr ? font->pixelSize : 0;
}

QFont bitmapFontStandIn(const QFont& font)
{
    QFont standIn = withSmoothing(font, QFont::PreferAntialias);
    // Asked for by its bitmap family first, so that the font tells what it
    // stands in for, and a second adjustment finds it so again.
    standIn.setFamilies({font.family(), StandInFamily});
    const BitmapFont* bitmap = bitmapFont(font.family());
    standIn.setPixelSize(bitmap != nullptr ? bitmap->standInPixelSize : 10);
    standIn.setHintingPreference(QFont::PreferFullHinting);
    return standIn;
}

QFont fittedStandIn(const QFont& font, const QString& text, int width)
{
    const QStringList families = font.families();
    if (families.size() < 2 || families[1] != StandInFamily || bitmapFont(font.family()) == nullptr)
        return font;
    QFont fitted = font;
    // The smoothed face's thin strokes (a "1", the slant of a "2") fall
    // between pixels and fade in a field's small sizes; at a demibold
    // weight each covers a pixel.
    fitted.setWeight(std::max(font.weight(), QFont::DemiBold));
    const auto fits = [&] { return QFontMetrics(fitted).horizontalAdvance(text) <= width; };
    for (int pixels = font.pixelSize(); pixels > SmallestStandInPixels; --pixels) {
        fitted.setPixelSize(pixels);
        if (fits())
            return fitted;
    }
    fitted.setPixelSize(SmallestStandInPixels);
    if (fits())
        return fitted;
    for (const QFont::Stretch narrower : NarrowerWidths) {
        fitted.setStretch(narrower);
        if (fits())
            return fitted;
    }
    return fitted;
}

QFont shownFont(const QFont& font)
{
    // An outline font drawn without smoothing loses its thin marks (a
    // hyphen, a colon) at small sizes; it keeps the smoothing it asks for.
    const BitmapFont* bitmap = bitmapFont(font.family());
    if (bitmap == nullptr)
        return font;
    if (!installedFamily(font.family()))
        return bitmapFontStandIn(font);
    QFont sized = font;
    sized.setPixelSize(bitmap->pixelSize);
    return withSmoothing(sized, QFont::NoAntialias);
}

void adjustFont(QWidget* w)
{
    if (!w)
        return;
    for (QObject* child : w->children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            adjustFont(widget);
    if (w->testAttribute(Qt::WA_SetFont) && bitmapFont(w->font().family()) != nullptr)
        w->setFont(shownFont(w->font()));
}

} // namespace NS_Utilities_vst_kelta_keltb
