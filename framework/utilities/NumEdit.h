#pragma once

#include "framework/utilities/InPlaceEdit.h"

namespace NS_Utilities_vst_kelta_keltb {

// In-place entry of a number: at most 6 characters, values from -999999.9
// to 999999.9 with up to 6 decimals.
class UTILITIES_EXPORT CNumEdit : public CInPlaceEdit {
    Q_OBJECT
public:
    CNumEdit(QWidget* parent, const char* name);

    // Opens the box with the number that text starts with (up to its first
    // letter: "12.5dB" gives 12.5), written with format; format must hold
    // exactly one floating conversion, else "%.1f" is used. A text with a
    // euro sign is shown cut, not reformatted.
    void doEdit(const QString& text, const char* format);

signals:
    void numberProposed(double value);

private:
    void propose(const QString& text) override;
    int maxLength() const override { return 6; }
    QValidator* makeValidator() override;
};

} // namespace NS_Utilities_vst_kelta_keltb
