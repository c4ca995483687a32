/*
 * Gives marked widgets an accessible interface that reports a readable name and the value text
 * they show. Marking a widget sets a dynamic property and installs a factory with Qt, which then
 * asks that factory for the interface of an object. The same property can carry a weak reference
 * to the value text, so mark and text travel together and the text's owner may go at any time.
 * Names come from the widget's accessible name or, failing that, from the words of its object
 * name.
 */
#include "widgets/binding/BoundAccessible.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

#include <mutex>

namespace Widgets_vst_kelta_keltb {

namespace {

// The dynamic property that marks a widget as bound.
constexpr const char* BoundProperty = "parameterBound";

// The radio button test has to come before the general button test, because a QRadioButton is a
// QAbstractButton too and would be reported as a check box.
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
    // The role is settled here once, while state() reads the button afresh on each call.
    explicit BoundWidgetAccessible(QWidget* widget) : QAccessibleWidget(widget, roleOf(*widget)) {}

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return boundWidgetName(*widget());
        case QAccessible::Value:
            // A line edit answers with its current contents, even if a value text is attached to
            // it.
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
    // Null tells Qt that this factory has nothing for the object, so it goes on to the others.
    if (widget == nullptr || !isMarkedBound(*widget))
        return nullptr;
    return new BoundWidgetAccessible(widget);
}

// The words of an object name, in ASCII letters and digits: the control
// kinds a name starts with ("btnStore", the longer form first where one
// extends the other) or ends with ("closeButton").
constexpr QLatin1String kindPrefixes[] = {
    QLatin1String("btns"),  QLatin1String("btn"),  QLatin1String("buttons"), QLatin1String("button"),
    QLatin1String("lbl"),   QLatin1String("label"), QLatin1String("lst"),    QLatin1String("list"),
    QLatin1String("dial"),  QLatin1String("slider"), QLatin1String("sld"),   QLatin1String("sw"),
    QLatin1String("text"),  QLatin1String("txt"),  QLatin1String("popup"),   QLatin1String("pixmap"),
    QLatin1String("radio"),
};
constexpr QLatin1String kindSuffixes[] = {
    QLatin1String("Button"), QLatin1String("Btn"),   QLatin1String("Radio"), QLatin1String("Dial"),
    QLatin1String("Slider"), QLatin1String("Popup"), QLatin1String("List"),
};

bool isLower(QChar c)
{
    // ASCII only: another character, such as an underscore, belongs to none of the three classes
    // and starts no word, so "low_Cut" stays in one piece.
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}
bool isUpper(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A word starts at i: after a small letter a capital or digit, after
// capitals the capital that begins a word ("EQLow"), after digits a letter.
bool wordBreaksBefore(const QString& name, qsizetype i)
{
    // Needs i to be at least 1. In "EQLow" no word starts at Q, since L after it is not small, but
    // one starts at L, which is followed by a small letter.
    const QChar before = name.at(i - 1);
    const QChar at = name.at(i);
    if (isLower(before))
        return isUpper(at) || isDigit(at);
    if (isUpper(before))
        return isUpper(at) && i + 1 < name.size() && isLower(name.at(i + 1));
    if (isDigit(before))
        return isUpper(at) || isLower(at);
    return false;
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
    // Qt keeps an interface once it has made one for an object, so a widget should be marked
    // before it is first asked for. This plain mark also replaces a value text attached earlier.
    widget.setProperty(BoundProperty, true);
    installFactory();
}

void markBoundWidget(QWidget& widget, const std::shared_ptr<const ShownValueText>& value)
{
    // The weak reference leaves ownership with the caller: the widget stays marked when the text
    // is gone but no longer reports one.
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
    // lock() keeps the text alive while it is copied. A plain mark holds no such reference and
    // gives null here, just as an expired one does.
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
    QString name = objectName;
    for (QLatin1String kind : kindPrefixes) {
        // A prefix goes only if a capital or digit follows: "btnStore" becomes "Store", while
        // "listener" and a bare "btn" stay whole.
        if (name.size() > kind.size() && name.startsWith(kind) &&
            (isUpper(name.at(kind.size())) || isDigit(name.at(kind.size())))) {
            name.remove(0, kind.size());
            break;
        }
    }
    // The longest suffixes have six letters, so a longer name cannot end up empty. "closeButton"
    // becomes "close", while "MyList" is too short and gives "My List".
    if (name.size() > 6) {
        for (QLatin1String kind : kindSuffixes) {
            if (name.endsWith(kind)) {
                name.chop(kind.size());
                break;
            }
        }
    }
    QStringList words;
    qsizetype start = 0;
    // Runs one past the last character to flush the final word: "btnEQLow2" has become "EQLow2"
    // and gives "EQ Low 2". An empty name skips the loop and gives an empty string.
    for (qsizetype i = 1; i <= name.size(); ++i) {
        if (i == name.size() || wordBreaksBefore(name, i)) {
            QString word = name.mid(start, i - start);
            word[0] = word[0].toUpper();
            words << word;
            start = i;
        }
    }
    return words.join(QLatin1Char(' '));
}

} // namespace Widgets_vst_kelta_keltb
