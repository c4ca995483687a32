/*
 * Tests a handler that shows, folds and remembers the layers of a window, by way of a menu, a bit
 * mask and stored settings. Bit i of a mask stands for layer i and is set while that layer is
 * shown. A right click reaches the handler's event filter, which looks for a layered window around
 * the clicked widget and hands a menu of its layers to the replaceable menu runner. Default masks
 * are stored per layer group and applied later. The last test checks the record of widgets, names
 * and default mask on its own.
 */
#include "framework/utilities/LayerHandler.h"
#include "framework/utilities/DialogHooks.h"
#include "framework/utilities/LayerData.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace NS_Utilities_vst_kelta_keltb;

namespace {

// A window whose layers are child widgets; a folded layer is hidden.
class LayeredWindow : public QWidget, public layerBase_vst_kelta_keltb {
public:
    explicit LayeredWindow(const QStringList& layerNames, const QString& group = "Mixer")
    {
        layerGroupName = group;
        for (const QString& name : layerNames) {
            auto* widget = new QWidget(this);
            m_layers.appendUILayer(widget, true, name.toUtf8().constData());
            m_names.append(name.toUtf8());
        }
    }

    // The handler is a member and also has the window as its parent. Members are destroyed before
    // the QWidget base, so it is gone by the time the base deletes its children.
    CLayerHandler handler{this};

    const char* layerName(int& index) override
    {
        // The pointer leads into m_names, which is not changed after the constructor, so it stays
        // valid as long as the window. An index outside the list gives null.
        return index >= 0 && index < m_names.size() ? m_names[index].constData() : nullptr;
    }
    // These windows are not shown, so isVisible would be false for their layers; isHidden tells
    // whether the layer itself was folded.
    bool isFolded(int index) override { return m_layers.widgets[index]->isHidden(); }
    void setFolded(int index, bool folded) override { m_layers.widgets[index]->setHidden(folded); }
    void setLayerMask(unsigned int mask) override
    {
        // With three layers, 0b101 shows the first and third and folds the second. The shift of a
        // 32-bit one limits this to 32 layers.
        for (int i = 0; i < m_layers.widgets.size(); ++i)
            setFolded(i, !(mask & (1u << i)));
    }
    unsigned int layerMask() override
    {
        unsigned int mask = 0;
        for (int i = 0; i < m_layers.widgets.size(); ++i)
            mask |= isFolded(i) ? 0 : 1u << i;
        return mask;
    }
    CLayerHandler* layerHandler() override { return &handler; }

private:
    CLayerData m_layers;
    QList<QByteArray> m_names;
};

QStringList describe(QMenu& menu)
{
    QStringList items;
    for (QAction* action : menu.actions())
        items.append(action->isSeparator()
                         ? "-"
                         : action->text() +
                               (action->isCheckable() && !action->isChecked() ? " (unchecked)" : "") +
                               (action->isEnabled() ? "" : " (off)"));
    return items;
}

// Keeps the stored defaults of the tests in a folder of their own and
// records the menus a right click runs.
class LayerHandlerTest : public testing::Test {
protected:
    QTemporaryDir settingsDir;
    std::vector<QStringList> menusRun;

    void SetUp() override
    {
        // setPath affects QSettings objects made afterwards, so it must come before a default is
        // read or stored. The folder is new for each test, so no default carries over.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        DialogHooks::setMenuRunner([this](QMenu& menu, const QPoint&) {
            menusRun.push_back(describe(menu));
            return nullptr;
        });
    }
    // The runner captures this fixture and would otherwise outlive it.
    void TearDown() override { DialogHooks::setMenuRunner({}); }

    static bool rightClick(QObject* filter, QWidget* on)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), on->mapToGlobal(QPoint(1, 1)));
        return filter->eventFilter(on, &event);
    }
};

} // namespace

TEST_F(LayerHandlerTest, TheMenuListsEveryLayerCheckedWhileShown)
{
    LayeredWindow window({"Mixer_Part", "Effects"});
    window.setFolded(1, true);
    QMenu menu;
    EXPECT_TRUE(window.handler.populateLayerMenu(&menu, &window));
    EXPECT_EQ(describe(menu),
              (QStringList{"Show All", "Fold All", "-", "Show Mixer-Part", "Show Effects (unchecked)"}));
    EXPECT_EQ(window.handler.getCurrentLayerBase(), &window);

    // Without a window the earlier entries are cleared from the menu and the answer is false.
    EXPECT_FALSE(window.handler.populateLayerMenu(&menu, nullptr));
    EXPECT_TRUE(menu.actions().isEmpty());
    EXPECT_FALSE(window.handler.populateLayerMenu(nullptr, &window));
}

TEST_F(LayerHandlerTest, MenuCommandsToggleShowAndFoldLayers)
{
    LayeredWindow window({"A", "B", "C"});
    QMenu menu;
    window.handler.populateLayerMenu(&menu, &window);
    // Entries 0 to 2 are Show All, Fold All and the separator, so layer B is entry 4. The entry
    // toggles: the mask goes from 0b111 to 0b101 and back on the second trigger.
    menu.actions()[4]->trigger(); // Show B
    EXPECT_EQ(window.layerMask(), 0b101u);
    menu.actions()[4]->trigger();
    EXPECT_EQ(window.layerMask(), 0b111u);
    menu.actions()[1]->trigger(); // Fold All
    EXPECT_EQ(window.layerMask(), 0u);
    EXPECT_EQ(CLayerHandler::getBitMask(&window), 0u);
    menu.actions()[0]->trigger(); // Show All
    EXPECT_EQ(window.layerMask(), 0b111u);
    CLayerHandler::setBitMask(&window, 0b010);
    EXPECT_EQ(window.layerMask(), 0b010u);
    CLayerHandler::setBitMask(nullptr, 1);
    EXPECT_EQ(CLayerHandler::getBitMask(nullptr), 0u);

    // A handler whose parent has no layers changes nothing.
    QObject plain;
    CLayerHandler orphan(&plain);
    orphan.showAll();
    orphan.changeLayer(0);
    orphan.setDefault();
    EXPECT_EQ(orphan.getCurrentLayerBase(), nullptr);
}

TEST_F(LayerHandlerTest, AWindowWithoutLayersHasNoMenu)
{
    LayeredWindow window({});
    QMenu menu;
    EXPECT_FALSE(window.handler.populateLayerMenu(&menu, &window));
    // The two commands stay in the menu but are disabled, and with no layer to list no menu is
    // run.
    EXPECT_EQ(describe(menu), (QStringList{"Show All (off)", "Fold All (off)", "-"}));
    EXPECT_FALSE(rightClick(&window.handler, &window));
    EXPECT_FALSE(window.handler.executeLayerMenu(&window, QPoint(5, 5)));
    EXPECT_TRUE(menusRun.empty());
}

TEST_F(LayerHandlerTest, ARightClickInsideALayeredWindowRunsItsMenu)
{
    LayeredWindow window({"Mixer_Part"});
    // The clicked widget lies two levels below the window, so the layers have to be found by
    // climbing the parents.
    auto* inner = new QWidget(new QWidget(&window));
    EXPECT_TRUE(rightClick(&window.handler, inner));
    EXPECT_TRUE(window.handler.executeLayerMenu(&window, QPoint(5, 5)));
    ASSERT_EQ(menusRun.size(), 2u);
    EXPECT_EQ(menusRun[0].back(), "Show Mixer-Part");
    EXPECT_TRUE(inner->findChildren<QMenu*>().isEmpty());
    EXPECT_EQ(CLayerHandler::findLayer(inner), &window);

    QWidget outside;
    EXPECT_FALSE(rightClick(&window.handler, &outside));
    EXPECT_EQ(CLayerHandler::findLayer(&outside), nullptr);
    EXPECT_EQ(CLayerHandler::findLayer(nullptr), nullptr);
    // The menu belongs to the context menu event; a press of the right button passes through the
    // filter and runs nothing.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    EXPECT_FALSE(window.handler.eventFilter(inner, &press));
    EXPECT_EQ(menusRun.size(), 2u);
}

TEST_F(LayerHandlerTest, TheDefaultMaskIsStoredPerLayerGroup)
{
    LayeredWindow mixer({"A", "B", "C"}, "Mixer");
    LayeredWindow effects({"A", "B"}, "Effects");
    effects.setLayerMask(0b01);
    CLayerHandler::applyDefaultLayering(&effects); // never stored: unchanged
    EXPECT_EQ(effects.layerMask(), 0b01u);

    mixer.setLayerMask(0b101);
    // This stores the mask the window has now, 0b101. The window then changes to 0b010, and
    // applying the default brings 0b101 back.
    mixer.handler.setDefault();
    mixer.setLayerMask(0b010);
    CLayerHandler::applyDefaultLayering(&mixer);
    EXPECT_EQ(mixer.layerMask(), 0b101u);
    // Nothing is stored under the Effects group, so the default of Mixer must not reach this
    // window.
    CLayerHandler::applyDefaultLayering(&effects);
    EXPECT_EQ(effects.layerMask(), 0b01u);
    CLayerHandler::applyDefaultLayering(nullptr);

    const QSettings stored(QSettings::UserScope, LayerSettingsOrganisation, LayerSettingsApplication);
    EXPECT_EQ(stored.value("Mixer/Preferences/LayerDefault").toInt(), 0b101);
}

TEST(LayerDataTest, LayersKeepOrderNamesAndADefaultMaskThatWrapsAt32)
{
    QWidget window;
    CLayerData data;
    data.appendUILayer(nullptr, true, "none");
    EXPECT_TRUE(data.widgets.isEmpty());

    auto* named = new QWidget(&window);
    named->setObjectName("fromObject");
    // With a null name the layer takes the widget's object name.
    data.appendUILayer(named, false, nullptr);
    for (int i = 1; i < 32; ++i)
        data.appendUILayer(new QWidget(&window), false, "layer");
    EXPECT_EQ(data.defaultMask, 0u);
    // The 32 layers so far were added with false and leave the mask at 0. The next two have
    // indexes 32 and 33, which wrap to bits 0 and 1 and give 0b11.
    data.appendUILayer(new QWidget(&window), true, "thirty-third");
    data.appendUILayer(new QWidget(&window), true, "thirty-fourth");

    EXPECT_EQ(data.widgets.size(), 34);
    EXPECT_EQ(data.widgets.front(), named);
    EXPECT_EQ(data.names.front(), "fromObject");
    EXPECT_EQ(data.names.back(), "thirty-fourth");
    EXPECT_EQ(data.defaultMask, 0b11u);
}
