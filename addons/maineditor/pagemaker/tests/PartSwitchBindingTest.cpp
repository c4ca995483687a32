// The page shown on the edit screen after a run of part switches is bound as
// a page opened afresh at the last part is: every bound control at the same
// address, showing the same value, each part's value its own, and an edit on
// it writes the last part's parameter and no other part's.
#include "addons/maineditor/effect/EffectSuperClass.h"
#include "addons/maineditor/mixer/tests/WindowWithPanels.h"
#include "addons/maineditor/pages/CEditor.h"
#include "addons/maineditor/tree/TreeAndInfo.h"
#include "addons/maineditor/tree/TreePart.h"
#include "addons/maineditor/window/EditorStateAddresses.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"
#include "addons/maineditor/window/tests/fakes/WindowFixture.h"

#include "console/addresses/AddressCatalogue.h"
#include "framework/memapi/TMemProxy.h"
#include "widgets/binding/tests/PointerInput.h"

#include <QAbstractSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::TMemProxy;
using Window = MainEditorIEditorExtensions_vst_kelta_keltb;
namespace Catalogue = ConsoleAddresses_vst_kelta_keltb;

// What a bound control of a page shows, and where it is bound.
struct Shown {
    QWidget* widget;
    TMemProxy* proxy;
    short element, param, channel;
    QString tip;

    bool operator==(const Shown& other) const
    {
        return element == other.element && param == other.param && channel == other.channel && tip == other.tip;
    }
};

// A widget's place under the page: the names (or class and place among its
// siblings) of its parents down from the page's child.
QString placeOf(const QWidget& widget, const QWidget& page)
{
    QStringList names;
    for (const QObject* object = &widget; object != nullptr && object != &page; object = object->parent()) {
        QString name = object->objectName();
        if (name.isEmpty() && object->parent() != nullptr)
            name = QStringLiteral("%1#%2")
                       .arg(QLatin1String(object->metaObject()->className()))
                       .arg(object->parent()->children().indexOf(const_cast<QObject*>(object)));
        names.prepend(name);
    }
    return names.join(QLatin1Char('/'));
}

// The bound controls of the page that a person sees.
std::map<QString, Shown> shownControls(QWidget& page)
{
    std::map<QString, Shown> shown;
    for (QWidget* widget : page.findChildren<QWidget*>()) {
        auto* proxy = dynamic_cast<TMemProxy*>(widget);
        if (proxy == nullptr || !proxy->m_bound || !proxy->memAPIReady() || !widget->isVisibleTo(&page))
            continue;
        shown[placeOf(*widget, page)] = {widget, proxy, proxy->element, proxy->param, proxy->channel,
                                         widget->toolTip()};
    }
    return shown;
}

// Two windows on one memory API: the first runs the case's switches, the
// second opens the same page at the last part afresh.
class PartSwitchBinding : public ::testing::Test {
protected:
    static void SetUpTestSuite() { stack = std::make_unique<MainEditorTest::InstrumentStack>(); }
    static void TearDownTestSuite() { stack.reset(); }

    static inline std::unique_ptr<MainEditorTest::InstrumentStack> stack;
};

using Pages = MainEditorTest::WindowWithPanels;

std::unique_ptr<Pages> editScreenAt(MainEditorTest::InstrumentStack& stack, int part)
{
    auto pages = std::make_unique<Pages>(stack.memapi.get());
    Window& window = *pages->window;
    window.selectMultiPart(part);
    window.editMode();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isSlideRunning(); }, 15000));
    return pages;
}

TreePart& treeOf(Window& window)
{
    return *qobject_cast<TreeAndInfo*>(window.treeAndInfo())->treePart();
}

void click(QWidget* button)
{
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// The page a case shows, by its button in the part tree.
using PageButton = QWidget* (*)(TreePart&);
QWidget* effectPage(TreePart& tree)
{
    return tree.selectPartCommonEffect;
}
QWidget* elementAllPage(TreePart& tree)
{
    return tree.selectNormalElementAll;
}

// Shows the effect block that the other page shows: a page keeps its
// choice across switches (and moves off a block a drum voice lacks), one
// made afresh starts from its first.
void chooseAs(QWidget& page, QWidget& as)
{
    auto* effects = qobject_cast<EffectSuperClass*>(&page);
    auto* chosen = qobject_cast<EffectSuperClass*>(&as);
    if (effects != nullptr && chosen != nullptr)
        effects->effectSelect(chosen->currentSelection());
}

TEST_F(PartSwitchBinding, TheShownPageIsBoundAfterAnySwitchesAsAPageOpenedAfreshAtTheLastPart)
{
    MainEditorTest::InstrumentStack& model = *stack;
    const auto voiceType = [&](int part, bool drum) {
        model.set(Catalogue::Block::VoiceCommon::element, Catalogue::Block::VoiceCommon::kType, short(part),
                  drum ? 1 : 0);
    };
    const int startMode = model.value(EditorState::Mode.element, EditorState::Mode.param);
    const auto mode = [&](Window& window, int value) {
        model.set(EditorState::Mode.element, EditorState::Mode.param, 0, value);
        EXPECT_TRUE(MainEditorTest::waitUntil(
            [&] { return window.isVoiceMode() == (value == EditorState::VoiceModeValue); }));
    };
    struct Case {
        const char* why;
        PageButton page;
        bool openFirst; // the page opened before the switches, else after them
        std::function<void(Window&)> run;
        std::vector<int> parts; // every part the run passes, the last one last
        std::function<void()> undo = [] {};
    };
    const Case cases[] = {
        {"the part Effect page follows a run of switches", effectPage, true,
         [](Window& w) { for (int part : {5, 11, 3, 14}) w.selectMultiPart(part); }, {0, 5, 11, 3, 14}},
        {"the element All page follows a run of switches", elementAllPage, true,
         [](Window& w) { for (int part : {6, 1, 12}) w.selectMultiPart(part); }, {0, 6, 1, 12}},
        {"a mode change between switches", effectPage, true,
         [&](Window& w) {
             w.selectMultiPart(4);
             mode(w, EditorState::VoiceModeValue);
             mode(w, startMode);
             w.selectMultiPart(9);
         },
         {0, 4, 9}},
        {"a part whose voice turns drum and back", effectPage, true,
         [&](Window& w) {
             voiceType(7, true);
             w.selectMultiPart(7);
             w.selectMultiPart(8);
             voiceType(7, false);
             w.selectMultiPart(7);
         },
         {0, 8, 7}},
        {"a switch from a normal part to a drum part", effectPage, true,
         [&](Window& w) {
             voiceType(10, true);
             w.selectMultiPart(2);
             w.selectMultiPart(10);
         },
         {0, 2, 10}, [&] { voiceType(10, false); }},
        {"a page first made after switches", effectPage, false,
         [](Window& w) { for (int part : {3, 8, 13}) w.selectMultiPart(part); }, {0, 3, 8, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::unique_ptr<Pages> switched = editScreenAt(model, 0);
        Window& window = *switched->window;
        if (c.openFirst)
            click(c.page(treeOf(window)));
        c.run(window);
        if (!c.openFirst)
            click(c.page(treeOf(window)));
        QCoreApplication::processEvents();
        const int last = c.parts.back();

        std::unique_ptr<Pages> fresh = editScreenAt(model, last);
        click(c.page(treeOf(*fresh->window)));
        chooseAs(*fresh->window->currentEditPage(), *window.currentEditPage());
        ASSERT_NE(window.currentEditPage(), nullptr);
        ASSERT_NE(fresh->window->currentEditPage(), nullptr);
        ASSERT_STREQ(window.currentEditPage()->metaObject()->className(),
                     fresh->window->currentEditPage()->metaObject()->className());

        // Each part's own values on the part-following sliders, written where
        // the fresh page is bound: both pages hear of them.
        std::map<QString, Shown> expected = shownControls(*fresh->window->currentEditPage());
        int k = 0;
        for (const auto& [place, control] : expected) {
            auto* slider = qobject_cast<QAbstractSlider*>(control.widget);
            if (slider == nullptr || control.channel != last)
                continue;
            const int span = slider->maximum() - slider->minimum() + 1;
            for (int part : c.parts)
                model.set(control.element, control.param, short(part), slider->minimum() + (part * 5 + ++k) % span);
        }
        MainEditorTest::runEvents(60);
        expected = shownControls(*fresh->window->currentEditPage());
        const std::map<QString, Shown> shown = shownControls(*window.currentEditPage());
        ASSERT_GT(expected.size(), 4u);
        for (const auto& [place, control] : expected) {
            const auto found = shown.find(place);
            if (found == shown.end()) {
                ADD_FAILURE() << place.toStdString() << " not shown after the switches";
                continue;
            }
            EXPECT_EQ(found->second, control) << place.toStdString() << " at " << found->second.element << "/"
                                              << found->second.param << "/" << found->second.channel << " \""
                                              << found->second.tip.toStdString() << "\", afresh "
                                              << control.element << "/" << control.param << "/"
                                              << control.channel << " \"" << control.tip.toStdString() << "\"";
            auto* slider = qobject_cast<QAbstractSlider*>(found->second.widget);
            if (slider != nullptr)
                EXPECT_EQ(slider->value(), qobject_cast<QAbstractSlider*>(control.widget)->value())
                    << place.toStdString();
        }
        for (const auto& [place, control] : shown)
            EXPECT_TRUE(expected.count(place) == 1) << place.toStdString() << " shown only after the switches";

        // An edit on a part-following slider writes the last part only.
        QAbstractSlider* edited = nullptr;
        const Shown* editedControl = nullptr;
        for (const auto& [place, control] : shown) {
            auto* slider = qobject_cast<QAbstractSlider*>(control.widget);
            if (slider != nullptr && control.channel == last && slider->isEnabled() &&
                slider->value() < slider->maximum()) {
                edited = slider;
                editedControl = &control;
                break;
            }
        }
        ASSERT_NE(edited, nullptr);
        std::vector<int> before;
        for (int part : c.parts)
            before.push_back(model.value(editedControl->element, editedControl->param, short(part)));
        WidgetTest::wheel(*edited, edited->rect().center(), 120);
        QCoreApplication::processEvents();
        for (std::size_t i = 0; i < c.parts.size(); ++i) {
            const int now = model.value(editedControl->element, editedControl->param, short(c.parts[i]));
            if (c.parts[i] == last)
                EXPECT_NE(now, before[i]) << "the edit did not reach the last part";
            else
                EXPECT_EQ(now, before[i]) << "the edit reached part " << c.parts[i];
        }
        c.undo();
    }
}

} // namespace
