#pragma once

// Every frame's words of every common picture, and captions of the
// add-ons' pictures that are longer or of other characters.

#include "widgets/pictures/CommonPictures.h"
#include "widgets/pictures/PictureCaptions.h"

#include <QStringList>

namespace Pictures_vst_kelta_keltb {

inline QStringList standInCaptions()
{
    QStringList captions{QStringLiteral("KELTA/KELTB Editor"), QStringLiteral("Please wait"),
                         QStringLiteral("Insertion A"), QStringLiteral("1/16"), QStringLiteral("×"),
                         QStringLiteral("Velocity Limit Hi")};
    for (const PictureRow& row : commonPictures())
        for (int frame = 0; frame < row.frames; ++frame)
            if (const QString words = frameCaption(captionOf(row), frame); !words.isEmpty())
                captions.append(words);
    captions.removeDuplicates();
    return captions;
}

} // namespace Pictures_vst_kelta_keltb
