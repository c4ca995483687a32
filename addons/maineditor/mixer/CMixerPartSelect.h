#pragma once

// The radio button at the head of a mixer strip: a short label, an
// edit-flag LED in its top right corner and a MIDI LED at its left edge that
// lights while the part receives notes and goes dark 100 ms after the last
// note-off. In compare mode it shows its two-frame picture (upper frame
// unchecked, lower checked); otherwise only the label and LEDs over the
// panel. A click area (the strip) may carry a button over its bottom 22
// rows that clicks this one.
//
// Threads: setNoteOn and noteStatusClear may come from a MIDI receive
// thread; the note count and the lit flag are guarded by the note lock (the
// lit flag is atomic, as painting reads it unlocked); the note-off timer
// is touched on the GUI thread only, through events posted to the button,
// which keep the order of the requests and die with the button. Everything
// else runs on the GUI thread.

#include "addons/maineditor/mixer/NoteOffTimer.h"
#include "main_editor_addon_export.h"

#include "widgets/buttons/CRadioButton.h"

#include <QPixmap>
#include <QRecursiveMutex>
#include <QString>

#include <atomic>
#include <memory>

class MAIN_EDITOR_ADDON_EXPORT CMixerPartSelect : public CRadioButton_vst_kelta_keltb {
    Q_OBJECT
public:
    enum EditFlagType { FileEditFlag = 0, VoiceEditFlag = 1 };

    // parent, click area (may be null), label, two-frame picture, position.
    CMixerPartSelect(QWidget* parent, QWidget* clickArea, const QString& label, const QString& picture, int x,
                     int y);
    ~CMixerPartSelect() override;

    // The picture of the LED; any other value than the two types: none.
    void setEditFlagType(int type);
    void noteStatusClear();
    bool editFlag() const { return m_editFlag; }
    bool isCompareLook() const { return m_compareLook; }
    bool isLit() const { return m_lit.load(); }
    int noteCount() const;
    QString label() const { return m_label; }
    // Replaces the note-off timer (tests). GUI thread, while no note arrives.
    void setNoteOffTimer(std::unique_ptr<MainEditor_vst_kelta_keltb::NoteOffTimer> timer);
    MainEditor_vst_kelta_keltb::NoteOffTimer& noteOffTimer() const { return *m_noteOffTimer; }

public slots:
    void setEditFlag(bool flag = true);
    // A note-on (true) or note-off (false) of the part. Any thread.
    void setNoteOn(bool on);
    void compareMode(bool on);
    // The note-off timer expired: the LED goes dark.
    void slotSetNoteOn();
    void slotNoteStateUpdate() { update(); }

signals:
    // The LED went from dark to lit.
    void updateNoteState();
    // Once per press or click that leaves the button checked: at the press
    // when a mouse press checks it, else at the click.
    void selectRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // (Re)start or stop the timer, on the GUI thread.
    void noteOffTimerStart();
    void noteOffTimerStop();

    QString m_label;
    QPixmap m_buttonPicture;
    QPixmap m_editFlagPicture;
    QPixmap m_midiPicture;
    bool m_editFlag = false;
    bool m_compareLook = false;
    mutable QRecursiveMutex m_noteLock;
    int m_noteCount = 0;
    std::atomic<bool> m_lit{false};
    std::unique_ptr<MainEditor_vst_kelta_keltb::NoteOffTimer> m_noteOffTimer;
    bool m_selectedAtPress = false;
};
