/*
 * Pulls the quoted id, name, href and src values out of an HTML text and reports those that lead
 * nowhere on disk. brokenReferences reads the page, passes its text through referencesOf and
 * resolves the results against the page's own folder. Findings come in a fixed order: links,
 * pictures, then files the page leaves unshown.
 */
#include "tools/guidecheck/GuideLinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>

namespace GuideCheck {

namespace {

QStringList attributeValues(const QString& html, const QString& attribute)
{
    QStringList values;
    // Matches values in double quotes only, in either case of the attribute's name; the capture is
    // what stands between the quotes.
    const QRegularExpression pattern(QStringLiteral("\\b%1\\s*=\\s*\"([^\"]*)\"").arg(attribute),
                                     QRegularExpression::CaseInsensitiveOption);
    for (auto match = pattern.globalMatch(html); match.hasNext();)
        values << match.next().captured(1);
    return values;
}

bool leavesTheGuide(const QString& reference)
{
    const QUrl url(reference);
    // A reference starting with "//" has a host but no scheme, so the first test alone would miss
    // it.
    return !url.scheme().isEmpty() || reference.startsWith(QLatin1String("//"));
}

} // namespace

GuideReferences referencesOf(const QString& html)
{
    return {attributeValues(html, QStringLiteral("id")) + attributeValues(html, QStringLiteral("name")),
            attributeValues(html, QStringLiteral("href")), attributeValues(html, QStringLiteral("src"))};
}

QStringList brokenReferences(const QString& pagePath, const QString& picturesFolder)
{
    QFile page(pagePath);
    // An unreadable page gives this single finding, since nothing else could be judged.
    if (!page.open(QIODevice::ReadOnly))
        return {QStringLiteral("the page %1 cannot be read").arg(pagePath)};
    const GuideReferences references = referencesOf(QString::fromUtf8(page.readAll()));
    const QDir beside = QFileInfo(pagePath).dir();
    QStringList broken;
    for (const QString& link : references.links) {
        // Tested first, because a link with a scheme would otherwise be looked up as a file.
        if (leavesTheGuide(link)) {
            broken << QStringLiteral("link %1 leaves the guide").arg(link);
        } else if (link.startsWith('#')) {
            if (!references.anchors.contains(link.mid(1)))
                broken << QStringLiteral("link %1 names no anchor of the page").arg(link);
        } else if (!QFileInfo::exists(beside.filePath(QUrl(link).path()))) {
            broken << QStringLiteral("link %1 names no file beside the page").arg(link);
        }
    }
    QStringList shown;
    for (const QString& picture : references.pictures) {
        const QString path = beside.filePath(picture);
        // Canonical paths let two spellings of one file compare equal in the last loop.
        shown << QFileInfo(path).canonicalFilePath();
        if (leavesTheGuide(picture))
            broken << QStringLiteral("picture %1 leaves the guide").arg(picture);
        else if (!QFileInfo(path).isFile())
            broken << QStringLiteral("picture %1 is missing").arg(picture);
        else if (QImage(path).isNull())
            broken << QStringLiteral("picture %1 does not load").arg(picture);
    }
    const QDir pictures(picturesFolder);
    // Lists the files directly in the folder, sorted by name, so the order of findings is stable.
    for (const QFileInfo& file : pictures.entryInfoList(QDir::Files, QDir::Name)) {
        if (!shown.contains(file.canonicalFilePath()))
            broken << QStringLiteral("%1 is not shown by the page").arg(pictures.relativeFilePath(file.filePath()));
    }
    return broken;
}

} // namespace GuideCheck
