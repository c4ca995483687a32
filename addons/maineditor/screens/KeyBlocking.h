#pragma once

// The input blocking that panels and pages use for their compare masks and
// context menus. GUI thread.

class QObject;
class QRect;
class QWidget;

namespace MainEditor_vst_kelta_keltb {

// Puts the filter (disable) on, or takes it off, the widgets of the tree
// under widget that lie in rect, in the widget's own coordinates; a null or
// otherwise invalid rect takes the whole tree. The walk goes down into a
// child whose geometry meets the rectangle, with the rectangle moved into
// the child's coordinates; a widget whose geometry the rectangle does not
// contain keeps its input. So every widget lying wholly under the mask
// loses it, and no other. Nothing for a null widget or filter.
void disableKeyEvent(QWidget* widget, bool disable, const QRect& rect, QObject* filter);

// Puts the filter on the widget and on every widget below it, depth first
// in child order, the widget itself last.
void eventFilterInstall(QWidget* widget, QObject* filter);

} // namespace MainEditor_vst_kelta_keltb
