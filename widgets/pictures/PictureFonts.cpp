#include "widgets/pictures/PictureFonts.h"

#include "widgets/pictures/PictureText.h"

#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QThread>

#include <utility>

namespace Pictures_vst_kelta_keltb {

namespace {

QRawFont resized(const QRawFont& font, int pixels)
{
    QRawFont copy = font;
    copy.setPixelSize(pixels);
    return copy;
}

// The sized copies made on the application's thread, a child of the
// application: only that thread finds it, and it goes with the
// application, before the font database does.
class SizedFonts : public QObject {
    Q_OBJECT

public:
    explicit SizedFonts(QCoreApplication* application) : QObject(application) {}

    static SizedFonts& of(QCoreApplication* application)
    {
        if (auto* kept = application->findChild<SizedFonts*>(QString(), Qt::FindDirectChildrenOnly))
            return *kept;
        return *new SizedFonts(application);
    }

    QRawFont get(const QRawFont& font, int pixels)
    {
        const std::pair key(font, pixels);
        if (const auto found = m_fonts.constFind(key); found != m_fonts.constEnd())
            return *found;
        return *m_fonts.insert(key, resized(font, pixels));
    }

private:
    QHash<std::pair<QRawFont, int>, QRawFont> m_fonts;
};

} // namespace

QRawFont referenceFont(bool bold)
{
    return QRawFont::fromFont(pictureFont(ReferencePixels, bold));
}

QRawFont sizedFont(const QRawFont& font, int pixels)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || application->thread() != QThread::currentThread())
        return resized(font, pixels);
    return SizedFonts::of(application).get(font, pixels);
}

} // namespace Pictures_vst_kelta_keltb

#include "PictureFonts.moc"
