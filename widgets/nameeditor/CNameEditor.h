#pragma once

#include "widgets/binding/BoundWidgetMembers.h"
#include "widgets_export.h"

#include "framework/memapi/TMemProxy.h"
#include "framework/utilities/CustomLineEdit.h"

#include <QColor>

namespace ModelService_vst_kelta_keltb {
class ModelServiceIMemAPI_vst_kelta_keltb;
}

// The one-line editor of a name the model holds (a voice name, a quick-setup
// name). It shows the stored name, trimmed for display by its truncation
// mode, takes letters, digits, blanks and every printable punctuation mark
// but the colon, and writes the edited text back as one string parameter
// with one undo step when the edit is accepted: by Return or Enter, or by
// the focus moving elsewhere (not to a popup such as the context menu).
// Escape, or a change of the name on the instrument while the user types,
// abandons the edit and shows the stored name again.
//
// Only a model-service memory API stores names; with another, or none, the
// editor shows what setText() gives it and writes nothing. GUI thread only:
// a notification that arrives on another thread is ignored.
#ifdef Q_MOC_RUN
class CNameEditor : public NS_Utilities_vst_kelta_keltb::CCustomLineEdit,
                    public TMemProxy
#else
class WIDGETS_EXPORT CNameEditor_vst_kelta_keltb : public NS_Utilities_vst_kelta_keltb::CCustomLineEdit,
                                                   public MemAPI_vst_kelta_keltb::TMemProxy
#endif
{
    Q_OBJECT
public:
    enum TrancateMode { TrancateNone = 0, TrancateLeftSpaces = 1, TrancateRightSpaces = 2, TrancateBothSpaces = 3 };
    Q_ENUM(TrancateMode)

private:
    Q_PROPERTY(TrancateMode trancateMode READ trancateMode WRITE setTrancateMode)
    Q_PROPERTY(QColor baseColor READ baseColor WRITE setBaseColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setHighlightedTextColor)

public:
    explicit CNameEditor_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);
    ~CNameEditor_vst_kelta_keltb() override;

    // The text as the display trims it in a mode; the stored name keeps its blanks.
    static QString trimmed(const QString& text, TrancateMode mode);

    TrancateMode trancateMode() const { return m_trancateMode; }
    void setTrancateMode(TrancateMode mode) { m_trancateMode = mode; }
    QColor baseColor() const { return m_baseColor; }
    QColor textColor() const { return m_textColor; }
    QColor highlightColor() const { return m_highlightColor; }
    QColor highlightedTextColor() const { return m_highlightedTextColor; }
    void setBaseColor(const QColor& colour);
    void setTextColor(const QColor& colour);
    void setHighlightColor(const QColor& colour);
    void setHighlightedTextColor(const QColor& colour);
    int colorConversionHue() const { return m_hue; }
    void setColorConversionHue(int hue);
    bool isEditing() const { return m_editing; }

    void connectMemAPI() override;

signals:
    void acceptEdit();

public slots:
    void process(const quint8* data, int operation, quint32 extra) override;
    KELTA_BOUND_SETTING_SLOTS
    // Abandons the edit and shows the stored name again.
    void forceAbort();
    // Accepts the edit: the text is written when it differs from the stored name.
    void finishEditing();
    // Writes the text when it differs from the stored name (one undo step),
    // then shows it trimmed.
    void setText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The memory API when it stores names and the address is complete, else null.
    ModelService_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb* nameStore() const;
    bool storedName(QString& name) const;
    void applyColour(QPalette::ColorRole role, const QColor& colour, QPalette& palette) const;
    void applyColours();
    void giveFocusAway();

    bool m_editing = false;
    TrancateMode m_trancateMode = TrancateNone;
    QColor m_baseColor;
    QColor m_textColor;
    QColor m_highlightColor;
    QColor m_highlightedTextColor;
    int m_hue = 0;
};
using CNameEditor = CNameEditor_vst_kelta_keltb;
