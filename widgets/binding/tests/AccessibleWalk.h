#pragma once

// A walk through a window's widget tree as a screen reader meets it: the
// controls a person can reach (shown, enabled, taking input, or drawn by a
// widget that lists them as accessible children), whether each
// has an accessible name, and whether each bound one's accessible value is
// its parameter's display text, before and after its parameter changes.
// Used by the tests of every window.
#include "widgets/binding/BoundAccessible.h"

#include "console/addresses/InsideAddresses.h"
#include "framework/memapi/IMemAPI.h"
#include "framework/memapi/TMemProxy.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

namespace AccessibleWalk {

inline bool isControl(const QWidget& widget)
{
    return Widgets_vst_kelta_keltb::isMarkedBound(widget) ||
           qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
           qobject_cast<const QAbstractSlider*>(&widget) != nullptr ||
           qobject_cast<const QLineEdit*>(&widget) != nullptr ||
           qobject_cast<const QComboBox*>(&widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr;
}

// The controls below root (and root itself) that a person can reach.
inline QList<QWidget*> reachableControls(QWidget& root)
{
    QList<QWidget*> controls;
    QList<QWidget*> all = root.findChildren<QWidget*>();
    all.prepend(&root);
    for (QWidget* widget : all)
        if (widget->isVisibleTo(&root) && widget->isEnabled() && widget->width() > 1 && widget->height() > 1 &&
            isControl(*widget))
            controls << widget;
    return controls;
}

inline QString describe(const QWidget& widget)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName());
}

inline QString accessibleText(QWidget& widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    return face != nullptr ? face->text(kind) : QString();
}

// The controls that shown widgets below root (and root itself) draw
// themselves: accessible children without an object of their own, as an
// effect editor gives its knobs and sliders.
inline QList<QAccessibleInterface*> drawnControls(QWidget& root)
{
    QList<QAccessibleInterface*> drawn;
    QList<QWidget*> all = root.findChildren<QWidget*>();
    all.prepend(&root);
    for (QWidget* widget : all) {
        QAccessibleInterface* face = widget->isVisibleTo(&root) ? QAccessible::queryAccessibleInterface(widget) : nullptr;
        for (int i = 0; face != nullptr && i < face->childCount(); ++i) {
            QAccessibleInterface* child = face->child(i);
            if (child != nullptr && child->object() == nullptr && child->isValid() && !child->state().invisible)
                drawn << child;
        }
    }
    return drawn;
}

// The reachable controls, and the drawn ones, without an accessible name.
inline QStringList unnamedControls(QWidget& root)
{
    QStringList unnamed;
    for (QWidget* widget : reachableControls(root))
        if (accessibleText(*widget, QAccessible::Name).trimmed().isEmpty())
            unnamed << describe(*widget);
    for (QAccessibleInterface* drawn : drawnControls(root))
        if (drawn->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("a control drawn at %1,%2").arg(drawn->rect().x()).arg(drawn->rect().y());
    return unnamed;
}

inline MemAPI_vst_kelta_keltb::TMemProxy* boundProxy(QWidget& widget)
{
    if (!Widgets_vst_kelta_keltb::shownValueText(widget).has_value())
        return nullptr;
    auto* proxy = dynamic_cast<MemAPI_vst_kelta_keltb::TMemProxy*>(&widget);
    return proxy != nullptr && proxy->m_memapi != nullptr && proxy->memAPIReady() ? proxy : nullptr;
}

inline QString displayText(const MemAPI_vst_kelta_keltb::TMemProxy& proxy, int value)
{
    QString text;
    proxy.m_memapi->MAPI_getDisplayStringForValue(proxy.channel, 0, &text, nullptr, value, 0, proxy.element,
                                                  proxy.param);
    return text;
}

inline void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Moving a value of these changes what it shows, never what the window
// shows (a selector, a type or mode list can rebuild a page).
inline bool isValueControl(const QWidget& widget)
{
    const QByteArray kind(widget.metaObject()->className());
    return kind == "CPopupDial" || kind == "CDial" || kind == "CFader" || kind == "COnOffButton";
}

// The bound controls whose accessible value is not their parameter's
// display text; then the knobs, faders and switches whose value does not
// follow their parameter moved to another value (and back), each parameter
// once, the editor's own values (edit flags, editor state) never. An empty
// list when every value follows.
inline QStringList valuesNotFollowing(QWidget& root)
{
    namespace Inside = ConsoleAddresses_vst_kelta_keltb;
    QStringList wrong;
    QList<QPointer<QWidget>> movable;
    for (QWidget* widget : reachableControls(root)) {
        MemAPI_vst_kelta_keltb::TMemProxy* proxy = boundProxy(*widget);
        if (proxy == nullptr)
            continue;
        const int value = proxy->m_memapi->MAPI_getIndParam(proxy->element, proxy->param, proxy->channel, false,
                                                            nullptr);
        if (accessibleText(*widget, QAccessible::Value) != displayText(*proxy, value))
            wrong << describe(*widget) + QStringLiteral(" shows ") + accessibleText(*widget, QAccessible::Value);
        else if (isValueControl(*widget) && proxy->element != Inside::EditFlag::element &&
                 proxy->element != Inside::EditorState::element)
            movable << widget;
    }
    QSet<QString> moved;
    for (const QPointer<QWidget>& widget : movable) {
        MemAPI_vst_kelta_keltb::TMemProxy* proxy = widget != nullptr ? boundProxy(*widget) : nullptr;
        if (proxy == nullptr)
            continue;
        MemAPI_vst_kelta_keltb::IMemAPI& memapi = *proxy->m_memapi;
        const short e = proxy->element, p = proxy->param, c = proxy->channel;
        const QString address = QStringLiteral("%1/%2/%3").arg(e).arg(p).arg(c);
        if (moved.contains(address))
            continue;
        moved.insert(address);
        const int before = memapi.MAPI_getIndParam(e, p, c, false, nullptr);
        const int maximum = memapi.MAPI_getIndParamMax(e, p, c, nullptr);
        const int other = before != maximum ? maximum : memapi.MAPI_getIndParamMin(e, p, c, nullptr);
        memapi.MAPI_setIndParam(e, p, c, other, memapi.MAPI_dirtyAllFlags(),
                                MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
        settle();
        // The model may keep a value within its neighbours' limits.
        if (widget != nullptr) {
            const QString expected = displayText(*proxy, memapi.MAPI_getIndParam(e, p, c, false, nullptr));
            if (accessibleText(*widget, QAccessible::Value) != expected)
                wrong << describe(*widget) + QStringLiteral(" did not follow to ") + expected;
        }
        memapi.MAPI_setIndParam(e, p, c, before, memapi.MAPI_dirtyAllFlags(),
                                MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
        settle();
    }
    return wrong;
}

} // namespace AccessibleWalk
