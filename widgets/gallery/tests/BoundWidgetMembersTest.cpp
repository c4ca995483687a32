// Every bound widget class carries the shared members in its own
// meta-object: the forms set the properties by name and the memory API
// connects its observers to the process slot by its signature.
#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CDial.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CSpinButton.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/nameeditor/CNameEditor.h"
#include "widgets/pixmapsliders/CPixmapSlider.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/sliders/CTwinSlider.h"

#include <QMetaMethod>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One row per widget class: how to make it and which properties it must declare. A false flag is
// checked as well: the class must then not declare them.
struct BoundClass {
    const char* className;
    std::function<QWidget*(QWidget*)> make;
    bool settingProperties; // namedAddress, undoEnable, numDefaultKind
    bool undoList;          // undoNamedAddressList
};

// Hides the widget type behind one function type, so that all classes fit in one table. The parent
// deletes the widget, so the tests don't.
template <class Widget> std::function<QWidget*(QWidget*)> maker()
{
    return [](QWidget* parent) { return new Widget(parent); };
}

// CNameEditor is the one row with both flags false: it declares none of these properties, yet must
// have the same four slots and the proxy base.
const BoundClass boundClasses[] = {
    {"COnOffButton", maker<COnOffButton>(), true, false},
    {"CRadioButton", maker<CRadioButton>(), true, false},
    {"CDial", maker<CDial>(), true, true},
    {"CPopupDial", maker<CPopupDial>(), true, true},
    {"CLabelDisplay", maker<CLabelDisplay>(), true, true},
    {"CTextSlider", maker<CTextSlider>(), true, true},
    {"CSpinButton", maker<CSpinButton>(), true, false},
    {"CPluralButtons", maker<CPluralButtons>(), true, true},
    {"CVPopup", maker<CVPopup>(), true, true},
    {"CFader", maker<CFader>(), true, false},
    {"CTwinSlider", maker<CTwinSlider>(), true, false},
    {"CPixmapSlider", maker<CPixmapSlider>(), true, false},
    {"CNameEditor", maker<CNameEditor>(), false, false},
};

// Normalising lets signatures match whatever their spacing or use of const QString&. indexOfSlot
// gives -1 for an unknown slot, so the index is tested before method() uses it.
bool hasSlot(const QMetaObject& meta, const char* signature)
{
    const int index = meta.indexOfSlot(QMetaObject::normalizedSignature(signature).constData());
    return index >= 0 && meta.method(index).methodType() == QMetaMethod::Slot;
}

} // namespace

TEST(BoundWidgetMembers, EveryClassHasTheSlotsTheMemoryAPIAndTheFormsCall)
{
    QWidget page;
    for (const BoundClass& c : boundClasses) {
        SCOPED_TRACE(c.className);
        const QWidget* widget = c.make(&page);
        const QMetaObject& meta = *widget->metaObject();
        // A class without a Q_OBJECT of its own would report its base's meta-object, and so the
        // base's name, here.
        EXPECT_STREQ(c.className, meta.className());
        for (const char* slot : {"process(const quint8*,int,quint32)", "setNamedAddress(QString)",
                                 "setUndoEnable(bool)", "setNumDefaultKind(int)"})
            EXPECT_TRUE(hasSlot(meta, slot)) << slot;
    }
}

TEST(BoundWidgetMembers, TheCastByNameAndThePropertiesSetByNameReachTheProxy)
{
    QWidget page;
    for (const BoundClass& c : boundClasses) {
        SCOPED_TRACE(c.className);
        QWidget* widget = c.make(&page);
        // QWidget doesn't derive from TMemProxy, so this casts across the object at run time. The
        // assertion ends the test on null, before proxy is used.
        auto* proxy = dynamic_cast<MemAPI_vst_kelta_keltb::TMemProxy*>(widget);
        ASSERT_NE(nullptr, proxy);
        EXPECT_EQ(static_cast<void*>(proxy), widget->qt_metacast("TMemProxy"))
            << "the cast by name gives the proxy base, not the widget's own address";
        EXPECT_EQ(static_cast<void*>(widget), widget->qt_metacast(c.className));
        // setProperty returns true only for a property the meta-object declares; for an unknown
        // name Qt stores a dynamic property and returns false. The result thus tells whether the
        // class declares it.
        EXPECT_EQ(c.settingProperties, widget->setProperty("namedAddress", QStringLiteral("00Part/Volume")));
        EXPECT_EQ(c.settingProperties, widget->setProperty("undoEnable", false));
        EXPECT_EQ(c.settingProperties, widget->setProperty("numDefaultKind", 2));
        if (c.settingProperties) {
            // The proxy's own getters show that the values set by name arrived in the proxy.
            EXPECT_EQ(QStringLiteral("00Part/Volume"), proxy->namedAddress());
            EXPECT_FALSE(proxy->isUndoEnable());
            EXPECT_EQ(2, proxy->numDefaultKind());
            EXPECT_EQ(2, widget->property("numDefaultKind").toInt());
        }
        EXPECT_EQ(c.undoList, widget->setProperty("undoNamedAddressList", QStringLiteral("00Part/Pan")));
        // A dynamic property would read back just as well, so reading is a check only where the
        // property is declared.
        if (c.undoList) {
            EXPECT_EQ(QStringLiteral("00Part/Pan"), widget->property("undoNamedAddressList").toString());
        }
    }
}
