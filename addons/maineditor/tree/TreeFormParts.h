#pragma once

// The building blocks of the trees' forms: each makes one widget on its
// parent with its object name, geometry and the settings the trees' forms
// share. GUI thread only.

#include <QFont>
#include <QPixmap>
#include <QRect>

class CBgFrame_vst_kelta_keltb;
class CExpress;
class COnOffButton_vst_kelta_keltb;
class CRadioButton_vst_kelta_keltb;
class QFrame;
class QWidget;

namespace MainEditor_vst_kelta_keltb::TreeForm {

// How a radio button of a form takes its state. A button given a film
// strip of two pictures draws it whatever its kind.
enum RadioKind {
    RadioFilmStrip, // checked on press, a film strip of two pictures
    RadioOnPress,   // checked on press, no picture of its own
    RadioPlain,     // Qt's own press and release
};

// The tree's picture at path (TreePictures), null for a null path.
QPixmap picture(const char* path);
// The forms' fonts: the family at the point size, weight 50, upright.
QFont formFont(const char* family, int pointSize);
// Names, sizes (203 by 419 unless given) and dresses a tree's form.
void prepareForm(CBgFrame_vst_kelta_keltb* form, const char* name, const char* background,
                 QSize size = {203, 419});
QFrame* frame(QWidget* parent, const char* name, const QRect& geometry);
CBgFrame_vst_kelta_keltb* subFrame(QWidget* parent, const char* name, const QRect& geometry);
CRadioButton_vst_kelta_keltb* radio(QWidget* parent, const char* name, const QRect& geometry,
                                    const char* filmStrip, bool checked, RadioKind kind = RadioFilmStrip);
// A button that changes state on press and release alike.
COnOffButton_vst_kelta_keltb* onOff(QWidget* parent, const char* name, const QRect& geometry);
CExpress* expressLabel(QWidget* parent, const char* name, const QRect& geometry, const char* background);

} // namespace MainEditor_vst_kelta_keltb::TreeForm
