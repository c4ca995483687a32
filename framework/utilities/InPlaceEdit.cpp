#include "framework/utilities/InPlaceEdit.h"

#include "framework/utilities/CustomLineEdit.h"
#include "framework/utilities/HueConversion.h"

namespace NS_Utilities_vst_kelta_keltb {

CInPlaceEdit::CInPlaceEdit(QWidget* parent, const char* name) : QObject(parent)
{
    setObjectName(QString::fromLatin1(name));
}

void CInPlaceEdit::setBackgroundColor(const QColor& colour)
{
    m_background = colour;
}

void CInPlaceEdit::setForegroundColor(const QColor& colour)
{
    m_text = colour;
}

void CInPlaceEdit::setColorConversionHue(int hue)
{
    m_hue = hue;
}

void CInPlaceEdit::applyColours(CCustomLineEdit* box) const
{
    QPalette palette = box->palette();
    palette.setColor(box->backgroundRole(), createConversionColor(m_background, m_hue));
    palette.setColor(box->foregroundRole(), createConversionColor(m_text, m_hue));
    box->setPalette(palette);
    box->setContextMenuColorConversionHue(m_hue);
}

CCustomLineEdit* CInPlaceEdit::editBox()
{
    auto* widget = qobject_cast<QWidget*>(parent());
    if (!widget)
        return nullptr;
    for (QLineEdit* edit : widget->findChildren<QLineEdit*>(EditBoxName))
        if (auto* box = qobject_cast<CCustomLineEdit*>(edit))
            return box;

    auto* box = new CCustomLineEdit(widget, EditBoxName);
    connect(box, &QLineEdit::editingFinished, this, &CInPlaceEdit::acceptInput);
    connect(box, &QLineEdit::returnPressed, this, &CInPlaceEdit::acceptInput);
    connect(box, &CCustomLineEdit::abortEdit, this, &CInPlaceEdit::abortInput);
    applyColours(box);
    box->setFrame(false);
    box->setMaxLength(maxLength());
    box->setFocusPolicy(Qt::ClickFocus);
    box->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    box->setGeometry(0, -1, widget->width(), widget->height() + 1);
    box->setValidator(makeValidator());
    return box;
}

void CInPlaceEdit::acceptInput()
{
    CCustomLineEdit* box = editBox();
    if (!box || box->isHidden())
        return;
    if (!box->hasAcceptableInput()) {
        abortInput();
        return;
    }
    const QString text = box->text();
    box->hide();
    propose(text);
}

CCustomLineEdit* CInPlaceEdit::preparedBox()
{
    CCustomLineEdit* box = editBox();
    if (box)
        applyColours(box);
    return box;
}

void CInPlaceEdit::show(CCustomLineEdit* box, const QString& text)
{
    box->setText(text);
    box->selectAll();
    box->show();
    box->setFocus(Qt::OtherFocusReason);
}

void CInPlaceEdit::abortInput()
{
    CCustomLineEdit* box = editBox();
    if (!box)
        return;
    emit aborted();
    box->hide();
    if (auto* widget = qobject_cast<QWidget*>(parent()))
        widget->setFocus(Qt::OtherFocusReason);
}

} // namespace NS_Utilities_vst_kelta_keltb
