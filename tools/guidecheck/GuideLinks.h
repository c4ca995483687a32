#pragma once

// The user's guide read as a browser reads it: its anchors, its links and
// its pictures, all of which must be found beside it.

#include <QString>
#include <QStringList>

namespace GuideCheck {

struct GuideReferences {
    QStringList anchors;  // id="…" and name="…"
    QStringList links;    // href="…"
    QStringList pictures; // src="…"
};

// The references of an HTML text, in the order of the text.
GuideReferences referencesOf(const QString& html);

// What a reader of the page would miss, one line each: a link to an anchor
// the page lacks, a link to a file that is not beside the page, a link that
// leaves the guide (the guide opens where no network may be), a picture
// that is missing or does not load, and a file of the pictures folder that
// the page does not show.
QStringList brokenReferences(const QString& pagePath, const QString& picturesFolder);

} // namespace GuideCheck
