#pragma once

#include "utilities_export.h"

#include <QColor>
#include <QObject>

class QValidator;

namespace NS_Utilities_vst_kelta_keltb {

class CCustomLineEdit;

// The object name of the one in-place edit box of a widget.
inline constexpr const char* EditBoxName = "private.orvane/fw/dynamic_edit_control";

// In-place editing on top of a display widget (the controller's parent): a
// borderless edit box that covers the widget and reaches one pixel above it.
// One box serves a widget, whichever controller made it; it keeps the
// length limit, validator and connections of that controller.
//
// An edit ends once: the first of Return, Enter or leaving the box proposes
// the text when the validator takes it and aborts otherwise; Escape aborts.
// The box is hidden when the edit ends, and a hidden box proposes nothing.
class UTILITIES_EXPORT CInPlaceEdit : public QObject {
    Q_OBJECT
public:
    void setBackgroundColor(const QColor& colour);
    void setForegroundColor(const QColor& colour);
    void setColorConversionHue(int hue);

    // The widget's edit box, made when missing; null when the parent is not
    // a widget.
    CCustomLineEdit* editBox();

signals:
    void aborted();

public slots:
    // Proposes the box's text when an edit is open and the validator takes
    // it, aborts when it does not; hides the box.
    void acceptInput();
    // Emits aborted(), hides the box and gives the focus back to the widget.
    void abortInput();

protected:
    CInPlaceEdit(QWidget* parent, const char* name);

    // The box with the controller's colours; null when there is none.
    CCustomLineEdit* preparedBox();
    void show(CCustomLineEdit* box, const QString& text);

private:
    // Emits the controller's proposal of the accepted text.
    virtual void propose(const QString& text) = 0;
    virtual int maxLength() const = 0;
    virtual QValidator* makeValidator() = 0;
    void applyColours(CCustomLineEdit* box) const;

    QColor m_background = Qt::transparent;
    QColor m_text = Qt::transparent;
    int m_hue = 0;
};

} // namespace NS_Utilities_vst_kelta_keltb
