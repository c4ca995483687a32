// The about add-on as the shell meets it: its record, the box's texts in
// each kind of host and without an instrument, and the box working alone
// while it is shown.
#include "addons/about/AboutAddOn.h"
#include "addons/about/AboutPictures.h"
#include "addons/about/AboutWindow.h"
#include "addons/common/tests/ShellWithOtherEditor.h"

#include "console/host/tests/RecordingVstConnect.h"
#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/tests/ClientServicesStub.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/pictures/tests/PictureTableChecks.h"
#include "widgets/pictures/tests/TextInk.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QShowEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using GenericEditor_vst_kelta_keltb::IEditorExtensions;
using GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface;
using GenericEditor_vst_kelta_keltb::TGP_Information;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_NotImplemented;
using namespace About_vst_kelta_keltb;

constexpr int Standalone = VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
constexpr int OtherHost = VstIVstConnect_vst_kelta_keltb::kOtherHost;

struct AboutAddOnReleaser {
    void operator()(IGenericEditorPluginInterface* addOn) const { addOn->Release(); }
};

struct AboutInstrumentReleaser {
    void operator()(J7RIMemAPI_vst_kelta_keltb* memapi) const { memapi->Release(); }
};

class AboutAddOnFixture : public testing::Test {
protected:
    // The instrument memory API with a host of the given kind.
    J7RIMemAPI_vst_kelta_keltb* instrument(int hostType)
    {
        memapi.reset(new J7RIMemAPI_vst_kelta_keltb(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false));
        host.hostType = hostType;
        memapi->MAPI_setVSTConnectInterface(&host);
        return memapi.get();
    }
    // The box as the shell opens it: created, initialised, shown.
    aboutIEditorExtensions* open(MemAPI_vst_kelta_keltb::IMemAPI* api, MemAPI_vst_kelta_keltb::IClientServices* services)
    {
        addOn->GP_initialize(api, services);
        int status = -1;
        QWidget* window = addOn->GP_create(1, &status);
        EXPECT_EQ(status, 0);
        IEditorExtensions* extensions = addOn->GP_extension(window, &status);
        EXPECT_NE(extensions, nullptr);
        extensions->EX_postInitialize(api);
        box.reset(window);
        window->show();
        return static_cast<aboutIEditorExtensions*>(window);
    }
    void TearDown() override
    {
        box.reset();
        if (memapi)
            memapi->MAPI_setVSTConnectInterface(nullptr);
    }

    std::unique_ptr<IGenericEditorPluginInterface, AboutAddOnReleaser> addOn{j7r_factory()};
    RecordingVstConnect host;
    std::unique_ptr<J7RIMemAPI_vst_kelta_keltb, AboutInstrumentReleaser> memapi;
    AddOnWindowTest::ShellWithOtherEditor shell; // the box's parent, when it has services
    std::unique_ptr<QWidget> box;
};

TEST_F(AboutAddOnFixture, TheOneRecordPutsAboutIntoTheHelpMenuAndOtherIdsGiveNone)
{
    int status = -1;
    EXPECT_EQ(addOn->GP_editorCount(&status), 1);
    TGP_Information* record = addOn->GP_inforamtion(1, &status);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(record->classId.toRfc4122().toHex(' '), QByteArray("b7 e6 8a 91 13 08 f8 40 a1 82 1b 9d a8 f1 4b d8"));
    ASSERT_NE(record->title, nullptr);
    EXPECT_EQ(*record->title, QStringLiteral("Help"));
    ASSERT_NE(record->menuPath, nullptr);
    EXPECT_EQ(*record->menuPath, QStringLiteral("&Help[/]&About"));
    EXPECT_EQ(record->shortcut, nullptr);
    EXPECT_EQ(uint32_t(record->itemRank) << 16 | record->menuRank, 0x00C801F4u);
    EXPECT_EQ(record->flags, 0x0001);
    addOn->GP_releaseInformation(record);

    for (int id : {0, 2}) {
        status = 0;
        EXPECT_EQ(addOn->GP_inforamtion(id, &status), nullptr) << id;
        EXPECT_EQ(status, MemAPI_Failure) << id;
        EXPECT_EQ(addOn->GP_create(id, &status), nullptr) << id;
        EXPECT_EQ(status, MemAPI_Failure) << id;
    }
}

TEST_F(AboutAddOnFixture, TheBoxNamesTheEditorOfItsHostAndWithoutAnInstrumentOnlyTheMaker)
{
    struct Case {
        int hostType; // -1: no instrument memory API
        const char* version;
        const char* notice;
    };
    const Case cases[] = {
        {Standalone, "KELTA/KELTB Editor Ver.1.6.6", ""},
        {OtherHost, "KELTA/KELTB Editor VST Ver.1.6.6", TrademarkText},
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostType);
        aboutIEditorExtensions* shown = open(c.hostType >= 0 ? instrument(c.hostType) : nullptr, nullptr);
        EXPECT_EQ(shown->labelVersion->text(), QString::fromLatin1(c.version));
        EXPECT_EQ(shown->labelPlugInInfo->text(), QString::fromLatin1(c.notice));
        EXPECT_EQ(shown->labelCopyright->text(), QString::fromLatin1(CopyrightText));
        EXPECT_EQ(shown->size(), QSize(1014, 655));
        EXPECT_EQ(shown->aboutBackground->backgroundPixmap().deviceIndependentSize().toSize(), QSize(1014, 655));
        EXPECT_EQ(shown->maximumSize(), QSize(1014, 655));
    }
}

// The box of a plug-in host as a picture, kept as about_screens/about.png
// in the working folder: the version and the notice drawn over the
// background.
TEST_F(AboutAddOnFixture, TheBoxDrawsItsTextsOverItsBackground)
{
    aboutIEditorExtensions* shown = open(instrument(OtherHost), nullptr);
    QTest::qWait(20);
    const QImage picture = shown->grab().toImage();
    const QImage background = shown->aboutBackground->backgroundPixmap().toImage();
    ASSERT_EQ(picture.deviceIndependentSize().toSize(), QSize(1014, 655));
    for (const CExpress* text : {shown->labelVersion, shown->labelPlugInInfo}) {
        const auto* onto = qobject_cast<const QWidget*>(text->parent());
        ASSERT_NE(onto, nullptr);
        const QRect place =
            TextInk::pixelsOf(picture, QRect(onto->mapTo(shown, text->geometry().topLeft()), text->geometry().size()));
        int drawn = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                drawn += picture.pixel(x, y) != background.pixel(x, y);
        EXPECT_GT(drawn, 0) << text->text().toStdString();
    }
    // The version and the copyright read at a glance: their capitals and
    // digits seven pixels high or more, light on the plate at more than
    // 4.5:1.
    for (const CExpress* text : {shown->labelVersion, shown->labelCopyright}) {
        SCOPED_TRACE(text->text().toStdString());
        const QRect place(text->geometry());
        const QRect pixels = TextInk::pixelsOf(picture, place);
        const TextInk::Ink ink =
            TextInk::inkOf(picture, place, background.pixel(pixels.right() - 2, pixels.center().y()));
        EXPECT_GE(ink.rows, 7);
        EXPECT_GE(ink.contrast, 4.5);
    }
    QDir().mkpath(QStringLiteral("about_screens"));
    EXPECT_TRUE(picture.save(QStringLiteral("about_screens/about.png")));
}

TEST_F(AboutAddOnFixture, TheStandaloneBoxHasABackgroundOfItsOwn)
{
    const QImage other = open(instrument(OtherHost), nullptr)->aboutBackground->backgroundPixmap().toImage();
    const QImage standalone = open(instrument(Standalone), nullptr)->aboutBackground->backgroundPixmap().toImage();
    EXPECT_NE(other, standalone);
}

TEST_F(AboutAddOnFixture, WhileShownTheBoxWorksAloneAndClosingGivesBackExactlyWhatItTook)
{
    shell.window.show();
    J7RIMemAPI_vst_kelta_keltb* api = instrument(Standalone);
    for (const char* closing : {"escape", "close button"}) {
        SCOPED_TRACE(closing);
        aboutIEditorExtensions* shown = open(api, &shell);
        EXPECT_EQ(shown->parentWidget(), &shell.window);
        EXPECT_FALSE(shell.enabled->isEnabled());
        EXPECT_TRUE(api->MAPI_isLockMenuBar());
        QTest::keyClick(shell.other, Qt::Key_A);
        EXPECT_EQ(shell.other->keys, 0);

        QShowEvent again; // a second show takes nothing more
        QCoreApplication::sendEvent(shown, &again);
        if (QByteArray(closing) == "escape") {
            EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
            QTest::keyClick(shown, Qt::Key_Escape);
        }
        else
            QTest::mouseClick(shown->closeButton, Qt::LeftButton);
        EXPECT_FALSE(shown->isVisible());
        EXPECT_TRUE(shell.enabled->isEnabled());
        EXPECT_FALSE(shell.disabled->isEnabled());
        EXPECT_FALSE(api->MAPI_isLockMenuBar());
        QTest::keyClick(shell.other, Qt::Key_A);
        EXPECT_EQ(shell.other->keys, 1);
        shell.other->keys = 0;
    }
}

TEST_F(AboutAddOnFixture, WithoutAnInstrumentTheBoxOpensInertAndStillClosesAndGivesBack)
{
    shell.window.show();
    aboutIEditorExtensions* shown = open(nullptr, &shell);
    EXPECT_FALSE(shell.enabled->isEnabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
    QTest::keyClick(shown, Qt::Key_Escape);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_TRUE(shell.enabled->isEnabled());
}

TEST_F(AboutAddOnFixture, TheBoxKeepsNoStateAndNamesNoModule)
{
    aboutIEditorExtensions* shown = open(nullptr, nullptr);
    QVariant state(7);
    EXPECT_EQ(shown->ppd_save(&state), 0);
    EXPECT_EQ(state, QVariant(7));
    EXPECT_EQ(shown->EX_execute(), MemAPI_NotImplemented);
    IGenericEditorPluginInterface* module = addOn.get();
    EXPECT_EQ(shown->EX_module(&module), MemAPI_Failure);
    EXPECT_EQ(module, nullptr);
}

TEST(AboutPictures, TheBoxesBackgroundsCanBeRead)
{
    PictureChecks::expectTableReadable(About_vst_kelta_keltb::pictureRows());
}

} // namespace
