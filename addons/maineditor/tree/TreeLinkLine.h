#pragma once

// The trees' connector line from a tab to the chosen page button.

#include <QColor>
#include <QPoint>
#include <QSize>

class CExpress;

namespace MainEditor_vst_kelta_keltb {

inline const QColor LinkLineColor(255, 0, 30, 255);

// Draws the line on a transparent picture of the tree's size and sets it
// as the layer's background: one segment when both ends lie level, else
// three through the middle x. Null ends clear the line.
void drawLinkLine(CExpress& layer, QSize treeSize, QPoint from, QPoint to);

} // namespace MainEditor_vst_kelta_keltb
