#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>

class QAction;
class QLabel;
class QWidget;

namespace MainEditor_vst_kelta_keltb {

class EditorWindowBlock;
class ScreenHost;

// A tinted screen over the shell's whole main widget with a message picture
// in its middle (the lock, job and wait screens). While it is up it holds
// the keyboard focus, the editor windows' key input is blocked, their
// enabled actions are disabled and the shell's menu bar is locked; when it
// goes, the focus returns to where it was (unless the user moved it), and
// exactly the actions it disabled come back. Its label is hidden, not
// deleted, when it goes. GUI thread.
class CoverScreen {
public:
    CoverScreen(ScreenHost& host, EditorWindowBlock& block, const QColor& tint, const QString& picture);
    ~CoverScreen();

    CoverScreen(const CoverScreen&) = delete;
    CoverScreen& operator=(const CoverScreen&) = delete;

    bool isShown() const { return m_shown; }
    // Takes the new state: false, changing nothing, without the shell's
    // services or when the screen already is in it.
    bool take(bool on);
    // Shows or removes the screen of the state taken; without a main widget
    // nothing more happens.
    void apply(bool on);
    // take, then apply.
    void set(bool on);
    void deleteLabel();
    QLabel* label() const { return m_label; }

private:
    void cover(QWidget& mainWidget);
    void uncover();

    ScreenHost& m_host;
    EditorWindowBlock& m_block;
    const QColor m_tint;
    const QString m_picture;
    bool m_shown = false;
    QPointer<QLabel> m_label;
    QPointer<QWidget> m_focus;
    QList<QPointer<QAction>> m_disabledActions;
};

} // namespace MainEditor_vst_kelta_keltb
