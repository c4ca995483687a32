#include "framework/utilities/TextTrim.h"

#include <QFontMetrics>

namespace NS_Utilities_vst_kelta_keltb {

namespace {

// Where the next character goes, for a text of the given length; the
// ellipsis then stands at that place.
qsizetype dropPosition(Qt::Alignment alignment, qsizetype length)
{
    switch (alignment & 0x1F) {
    case Qt::AlignHCenter:
        return length / 2;
    case Qt::AlignLeft:
        return 0;
    default:
        return length - 1;
    }
}

} // namespace

QString trimText(const QPaintDevice* device, const QFont& font, const QString& text, int maxWidth,
                 const QString& ellipsis, Qt::Alignment alignment)
{
    const QFontMetrics metrics(font, device);
    if (metrics.horizontalAdvance(text) <= maxWidth)
        return text;

    QString rest = text;
    while (!rest.isEmpty()) {
        const qsizetype at = dropPosition(alignment, rest.size());
        rest.remove(at, 1);
        const QString candidate = rest.left(at) + ellipsis + rest.mid(at);
        if (metrics.horizontalAdvance(candidate) <= maxWidth)
            return candidate;
    }
    return ellipsis;
}

} // namespace NS_Utilities_vst_kelta_keltb
