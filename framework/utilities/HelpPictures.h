#pragma once

#include "utilities_export.h"

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QTextObjectInterface>
#include <QUrl>

#include <list>

class QTextBrowser;

namespace NS_Utilities_vst_kelta_keltb {

// The pictures of the document a QTextBrowser shows, in place of Qt's own
// picture handler, which decodes every picture of a document when it lays it
// out and keeps them all. The document is laid out with the sizes the
// pictures' file headers give (or the width and height of their tags, as
// Qt's handler reads them), but no wider than the column it stands in (a
// wider one is scaled down to it); a picture is decoded only when it is drawn, and
// the decoded pictures are kept, the last drawn first, up to a budget of
// twice the browser's viewport (at least MinimumBudget bytes), which holds
// every picture in view at once. Owned by the browser; GUI thread only.
class UTILITIES_EXPORT HelpPictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // Two of the largest pictures of the guide (a whole editor window each).
    static constexpr qint64 MinimumBudget = 8 * 1024 * 1024;

    // Draws the pictures of browser's document from now on; call it before
    // the browser is given its source.
    static HelpPictures* install(QTextBrowser* browser);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

    // What it holds and has done, for tests: pictures and bytes decoded now,
    // decodes since it was installed.
    int heldPictures() const { return int(m_held.size()); }
    qint64 heldBytes() const { return m_heldBytes; }
    int decodes() const { return m_decodes; }
    qint64 budget() const;

private:
    struct Held {
        QUrl url;
        QPixmap pixmap;
    };

    explicit HelpPictures(QTextBrowser* browser);
    QUrl urlOf(const QTextFormat& format) const;
    QSize fileSizeOf(const QUrl& url);
    QPixmap pixmapOf(const QUrl& url);
    void keepWithinBudget();

    QTextBrowser* m_browser;
    QHash<QUrl, QSize> m_fileSizes;
    std::list<Held> m_held; // the last drawn first
    qint64 m_heldBytes = 0;
    int m_decodes = 0;
};

} // namespace NS_Utilities_vst_kelta_keltb
