#pragma once

// Gallery pictures of the part pages: a bound page shown as the part tree
// shows it, grabbed once it has drawn, and kept in the folder
// PART_PAGE_GALLERY names when that is set.

#include <QDir>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace PartCommonTest {

inline QImage pictureOfShownPage(QWidget& page)
{
    page.show();
    QTest::qWait(20);
    QImage picture = page.grab().toImage();
    EXPECT_EQ(picture.size(), QSize(515, 540));
    return picture;
}

// "<page>-mixing-normal.png" or "<page>-voice-drum.png".
inline QString modeAndVoiceFileName(const char* page, bool voiceModeDrum)
{
    return QStringLiteral("%1-%2.png")
        .arg(QLatin1String(page), voiceModeDrum ? QStringLiteral("voice-drum") : QStringLiteral("mixing-normal"));
}

inline void keepInGallery(const QImage& picture, const QString& fileName)
{
    const QString folder = qEnvironmentVariable("PART_PAGE_GALLERY");
    if (!folder.isEmpty())
        picture.save(QDir(folder).filePath(fileName));
}

} // namespace PartCommonTest
