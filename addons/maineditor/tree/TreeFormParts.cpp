/*
 * Makes the widgets of the trees' forms one by one and returns plain pointers, with the parent
 * passed in as Qt owner, so callers must not delete them separately. Pictures come through
 * picture(): a radio's film strip is fetched while the button is made, a form's or label's
 * background by a function handed to setBackgroundAtPaint.
 */
#include "addons/maineditor/tree/TreeFormParts.h"

#include "addons/maineditor/tree/TreePictures.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"

#include <QFrame>

namespace MainEditor_vst_kelta_keltb::TreeForm {

QPixmap picture(const char* path)
{
    return path != nullptr ? TreePictures::picture(QString::fromLatin1(path)) : QPixmap();
}

QFont formFont(const char* family, int pointSize)
{
    QFont font(QString::fromLatin1(family), pointSize, 50);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

void prepareForm(CBgFrame_vst_kelta_keltb* form, const char* name, const char* background, QSize size)
{
    // A name the form already has is kept; the given one fills in for an empty name.
    if (form->objectName().isEmpty())
        form->setObjectName(name);
    form->resize(size);
    form->setFont(formFont("SOREL VJ font 8", 6));
    // The lambda copies the pointer and not the text, so the path must stay valid as long as the
    // form may paint. A string literal does.
    form->setBackgroundAtPaint([background] { return picture(background); });
}

QFrame* frame(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* made = new QFrame(parent);
    made->setObjectName(name);
    made->setGeometry(geometry);
    return made;
}

CBgFrame_vst_kelta_keltb* subFrame(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* made = new CBgFrame_vst_kelta_keltb(parent, name);
    made->setGeometry(geometry);
    return made;
}

CRadioButton_vst_kelta_keltb* radio(QWidget* parent, const char* name, const QRect& geometry,
                                    const char* filmStrip, bool checked, RadioKind kind)
{
    auto* made = new CRadioButton_vst_kelta_keltb(parent, name);
    made->setGeometry(geometry);
    if (kind != RadioPlain)
        made->setOnTrigger(CRadioButton_vst_kelta_keltb::buttonPush);
    // A strip forces two sub-images even on a RadioPlain button. Without a strip, RadioFilmStrip
    // still gets two, ready for a picture set later, while RadioOnPress and RadioPlain keep the
    // widget's default.
    if (kind == RadioFilmStrip || filmStrip != nullptr)
        made->setnSubImages(2);
    if (filmStrip != nullptr)
        made->setCombinedImage(picture(filmStrip));
    made->setChecked(checked);
    return made;
}

COnOffButton_vst_kelta_keltb* onOff(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* made = new COnOffButton_vst_kelta_keltb(parent, name);
    made->setGeometry(geometry);
    made->setOffStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    made->setOnStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    return made;
}

CExpress* expressLabel(QWidget* parent, const char* name, const QRect& geometry, const char* background)
{
    auto* made = new CExpress(parent);
    made->setObjectName(name);
    made->setGeometry(geometry);
    if (background != nullptr)
        made->setBackgroundAtPaint([background] { return picture(background); });
    return made;
}

} // namespace MainEditor_vst_kelta_keltb::TreeForm
