// What a bound widget tells a person and a screen reader: its parameter's
// name, its value's display text as they follow the parameter, its role;
// the names of widgets whose parameter has none; words from object names.
#include "widgets/binding/BoundAccessible.h"
#include "widgets/binding/tests/BoundWidgetFixture.h"
#include "widgets/binding/tests/PreferencesFakeMemAPI.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CDial.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace WidgetTest;
using namespace Widgets_vst_kelta_keltb;

namespace {

// The fake keeps values and names under {element, param, channel} and bindWidget binds channel 0,
// so the tests fill {40, 7, 0}. An entry under another key would not be the one the widget is
// bound to.
constexpr short kAccessibleElement = 40;
constexpr short kAccessibleParam = 7;

// Asks through Qt's accessible interface, the way a screen reader does, instead of reading the
// widget's own properties. A widget without an interface gives an empty text, so the expectation
// fails and nothing is dereferenced.
QString accessibleText(QWidget& widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    return face != nullptr ? face->text(kind) : QString();
}

// NoRole stands for a missing interface. It differs from the role of every row in the table below,
// so a control that cannot be queried fails its comparison.
QAccessible::Role accessibleRole(QWidget& widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    return face != nullptr ? face->role() : QAccessible::NoRole;
}

// One row of the table. It holds a factory and not a widget, so that the widget is built inside
// the loop, after the fake it is bound to.
struct BoundKind {
    const char* what;
    std::function<std::unique_ptr<QWidget>()> make;
    QAccessible::Role role;
};

// Builds a W without a parent, so the returned pointer is its only owner. The optional set sees
// the concrete W before it is handed out as a plain QWidget, and so before it is bound. An empty
// std::function throws when called, hence the test of set.
template <class W> std::unique_ptr<QWidget> made(const std::function<void(W&)>& set = {})
{
    auto widget = std::make_unique<W>(nullptr);
    if (set)
        set(*widget);
    return widget;
}

// Each kind is bound to a parameter holding 6, which the display function turns into "60 Hz". The
// tooltip joins name and text as "Cutoff: 60 Hz". After the change to 9 both must read "90 Hz".
TEST(BoundAccessible, EachBoundControlIsNamedByItsParameterAndItsValueFollowsTheParameter)
{
    const BoundKind kinds[] = {
        {"a knob is a slider", [] { return made<CDial>(); }, QAccessible::Slider},
        {"a switch is a check box",
         [] { return made<COnOffButton>([](COnOffButton& b) { b.setCheckable(true); }); }, QAccessible::CheckBox},
        {"a radio button", [] { return made<CRadioButton>(); }, QAccessible::RadioButton},
    };
    for (const BoundKind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        PreferencesFakeMemAPI api;
        api.display = [](int value) { return QStringLiteral("%1 Hz").arg(value * 10); };
        api.paramNames[{kAccessibleElement, kAccessibleParam, 0}] = QStringLiteral("Cutoff");
        api.values[{kAccessibleElement, kAccessibleParam, 0}] = 6;
        // Declared after api and therefore destroyed before it: the widget is registered with the
        // fake as an observer and must not outlive it.
        const std::unique_ptr<QWidget> widget = kind.make();
        // A cast across from QWidget to the proxy base. The reference form throws std::bad_cast
        // for a kind that is not a proxy, which fails the test at this point.
        auto& proxy = dynamic_cast<MemAPI_vst_kelta_keltb::TMemProxy&>(*widget);
        bindWidget(api, proxy, QStringLiteral("Filter/Cutoff"), kAccessibleElement, kAccessibleParam);

        EXPECT_EQ(accessibleText(*widget, QAccessible::Name), QStringLiteral("Cutoff"));
        EXPECT_EQ(accessibleText(*widget, QAccessible::Value), QStringLiteral("60 Hz"));
        EXPECT_EQ(widget->toolTip(), QStringLiteral("Cutoff: 60 Hz"));
        EXPECT_EQ(accessibleRole(*widget), kind.role);

        // Writing into the table tells no one, so the process call on the next line delivers the
        // notification by hand.
        api.values[{kAccessibleElement, kAccessibleParam, 0}] = 9;
        proxy.process(nullptr, MemAPI_vst_kelta_keltb::kProcessModelChanged, 0);
        EXPECT_EQ(accessibleText(*widget, QAccessible::Value), QStringLiteral("90 Hz")) << "the value follows";
        EXPECT_EQ(widget->toolTip(), QStringLiteral("Cutoff: 90 Hz"));
    }
}

// The value is read from the binding when a client asks: it is the text of
// what the widget shows, so a change that has not reached the widget is not
// told, and one that has is.
TEST(BoundAccessible, TheAccessibleValueIsTheTextOfTheValueTheWidgetShows)
{
    PreferencesFakeMemAPI api;
    api.display = [](int value) { return QStringLiteral("%1 Hz").arg(value * 10); };
    api.values[{kAccessibleElement, kAccessibleParam, 0}] = 6;
    CDial dial(nullptr);
    bindWidget(api, dial, QStringLiteral("Filter/Cutoff"), kAccessibleElement, kAccessibleParam);

    // The model now holds 9 while the dial still shows 6. Reading "60 Hz" here proves that the
    // text is made from the shown value and not fetched anew from the model.
    api.values[{kAccessibleElement, kAccessibleParam, 0}] = 9;
    EXPECT_EQ(accessibleText(dial, QAccessible::Value), QStringLiteral("60 Hz")) << "not yet shown";
    dial.process(nullptr, MemAPI_vst_kelta_keltb::kProcessModelChanged, 0);
    EXPECT_EQ(accessibleText(dial, QAccessible::Value), QStringLiteral("90 Hz")) << "shown";
}

// No entry is made in paramNames, so the parameter has no name to offer. The first row shows that
// an accessible name wins over the object name, the second that "btnCurrentMix" becomes "Current
// Mix" when there is none. No value is entered either, and the tooltip ends in "0".
TEST(BoundAccessible, AControlWhoseParameterHasNoNameKeepsItsOwnOrTakesWordsFromItsObjectName)
{
    const struct {
        const char* what;
        const char* accessibleName;
        const char* objectName;
        const char* expected;
    } cases[] = {
        {"the form's own name stays", "Store", "btnStore", "Store"},
        {"else words of the object name", "", "btnCurrentMix", "Current Mix"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PreferencesFakeMemAPI api;
        COnOffButton button(nullptr);
        // Both names are in place before bindWidget, so that whatever the binding derives from
        // them can find them.
        button.setObjectName(QString::fromLatin1(c.objectName));
        button.setAccessibleName(QString::fromLatin1(c.accessibleName));
        bindWidget(api, button, QStringLiteral("Anything/Unnamed"), kAccessibleElement, kAccessibleParam);
        EXPECT_EQ(accessibleText(button, QAccessible::Name), QString::fromLatin1(c.expected));
        EXPECT_EQ(button.toolTip(), QString::fromLatin1(c.expected) + QStringLiteral(": 0"));
    }
}

// Calls the word splitter directly, without a widget. In "dialEQLowGain" the prefix goes first,
// then "EQLowGain" is split before each capital that starts a word, giving "EQ Low Gain". Compare
// "closeButton", which loses its suffix, with "myList", which keeps it.
TEST(BoundAccessible, ObjectNamesGiveTheWordsAPersonReads)
{
    const struct {
        const char* objectName;
        const char* words;
        const char* reason;
    } cases[] = {
        {"btnOK", "OK", "the button prefix goes, an abbreviation stays whole"},
        {"dialEQLowGain", "EQ Low Gain", "capitals before a word split off"},
        {"closeButton", "Close", "the kind as a suffix goes"},
        {"lstInpPort1", "Inp Port 1", "digits split off"},
        {"buttonSolo", "Solo", "the long prefix goes"},
        {"Button", "Button", "a name that is only the kind stays"},
        {"btnsMute", "Mute", "the plural prefix goes whole"},
        {"sw2Way", "2 Way", "a digit after the prefix ends it too"},
        {"myList", "My List", "a short name keeps its kind suffix"},
        {"", "", "no name gives no words"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wordsOfObjectName(QString::fromLatin1(c.objectName)), QString::fromLatin1(c.words)) << c.reason;
}

} // namespace
