/*
 * Fills the in-place box with a number cut out of a display text, and turns the entered text back
 * into a double for the signal.
 */
#include "framework/utilities/NumEdit.h"

#include "framework/utilities/CustomLineEdit.h"
#include "framework/utilities/NumberFormat.h"

#include <QDoubleValidator>

namespace NS_Utilities_vst_kelta_keltb {

CNumEdit::CNumEdit(QWidget* parent, const char* name) : CInPlaceEdit(parent, name) {}

QValidator* CNumEdit::makeValidator()
{
    // The numbers are written and read in the C form ("-3.5", no grouping).
    auto* validator = new QDoubleValidator(-999999.9, 999999.9, 6, this);
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    validator->setLocale(plain);
    return validator;
}

void CNumEdit::doEdit(const QString& text, const char* format)
{
    CCustomLineEdit* box = preparedBox();
    if (!box)
        return;
    // Cutting at the first letter also cuts exponents: "1e3" becomes "1", shown as "1.0" with
    // "%.1f". Text that starts with a letter leaves nothing, which converts to 0.
    QString shown = text;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (shown[i].isLetter()) {
            shown.truncate(i);
            break;
        }
    if (!shown.contains(QChar(0x20AC)))
        shown = formatNumber(format, shown.toDouble());
    show(box, shown);
}

void CNumEdit::propose(const QString& text)
{
    // Text that does not read as a number is emitted as 0.
    emit numberProposed(text.toDouble());
}

} // namespace NS_Utilities_vst_kelta_keltb
