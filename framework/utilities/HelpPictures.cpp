#include "framework/utilities/HelpPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextList>

#include <algorithm>
#include <cmath>

namespace NS_Utilities_vst_kelta_keltb {

namespace {

// What Qt's own handler draws for a picture it cannot read.
const char* const UnreadablePicture = ":/qt-project.org/styles/commonstyle/images/file-16.png";
constexpr qreal DefaultDpi = 96;

QByteArray bytesOf(QTextBrowser* browser, const QUrl& url)
{
    return browser->loadResource(QTextDocument::ImageResource, url).toByteArray();
}

// The width of the column the picture at position stands in: the document's
// text width less the page's margins and the indents of its paragraph and
// list; 0 when the document is laid out to no width.
qreal columnWidth(QTextDocument* document, int position)
{
    const qreal textWidth = document->textWidth();
    if (textWidth <= 0)
        return 0;
    const QTextFrameFormat page = document->rootFrame()->frameFormat();
    const QTextBlock block = document->findBlock(position);
    const QTextBlockFormat paragraph = block.blockFormat();
    qreal indents = paragraph.leftMargin() + paragraph.rightMargin() + std::max<qreal>(0, paragraph.textIndent()) +
                    paragraph.indent() * document->indentWidth();
    if (const QTextList* list = block.textList())
        indents += list->format().indent() * document->indentWidth();
    return textWidth - page.leftMargin() - page.rightMargin() - 2 * (page.padding() + page.border()) - indents;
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
// Unlike it, a picture wider than its column is drawn at the column's
// width, in its proportions, as the guide's style asks (max-width: 100%),
// so that the page never needs scrolling sideways.
QSizeF HelpPictures::intrinsicSize(QTextDocument* document, int position, const QTextFormat& format)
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
    const qreal column = columnWidth(document, position);
    if (column >= 1 && size.width() > column)
        size = QSizeF(std::floor(column), std::round(size.height() * std::floor(column) / size.width()));
    return size;
}

void HelpPictures::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format)
{
    const QPixmap pixmap = pixmapOf(urlOf(format));
    const bool scaled = rect.size() != QSizeF(pixmap.size());
    const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth || scaled);
    painter->drawPixmap(rect, pixmap, pixmap.rect());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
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
