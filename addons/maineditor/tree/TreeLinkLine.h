#pragma once

// The trees' connector line from a tab to the chosen page button.

#include <QColor>
#include <QPoint>
#include <QSize>

#include <utility>

class CExpress;
class QWidget;

namespace MainEditor_vst_kelta_keltb {

inline const QColor LinkLineColor(255, 0, 30, 255);

// The line's ends in the tree: the middle of the tab's right edge and one
// pixel left of the button's middle; null points when either is missing.
std::pair<QPoint, QPoint> linkEnds(const QWidget* tree, const QWidget* from, const QWidget* to);

// Draws the line on a transparent picture of the tree's size and sets it
// as the layer's background: one segment when both ends lie level, else
// three through the middle x. Null ends clear the line.
void drawLinkLine(CExpress& layer, QSize treeSize, QPoint from, QPoint to);

} // namespace MainEditor_vst_kelta_keltb
