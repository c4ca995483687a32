#pragma once

// One handle set of a page: the dials and value texts that edit what one
// drag handle of a graph draws, and the spotlight that follows them. The
// spotlight goes to the handle of the dial whose value popup was opened
// last, else of the target entered last under the pointer, else nowhere;
// the graph is asked only when that handle changes. Watches its targets as
// their event filter and consumes no event. Owned by its page (a QObject
// child). GUI thread only.

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

class CPopupDial_vst_kelta_keltb;
class CTextSlider_vst_kelta_keltb;
class QWidget;

namespace PartCommon_vst_kelta_keltb {

class HandleTargets : public QObject {
    Q_OBJECT
public:
    // spotlight is the graph's setSpotlight; changed, when given, hears the
    // new handle after the graph.
    HandleTargets(QObject* page, std::function<void(int)> spotlight, std::function<void(int)> changed = {});

    void appendHandleTarget(CPopupDial_vst_kelta_keltb* dial, int handleIndex);
    void appendHandleTarget(CTextSlider_vst_kelta_keltb* text, int handleIndex);
    // Gives a target another handle (entering it if absent) without moving
    // the spotlight: the next Enter, Leave or popup change uses it.
    void changeTargetHandle(QWidget* target, int handleIndex);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The handle in the spotlight, -1 for none.
    int currentHandle() const { return m_currentHandle; }
    bool isTarget(const QObject* object) const;

private slots:
    void targetPopupOpened(CPopupDial_vst_kelta_keltb* dial);
    void targetPopupClosed(CPopupDial_vst_kelta_keltb* dial);

private:
    void updateTargetHandle();

    std::function<void(int)> m_spotlight;
    std::function<void(int)> m_changed;
    QHash<QWidget*, int> m_targets;
    QList<QWidget*> m_hovered;
    QList<CPopupDial_vst_kelta_keltb*> m_openPopups;
    int m_currentHandle = -1;
};

} // namespace PartCommon_vst_kelta_keltb
