#pragma once

// The fonts the add-on windows' forms share: a family in its plain face and
// the forms' own font. Each form sets its other fonts' sizes from the plain
// face.

#include <QFont>
#include <QString>

namespace EditorWindows_vst_kelta_keltb {

// The family at normal weight, upright, neither underlined nor struck out.
QFont plainFont(const QString& family);

// The forms' own font: "SOREL VJ font 8", 6 points, plain.
QFont formFont();

} // namespace EditorWindows_vst_kelta_keltb
