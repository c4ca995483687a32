#pragma once

#include "framework/utilities/InPlaceEdit.h"

#include <QRegularExpression>

namespace NS_Utilities_vst_kelta_keltb {

// In-place entry of a text of at most 5 characters that the validator
// expression takes.
class UTILITIES_EXPORT CStrEdit : public CInPlaceEdit {
    Q_OBJECT
public:
    CStrEdit(QWidget* parent, const char* name);

    // Opens the box with text; validator becomes the expression a box made
    // from now on checks against.
    void doEdit(const QString& text, const QRegularExpression& validator);

signals:
    void stringProposed(const QString& text);

private:
    void propose(const QString& text) override;
    int maxLength() const override { return 5; }
    QValidator* makeValidator() override;

    QRegularExpression m_validator;
};

} // namespace NS_Utilities_vst_kelta_keltb
