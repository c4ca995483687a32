#pragma once

// Small pieces the three trees share. GUI thread only.

#include <QString>

class CEditor;
class QObject;
class QWidget;

namespace MainEditor_vst_kelta_keltb::TreeSupport {

// Switches a widget's repainting off for the scope when it is on, and back
// on at its end; a nested scope finds it off and leaves it.
class HeldUpdates {
public:
    explicit HeldUpdates(QWidget* widget);
    ~HeldUpdates();
    HeldUpdates(const HeldUpdates&) = delete;
    HeldUpdates& operator=(const HeldUpdates&) = delete;

private:
    QWidget* m_widget;
    bool m_held;
};

// Installs (removes) filter on widget and every widget below it.
void installFilterBelow(QWidget* widget, QObject* filter);
void removeFilterBelow(QWidget* widget, QObject* filter);
// A state picture's name in the selected ("_on") or unselected ("_off") look.
QString stateImageName(QString name, bool on);
// The page's file, global and multi edit-flag LEDs from the flags; the
// multi LED stays dark in voice mode.
void showEditFlags(CEditor& page, int all, int global, int multi, bool voiceMode);

} // namespace MainEditor_vst_kelta_keltb::TreeSupport
