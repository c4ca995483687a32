#include "framework/utilities/BitmapFonts.h"

#include <QFont>
#include <QWidget>

namespace NS_Utilities_vst_kelta_keltb {

namespace {

struct BitmapFont {
    const char* family;
    int pixelSize;
};

constexpr BitmapFont BitmapFonts[] = {
    {"SOREL VJ font 7 Bold", 7}, {"SOREL VJ font 7 Reg", 7},    {"SOREL VJ font 8", 8},
    {"SOREL VJ font 10", 10},    {"SOREL VJ font Ferrow 8", 8},
};

} // namespace

int bitmapFontPixelSize(const QString& family)
{
    for (const BitmapFont& font : BitmapFonts)
        if (family == QLatin1String(font.family))
            return font.pixelSize;
    return 0;
}

void adjustFont(QWidget* w)
{
    if (!w)
        return;
    for (QObject* child : w->children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            adjustFont(widget);
    if (!w->testAttribute(Qt::WA_SetFont))
        return;
    QFont font = w->font();
    if (const int size = bitmapFontPixelSize(font.family()))
        font.setPixelSize(size);
    font.setStyleStrategy(static_cast<QFont::StyleStrategy>(
        (font.styleStrategy() & ~(QFont::PreferAntialias | QFont::NoAntialias)) | QFont::NoAntialias));
    w->setFont(font);
}

} // namespace NS_Utilities_vst_kelta_keltb
