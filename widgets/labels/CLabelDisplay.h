#pragma once

#include "widgets/binding/BoundWidgetMembers.h"
#include "widgets/binding/DoubleBuffered.h"
#include "widgets/binding/ParameterBinding.h"
#include "widgets_export.h"

#include "framework/memapi/TMemProxy.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>

namespace NS_Utilities_vst_kelta_keltb {
class CNumEdit;
}

// The value label of the editor pages: the display text the memory API
// makes for the parameter's value, over a film-strip frame, a background
// picture or a colour. The text is one line (trimmed to the width on
// request) or, with a line space, several lines split at braces and line
// breaks. A page may show an alternate text for a while. An editable label
// opens a number box on a double-click (the accepted number is signalled,
// not written) and writes the value of a reset, a paste or an alternative
// reset to the parameter; a refresh or a copy never writes.
// GUI thread only; process() may be called on any thread.
#ifdef Q_MOC_RUN
class CLabelDisplay : public QLabel,
                      public TMemProxy
#else
class WIDGETS_EXPORT CLabelDisplay_vst_kelta_keltb : public Widgets_vst_kelta_keltb::DoubleBuffered<QLabel>,
                                                     public MemAPI_vst_kelta_keltb::TMemProxy
#endif
{
    Q_OBJECT
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setcombinedImage)
    Q_PROPERTY(bool inverseColorOnFocus READ inverseColorOnFocus WRITE setInverseColorOnFocus)
    Q_PROPERTY(bool editable READ editable WRITE setEditable)
    Q_PROPERTY(QString editFormat READ editFormat WRITE setEditFormat)
    Q_PROPERTY(bool greyOnDisable READ greyOnDisable WRITE setGreyOnDisable)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor)
    Q_PROPERTY(QPixmap bgPixmap READ bgPixmap WRITE setBgPixmap)
    Q_PROPERTY(int lineSpace READ lineSpace WRITE setLineSpace)
    Q_PROPERTY(bool trim READ trim WRITE setTrim)
    Q_PROPERTY(QString trimLabel READ trimLabel WRITE setTrimLabel)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    KELTA_BOUND_UNDO_LIST_PROPERTY
    KELTA_BOUND_PROPERTIES

public:
    // The background of a disabled label that has only a colour.
    static constexpr QRgb kDisabledBackground = 0xFF34363F;

    explicit CLabelDisplay_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);
    ~CLabelDisplay_vst_kelta_keltb() override;

    QColor focusColor() const
    {
        return {};
    }
    int nSubImages() const
    {
        return m_rows;
    }
    QPixmap combinedImage() const
    {
        return m_strip;
    }
    bool inverseColorOnFocus() const
    {
        return m_inverseColorOnFocus;
    }
    bool editable() const
    {
        return m_editable;
    }
    QString editFormat() const
    {
        return m_editFormat;
    }
    // The format the number box uses: editFormat when it is one floating
    // conversion, else "%.1f".
    QByteArray effectiveEditFormat() const;
    bool greyOnDisable() const
    {
        return m_greyOnDisable;
    }
    QColor backgroundColor() const
    {
        return m_background;
    }
    QColor foregroundColor() const
    {
        return m_foreground;
    }
    QPixmap bgPixmap() const
    {
        return m_bgPixmap;
    }
    int lineSpace() const
    {
        return m_lineSpace;
    }
    void setLineSpace(int space)
    {
        m_lineSpace = space;
    }
    bool trim() const
    {
        return m_trim;
    }
    void setTrim(bool on)
    {
        m_trim = on;
    }
    QString trimLabel() const
    {
        return m_trimLabel;
    }
    void setTrimLabel(const QString& ellipsis)
    {
        m_trimLabel = ellipsis;
    }
    int tableId() const
    {
        return m_tableId;
    }
    void setTableId(int table)
    {
        m_tableId = table;
    }
    QString undoNamedAddressList() const
    {
        return m_binding.undoNamedAddressList();
    }
    void setUndoNamedAddressList(const QString& list)
    {
        m_binding.setUndoNamedAddressList(list);
    }
    bool isEditing() const
    {
        return m_editing;
    }
    QString displayedText() const
    {
        return m_displayedText;
    }

    QSize sizeHint() const override
    {
        return {50, 13};
    }
    QSize minimumSizeHint() const override
    {
        return {0, 0};
    }
    void setFont(const QFont& font);
    void connectMemAPI() override
    {
        m_binding.registerObserver();
    }
    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    KELTA_BOUND_SLOTS
    void setEditable(bool value)
    {
        m_editable = value;
    }
    void setEditFormat(const QString& in)
    {
        m_editFormat = in;
    }
    void setnSubImages(int rows)
    {
        m_rows = rows;
    }
    void altDisplayBegin();
    void altDisplayEnd();
    void handle_altDisplayEnd();
    // Shows t (in the alternate display while one is on); an unchanged text does nothing.
    virtual void setText(const QString& t);
    // t without its last two characters (a unit).
    virtual void setTextNoUnit(const QString& t);
    void setFocusColor(const QColor&)
    {
        setFocusPolicy(Qt::ClickFocus);
    }
    void setcombinedImage(const QPixmap& pm)
    {
        m_strip = pm;
    }
    void setInverseColorOnFocus(bool b)
    {
        m_inverseColorOnFocus = b;
    }
    void setGreyOnDisable(bool b)
    {
        m_greyOnDisable = b;
    }
    void acceptNum(double val);
    void abortNum();
    void setBackgroundColor(const QColor& colour)
    {
        m_background = colour;
    }
    void setForegroundColor(const QColor& colour)
    {
        m_foreground = colour;
    }
    void setBgPixmap(const QPixmap& pixmap)
    {
        m_bgPixmap = pixmap;
    }

signals:
    void valueChanged(double value);
    void clicked();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showValue(const Widgets_vst_kelta_keltb::ValueUpdate& update);
    // QLabel's setText, clear and setNum are not virtual: a text given
    // through them (by a caller that holds a QLabel pointer, or through the
    // "text" property) is taken up here as setText would have taken it.
    void takeUpLabelText();
    void drawBackground(QPainter& painter);
    void drawLines(QPainter& painter);

    int m_rows = 1;
    QPixmap m_strip;
    bool m_inverseColorOnFocus = false;
    bool m_editable = false;
    QString m_editFormat;
    bool m_greyOnDisable = false;
    QColor m_background;
    QColor m_foreground;
    QPixmap m_bgPixmap;
    int m_lineSpace = 0;
    bool m_trim = false;
    QString m_trimLabel = QStringLiteral("...");
    int m_tableId = 0;

    int m_altDisplayDepth = 0;
    QString m_normalText;
    QString m_alternateText;
    bool m_textSet = false;
    QString m_displayedText;
    // The alignment the face was last drawn with (QLabel::setAlignment is not virtual either).
    Qt::Alignment m_drawnAlignment;
    bool m_editing = false;
    NS_Utilities_vst_kelta_keltb::CNumEdit* m_numEdit = nullptr;
    Widgets_vst_kelta_keltb::ParameterBinding m_binding;
};
using CLabelDisplay = CLabelDisplay_vst_kelta_keltb;
