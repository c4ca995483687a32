/*
 * Opens an in-place box for a text; doEdit stores the expression before preparedBox is called,
 * since makeValidator reads it for a box made then.
 */
#include "framework/utilities/StrEdit.h"

#include "framework/utilities/CustomLineEdit.h"

#include <QRegularExpressionValidator>

namespace NS_Utilities_vst_kelta_keltb {

CStrEdit::CStrEdit(QWidget* parent, const char* name) : CInPlaceEdit(parent, name) {}

QValidator* CStrEdit::makeValidator()
{
    return new QRegularExpressionValidator(m_validator, this);
}

void CStrEdit::doEdit(const QString& text, const QRegularExpression& validator)
{
    m_validator = validator;
    // Without a box nothing is shown.
    if (CCustomLineEdit* box = preparedBox())
        show(box, text);
}

void CStrEdit::propose(const QString& text)
{
    emit stringProposed(text);
}

} // namespace NS_Utilities_vst_kelta_keltb
