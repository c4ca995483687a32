#pragma once

// Pieces the forms of the import and store windows share: their fonts, the
// folder buttons and the scroll bar beside a list, a film-strip button and
// the keyboard shortcuts of a window.

#include "addons/common/FormFonts.h"
#include "addons/importstore/ImportStorePictures.h"

#include <QFont>
#include <QRect>

class COnOffButton_vst_kelta_keltb;
class CScrollBar_vst_kelta_keltb;
class QWidget;

namespace ImportStore_vst_kelta_keltb {

// The forms' own font (that of every add-on window).
using EditorWindows_vst_kelta_keltb::formFont;
// The drag picture's: "SOREL VJ font 7 Reg", 7 pixels.
QFont importStoreDragFont();

// A push button (not checkable) drawn from a two-image film strip.
COnOffButton_vst_kelta_keltb* makeStripButton(QWidget* parent, const QRect& geometry, const QString& name,
                                              const ImportStorePicture& strip);
// A folder button beside a list: a strip button that takes the focus by click.
COnOffButton_vst_kelta_keltb* makeFolderButton(QWidget* parent, const QRect& geometry, const QString& name,
                                               const ImportStorePicture& strip);
// The vertical scroll bar beside a list, with its six pictures.
CScrollBar_vst_kelta_keltb* makeListScrollBar(QWidget* parent, const QRect& geometry, const QString& name);

// An action of window with the key sequence of keys whose triggered()
// reaches slot of window (Qt's encoded slot text).
void installWindowShortcut(QWidget* window, const QString& keys, const char* slot);

// The application's wait cursor while it lives (when asked for).
class WaitCursor {
public:
    explicit WaitCursor(bool shown = true);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    const bool m_shown;
};

} // namespace ImportStore_vst_kelta_keltb
