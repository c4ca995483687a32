#pragma once

#include "utilities_export.h"

#include <QLineEdit>

#include <memory>

class QMenu;

namespace NS_Utilities_vst_kelta_keltb {

class CMenuStyle;

// The line edit of in-place editing. Return and Enter propose (Qt's
// returnPressed and editingFinished), and so does leaving the box (but not
// for a popup), also with text the validator refuses; Escape restores the text the box held when it
// got the focus and emits abortEdit(). None of these keys reach the parent.
// Its context menu holds undo, redo, cut, copy and paste in the menu style.
class UTILITIES_EXPORT CCustomLineEdit : public QLineEdit {
    Q_OBJECT
public:
    CCustomLineEdit(QWidget* parent, const char* name);
    ~CCustomLineEdit() override;

    void setContextMenuColorConversionHue(int hue);

    // Adds Undo, Redo, a separator, Cut, Copy and Paste, each enabled when it
    // can act; Paste only when the clipboard holds text the validator takes.
    void createMenu(QMenu* menu);

signals:
    void abortEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool pasteAllowed() const;

    QString m_savedText;
    std::unique_ptr<CMenuStyle> m_menuStyle;
    std::unique_ptr<QStyle> m_style;
};

} // namespace NS_Utilities_vst_kelta_keltb
