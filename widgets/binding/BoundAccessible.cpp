#include "widgets/binding/BoundAccessible.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <mutex>

namespace Widgets_vst_kelta_keltb {

namespace {

// The dynamic property that marks a widget as bound.
constexpr const char* BoundProperty = "parameterBound";

QAccessible::Role roleOf(const QWidget& widget)
{
    if (qobject_cast<const QRadioButton*>(&widget) != nullptr)
        return QAccessible::RadioButton;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
    if (qobject_cast<const QAbstractSlider*>(&widget) != nullptr)
        return QAccessible::Slider;
    if (qobject_cast<const QLabel*>(&widget) != nullptr)
        return QAccessible::StaticText;
    if (qobject_cast<const QLineEdit*>(&widget) != nullptr)
        return QAccessible::EditableText;
    return QAccessible::Client;
}

class BoundWidgetAccessible : public QAccessibleWidget {
public:
    explicit BoundWidgetAccessible(QWidget* widget) : QAccessibleWidget(widget, roleOf(*widget)) {}

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return boundWidgetName(*widget());
        case QAccessible::Value:
            if (const auto* edit = qobject_cast<const QLineEdit*>(widget()))
                return edit->text();
            return shownValueText(*widget()).value_or(QString());
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget())) {
            state.checkable = button->isCheckable();
            state.checked = button->isChecked();
        }
        return state;
    }
};

QAccessibleInterface* boundWidgetInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !isMarkedBound(*widget))
        return nullptr;
    return new BoundWidgetAccessible(widget);
}

void installFactory()
{
    // Qt's list of factories, once for the process, never changed again.
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(boundWidgetInterface); });
}

} // namespace

void markBoundWidget(QWidget& widget)
{
    widget.setProperty(BoundProperty, true);
    installFactory();
}

void markBoundWidget(QWidget& widget, const std::shared_ptr<const ShownValueText>& value)
{
    widget.setProperty(BoundProperty, QVariant::fromValue(std::weak_ptr<const ShownValueText>(value)));
    installFactory();
}

// Asked for every object Qt describes: the mark is looked up among the few
// dynamic properties, not first among the class's many declared ones.
bool isMarkedBound(const QWidget& widget)
{
    return widget.dynamicPropertyNames().contains(BoundProperty);
}

std::optional<QString> shownValueText(const QWidget& widget)
{
    const std::shared_ptr<const ShownValueText> value =
        widget.property(BoundProperty).value<std::weak_ptr<const ShownValueText>>().lock();
    if (value == nullptr || !value->shown)
        return std::nullopt;
    return value->text;
}

QString boundWidgetName(const QWidget& widget)
{
    const QString name = widget.accessibleName();
    return name.isEmpty() ? wordsOfObjectName(widget.objectName()) : name;
}

QString wordsOfObjectName(const QString& objectName)
{
    static const QRegularExpression kindPrefix(
        QStringLiteral("^(btns?|buttons?|lbl|label|lst|list|dial|slider|sld|sw|text|txt|popup|pixmap|radio)(?=[A-Z0-9])"));
    static const QRegularExpression kindSuffix(QStringLiteral("(Button|Btn|Radio|Dial|Slider|Popup|List)$"));
    static const QRegularExpression wordBreak(QStringLiteral("(?<=[a-z])(?=[A-Z0-9])|(?<=[A-Z])(?=[A-Z][a-z])|(?<=[0-9])(?=[A-Za-z])"));
    QString name = objectName;
    name.remove(kindPrefix);
    if (name.size() > 6)
        name.remove(kindSuffix);
    QStringList words = name.split(wordBreak, Qt::SkipEmptyParts);
    for (QString& word : words)
        word[0] = word[0].toUpper();
    return words.join(QLatin1Char(' '));
}

} // namespace Widgets_vst_kelta_keltb
