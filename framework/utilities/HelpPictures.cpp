#include "framework/utilities/HelpPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPaintDevice>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFormat>

#include <algorithm>

namespace NS_Utilities_vst_kelta_keltb {

namespace {

// What Qt's own handler draws for a picture it cannot read.
const char* const UnreadablePicture = ":/qt-project.org/styles/commonstyle/images/file-16.png";
constexpr qreal DefaultDpi = 96;

QByteArray bytesOf(QTextBrowser* browser, const QUrl& url)
{
    return browser->loadResource(QTextDocument::ImageResource, url).toByteArray();
}

qint64 bytesHeldBy(const QPixmap& pixmap)
{
    return qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
}

} // namespace

HelpPictures* HelpPictures::install(QTextBrowser* browser)
{
    auto* pictures = new HelpPictures(browser);
    browser->document()->documentLayout()->registerHandler(QTextFormat::ImageObject, pictures);
    return pictures;
}

HelpPictures::HelpPictures(QTextBrowser* browser) : QObject(browser), m_browser(browser) {}

QUrl HelpPictures::urlOf(const QTextFormat& format) const
{
    return m_browser->source().resolved(QUrl::fromEncoded(format.toImageFormat().name().toUtf8()));
}

QSize HelpPictures::fileSizeOf(const QUrl& url)
{
    auto known = m_fileSizes.constFind(url);
    if (known != m_fileSizes.constEnd())
        return *known;
    QByteArray bytes = bytesOf(m_browser, url);
    QBuffer buffer(&bytes);
    QSize size = QImageReader(&buffer).size();
    if (!size.isValid())
        size = QPixmap(QLatin1String(UnreadablePicture)).size();
    m_fileSizes.insert(url, size);
    return size;
}

// As Qt's handler: a missing width or height follows the picture's own
// proportions, and a document laid out for a printer is scaled to its dpi.
QSizeF HelpPictures::intrinsicSize(QTextDocument* document, int, const QTextFormat& format)
{
    const QTextImageFormat image = format.toImageFormat();
    const bool hasWidth = image.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = image.hasProperty(QTextFormat::ImageHeight);
    QSizeF size(qRound(image.width()), qRound(image.height()));
    if (!hasWidth || !hasHeight) {
        const QSize own = fileSizeOf(urlOf(format));
        if (own.isEmpty())
            return {};
        if (!hasWidth)
            size.setWidth(hasHeight ? qRound(size.height() * own.width() / qreal(own.height())) : own.width());
        if (!hasHeight)
            size.setHeight(hasWidth ? qRound(size.width() * own.height() / qreal(own.width())) : own.height());
    }
    if (const QPaintDevice* device = document->documentLayout()->paintDevice())
        size *= device->logicalDpiY() / DefaultDpi;
    return size;
}

void HelpPictures::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format)
{
    const QPixmap pixmap = pixmapOf(urlOf(format));
    painter->drawPixmap(rect, pixmap, pixmap.rect());
}

QPixmap HelpPictures::pixmapOf(const QUrl& url)
{
    auto held = std::find_if(m_held.begin(), m_held.end(), [&](const Held& one) { return one.url == url; });
    if (held != m_held.end()) {
        m_held.splice(m_held.begin(), m_held, held);
        return m_held.front().pixmap;
    }
    QByteArray bytes = bytesOf(m_browser, url);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    QPixmap pixmap = QPixmap::fromImageReader(&reader);
    ++m_decodes;
    if (pixmap.isNull())
        pixmap = QPixmap(QLatin1String(UnreadablePicture));
    m_held.push_front({url, pixmap});
    m_heldBytes += bytesHeldBy(pixmap);
    keepWithinBudget();
    return pixmap;
}

qint64 HelpPictures::budget() const
{
    const QWidget* view = m_browser->viewport();
    const qreal ratio = view->devicePixelRatioF();
    const qint64 viewBytes = qint64(view->width() * ratio) * qint64(view->height() * ratio) * 4;
    return std::max(MinimumBudget, 2 * viewBytes);
}

// The picture just drawn stays, however large.
void HelpPictures::keepWithinBudget()
{
    const qint64 limit = budget();
    while (m_held.size() > 1 && m_heldBytes > limit) {
        m_heldBytes -= bytesHeldBy(m_held.back().pixmap);
        m_held.pop_back();
    }
}

} // namespace NS_Utilities_vst_kelta_keltb
