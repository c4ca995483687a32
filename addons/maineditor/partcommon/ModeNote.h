#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

namespace PartCommon_vst_kelta_keltb {

// A note in the place of controls that the instrument's mode hides: it
// covers their captions with the page's ground, says in one line why the
// controls are not there, and in full in its tool tip. Hidden until told
// why. GUI thread only.
class ModeNote : public QWidget {
public:
    // margin: how far the words keep from the note's edges, where other
    // controls stand close beside it.
    ModeNote(QWidget* page, const QRect& place, const QColor& ground, int margin = 0);

    // Shows the note with its line and tool tip.
    void showWhy(const QString& line, const QString& full);
    // The ground of the page behind it, where the page changes its own.
    void setGround(const QColor& ground);
    const QString& line() const { return m_line; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_ground;
    int m_margin;
    QString m_line;
};

} // namespace PartCommon_vst_kelta_keltb
