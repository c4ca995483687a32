#include "addons/common/FormFonts.h"

namespace EditorWindows_vst_kelta_keltb {

QFont plainFont(const QString& family)
{
    QFont font(family);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

QFont formFont()
{
    QFont font = plainFont(QStringLiteral("SOREL VJ font 8"));
    font.setPointSize(6);
    return font;
}

} // namespace EditorWindows_vst_kelta_keltb
