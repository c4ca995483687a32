#pragma once

// Small pieces the three trees share. GUI thread only.

#include <QString>

#include <memory>

class CEditEventFilter;
class CEditor;
class CTreeOtherEventFilter;
class CTreeRadioEventFilter;
class QAbstractButton;
class J7RIMemAPI_vst_kelta_keltb;
class QObject;
class QWidget;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

namespace MainEditor_vst_kelta_keltb {
class TreeWindow;
}

namespace MainEditor_vst_kelta_keltb::TreeSupport {

// The context-menu filters a tree owns, acting for the window: the one of
// the pages it opens, its own (installed on the tree) and its buttons'.
struct TreeFilters {
    TreeFilters(QWidget* tree, TreeWindow* window);
    ~TreeFilters();

    std::unique_ptr<CEditEventFilter> edit;
    std::unique_ptr<CTreeOtherEventFilter> other;
    std::unique_ptr<CTreeRadioEventFilter> radio;
};

// A press on the button slides the window to its edit area once the press
// has been handled.
void slideOnPress(QObject* tree, QAbstractButton* button, TreeWindow* window);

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
// The notifiers of the editor's file, global and multi edit flags, made as
// Qt children of a tree whose slot updateEditFlag() they drive.
class EditFlagNotifiers {
public:
    void create(J7RIMemAPI_vst_kelta_keltb& memapi, QObject* tree);
    // Shows the page's file, global and multi LEDs from the flags; the
    // multi LED stays dark in voice mode. False (nothing shown) before
    // create or without a page.
    bool show(CEditor* page, bool voiceMode) const;

private:
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_all = nullptr;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_global = nullptr;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_multi = nullptr;
};

} // namespace MainEditor_vst_kelta_keltb::TreeSupport
