#pragma once

#include "framework/memapi/IMemAPI.h"

#include <QBasicTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
} // namespace MemAPI_vst_kelta_keltb

namespace MainEditor_vst_kelta_keltb {

class InfoAreaWindow;

// The text panel that explains the control under the pointer: for each
// parameter the control edits its path, its name and its value's text, and
// for an assignable knob or switch the destinations the current part's
// controller sets give it; or the help text its owner registered; or, with
// nothing explained, the idle text. Value changes of what is explained
// recompose the text. A help text goes with its widget: when the widget is
// destroyed its text is dropped, and so is the widget as the explained one.
// GUI thread.
class InformationArea : public QObject {
    Q_OBJECT
public:
    // Spelt as the memory API's information signals spell it.
    using TMemProxy = MemAPI_vst_kelta_keltb::TMemProxy;

    explicit InformationArea(InfoAreaWindow& window, QObject* parent = nullptr);
    ~InformationArea() override;

    // Registers or replaces the help text of a proxy; shown at once when it
    // is the one explained.
    void appendInfoMessageList(TMemProxy* proxy, const QString& text);
    // Withdraws it; the area falls back to the idle text when it was shown.
    void removeInfoMessageList(TMemProxy* proxy);
    bool hasHelpText(TMemProxy* proxy) const { return m_helpTexts.contains(proxy); }
    // Shows a transient text (an undo report) for the hold's time; the label
    // is left alone until the hold ends.
    void holdText(const QString& text, int milliseconds = 3000);
    bool isHolding() const { return m_hold.isActive(); }
    // Stops explaining when the explained widget lies inside page.
    void hideInfoInside(const QObject* page);
    // Explains an element a page draws itself with the text (as
    // showInfoMessage); an empty text ends that and shows the idle text.
    void explain(const QString& text);
    TMemProxy* currentItem() const { return m_currentItem; }
    const QString& infoHideMessage() const { return m_idleText; }

public slots:
    void showInfoParam(TMemProxy* proxy);
    void hideInfo();
    void showInfoMessage(const QString& message);
    void updateInfo(bool updateParam);
    void updateInfo() { updateInfo(false); }
    void setInfoHideMessage(const QString& message);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void show(const QString& text);
    void setCurrentItem(TMemProxy* proxy);
    void forget(TMemProxy* proxy);
    void rebuildNotifiers();
    void deleteNotifiers(QList<MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb*>& notifiers);
    // The controller-set source value of an assignable control; 0 for others.
    int assignableSource() const;
    int controllerChannel() const;
    QString explanation() const;
    void appendAssignableMessage(QStringList& targets, int element, int sourceParam, int destinationParam,
                                 int sourceValue) const;

    InfoAreaWindow& m_window;
    QHash<TMemProxy*, QString> m_helpTexts;
    QHash<TMemProxy*, QMetaObject::Connection> m_helpTextOwners;
    QString m_message;
    TMemProxy* m_currentItem = nullptr;
    // The explained proxy's widget, when it is a QObject.
    QPointer<QObject> m_currentObject;
    bool m_currentIsObject = false;
    QList<MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb*> m_paramNotifiers;
    QList<MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb*> m_controllerNotifiers;
    QString m_idleText;
    QBasicTimer m_hold;
};

} // namespace MainEditor_vst_kelta_keltb
