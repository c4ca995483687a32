#pragma once

#include "widgets/binding/BoundWidgetMembers.h"
#include "widgets/binding/CursorService.h"
#include "widgets/binding/DoubleBuffered.h"
#include "widgets/binding/ParameterBinding.h"
#include "widgets_export.h"

#include "framework/memapi/TMemProxy.h"

#include <QAbstractSlider>
#include <QColor>
#include <QPixmap>

#include <memory>

namespace NS_Utilities_vst_kelta_keltb {
class CNumEdit;
class CStrEdit;
} // namespace NS_Utilities_vst_kelta_keltb

// The value field of the editor pages: the parameter's value as text that
// acts as a slider. A vertical drag (pointer hidden and held at the centre)
// changes the value, the wheel and the arrow and page keys step it, and a
// double-click on an editable field opens a number or text box. The text is
// the memory API's display string, shaped by a fixed text for one value, a
// regular-expression replacement and trimming; unbound, the value written
// with formatLabel (when it is one floating conversion, else "%.0f").
// GUI thread only; process() may be called on any thread.
#ifdef Q_MOC_RUN
class CTextSlider : public QAbstractSlider,
                    public TMemProxy
#else
class WIDGETS_EXPORT CTextSlider_vst_kelta_keltb
    : public Widgets_vst_kelta_keltb::DoubleBuffered<QAbstractSlider>,
      public MemAPI_vst_kelta_keltb::TMemProxy
#endif
{
    Q_OBJECT
public:
    enum TEditType { editNumber = 0, editString = 1 };
    Q_ENUM(TEditType)

private:
    Q_PROPERTY(TEditType editType READ editType WRITE setEditType)
    Q_PROPERTY(bool editable READ editable WRITE setEditable)
    Q_PROPERTY(bool useTableId READ useTableId WRITE setUseTableId)
    Q_PROPERTY(bool enableFocusRect READ enableFocusRect WRITE setEnableFocusRect)
    Q_PROPERTY(bool convertK READ convertK WRITE setConvertK)
    Q_PROPERTY(bool trim READ trim WRITE setTrim)
    Q_PROPERTY(QString trimLabel READ trimLabel WRITE setTrimLabel)
    Q_PROPERTY(QString formatLabel READ formatLabel WRITE setFormatLabel)
    Q_PROPERTY(QString matchLabel READ matchLabel WRITE setMatchLabel)
    Q_PROPERTY(int matchValue READ matchValue WRITE setMatchValue)
    Q_PROPERTY(int rangeDiv READ rangeDiv WRITE setRangeDiv)
    Q_PROPERTY(int rangeOffset READ rangeOffset WRITE setRangeOffset)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QPixmap backgroundPixmap READ backgroundPixmap WRITE setBackgroundPixmap)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(QString replaceBefore READ replaceBefore WRITE setReplaceBefore)
    Q_PROPERTY(QString replaceAfter READ replaceAfter WRITE setReplaceAfter)
    Q_PROPERTY(QString editStrRule READ editStrRule WRITE setEditStrRule)
    Q_PROPERTY(QString evaluateRemove READ evaluateRemove WRITE setEvaluateRemove)
    Q_PROPERTY(Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    KELTA_BOUND_UNDO_LIST_PROPERTY
    KELTA_BOUND_PROPERTIES

public:
    // Makes the display text of a value itself (its answer is not used).
    using LookupFunc = bool (*)(QString& text, int value);

    explicit CTextSlider_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr,
                                         Qt::WindowFlags flags = {});
    ~CTextSlider_vst_kelta_keltb() override;

    QSize sizeHint() const override
    {
        return {50, 13};
    }
    QSize minimumSizeHint() const override
    {
        return {0, 0};
    }

    TEditType editType() const;
    void setEditType(TEditType type);
    bool editable() const;
    void setEditable(bool on);
    bool useTableId() const;
    void setUseTableId(bool on);
    bool enableFocusRect() const;
    void setEnableFocusRect(bool on);
    bool convertK() const;
    void setConvertK(bool on);
    bool trim() const;
    void setTrim(bool on);
    QString trimLabel() const;
    void setTrimLabel(const QString& ellipsis);
    QString formatLabel() const;
    void setFormatLabel(const QString& format);
    QString matchLabel() const;
    void setMatchLabel(const QString& text);
    int matchValue() const;
    void setMatchValue(int value);
    int rangeDiv() const;
    void setRangeDiv(int divisor);
    int rangeOffset() const;
    void setRangeOffset(int offset);
    QColor foregroundColor() const;
    void setForegroundColor(const QColor& colour);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& colour);
    QPixmap backgroundPixmap() const;
    void setBackgroundPixmap(const QPixmap& picture);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    QString replaceBefore() const;
    void setReplaceBefore(const QString& pattern);
    QString replaceAfter() const;
    void setReplaceAfter(const QString& text);
    QString editStrRule() const;
    void setEditStrRule(const QString& rule);
    QString evaluateRemove() const;
    void setEvaluateRemove(const QString& pattern);
    Qt::CaseSensitivity caseSensitivity() const;
    void setCaseSensitivity(Qt::CaseSensitivity sensitivity);
    int tableId() const;
    void setTableId(int table);
    QString undoNamedAddressList() const
    {
        return m_binding.undoNamedAddressList();
    }
    void setUndoNamedAddressList(const QString& list)
    {
        m_binding.setUndoNamedAddressList(list);
    }
    QString valueLabel() const;
    void setValueLabel(const QString& text);
    void setLookupFunc(LookupFunc lookup);

    // The display text of value.
    void stringForValue(int value, QString& text) const;
    QString stringForValue(int value) const;
    // The number that the display text of value shows.
    double editValue(int value) const;
    // The format of the unbound text and the number box: formatLabel when it
    // is one floating conversion, else empty (the defaults apply).
    QByteArray acceptedFormat() const;
    QString displayText() const;

    bool isEditing() const;
    void abortEditing();
    void acceptEditing();

    void mousePress(const QPoint& position);
    void mouseMove(const QPoint& position);
    void mouseRelease();

    void connectMemAPI() override
    {
        m_binding.registerObserver();
    }
    void polish() override;
    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    KELTA_BOUND_SLOTS
    void acceptNum(double val);
    void acceptStr(const QString& text);
    void abortEdit();

protected slots:
    void updateValue();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Private;

    void showValue(const Widgets_vst_kelta_keltb::ValueUpdate& update);
    void centrePointer();
    void openNumberEditor();
    void openStringEditor();
    // Takes a typed result: one undo step when it changes the value.
    void applyEdited(int result);

    std::unique_ptr<Private> d;
    Widgets_vst_kelta_keltb::OverrideCursor m_blankCursor;
    Widgets_vst_kelta_keltb::ParameterBinding m_binding;
};
using CTextSlider = CTextSlider_vst_kelta_keltb;
