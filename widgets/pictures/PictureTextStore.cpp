#include "widgets/pictures/PictureTextStore.h"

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

// The lines and fonts made on the application's thread, a child of the
// application: only that thread finds it, and it goes with the
// application, before the font database does.
class KeptText : public QObject {
    Q_OBJECT

public:
    explicit KeptText(QCoreApplication* application) : QObject(application) {}

    // The application's store when this is its thread; null otherwise.
    static KeptText* here()
    {
        QCoreApplication* application = QCoreApplication::instance();
        if (application == nullptr || application->thread() != QThread::currentThread())
            return nullptr;
        if (auto* kept = application->findChild<KeptText*>(QString(), Qt::FindDirectChildrenOnly))
            return kept;
        return new KeptText(application);
    }

    PictureLine line(const QString& text, bool bold)
    {
        const std::pair key(text, bold);
        if (const auto found = m_lines.constFind(key); found != m_lines.constEnd())
            return *found;
        return *m_lines.insert(key, PictureLine(text, bold));
    }

    QRawFont font(const QRawFont& font, int pixels)
    {
        const std::pair key(font, pixels);
        if (const auto found = m_fonts.constFind(key); found != m_fonts.constEnd())
            return *found;
        return *m_fonts.insert(key, resized(font, pixels));
    }

private:
    QHash<std::pair<QString, bool>, PictureLine> m_lines;
    QHash<std::pair<QRawFont, int>, QRawFont> m_fonts;
};

} // namespace

PictureLine shapedLine(const QString& text, bool bold)
{
    KeptText* kept = KeptText::here();
    return kept != nullptr ? kept->line(text, bold) : PictureLine(text, bold);
}

QRawFont sizedFont(const QRawFont& font, int pixels)
{
    KeptText* kept = KeptText::here();
    return kept != nullptr ? kept->font(font, pixels) : resized(font, pixels);
}

} // namespace Pictures_vst_kelta_keltb

#include "PictureTextStore.moc"
