/*
 * Builds the setup dialog's widgets, fills them from the preference store and writes them back on
 * OK. The constructor only creates controls; initialize() adds the embedded panel and loads both,
 * because loading goes through memapi(). accept() saves dialog items, then panel items, and only
 * then copies the store to the settings. Keys reach the same paths, since enter() and cancel()
 * click the matching button unless the velocity field is being edited. Load and save mirror each
 * other item by item, so an item added to one belongs in the other.
 */
#include "addons/sync/setup/Setup.h"
#include "addons/sync/bar/SetupItems.h"

#include "addons/sync/bar/DialogLooks.h"
#include "addons/sync/bar/SyncPictures.h"
#include "addons/sync/panel/SetupUpper.h"
#include "addons/sync/wrapper/EnterPulse.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/EditorSettings.h"
#include "framework/utilities/GuiThread.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"

#include <QCoreApplication>

namespace SyncInit_vst_kelta_keltb {

using DialogLooks::placed;
using DialogLooks::valueList;

namespace {

// Translations are looked up by this context, so changing it here detaches the existing ones.
const char* const SetupContext = "setup";
// In dialog coordinates, because the panel's parent is the dialog.
const QPoint kSetupUpperPoint(225, 81);

// The start-up popup lists Voice, Song, Pattern; the store keeps the editor's
// mode codes 0, 3 and 2, and anything else counts as Song.
int startupPopupValue(int code)
{
    // Codes 0 and 2 equal their popup positions; only Song differs, so 3 gives 1, and so does an
    // unknown 7.
    return code == 0 ? 0 : code == 2 ? 2 : 1;
}

// Reverses startupPopupValue for 0, 2 and 3. An unknown code does not survive: 7 loads as 1 and is
// stored as 3.
int startupCode(int popupValue)
{
    return popupValue == 0 ? 0 : popupValue == 2 ? 2 : 3;
}

} // namespace

Setup::Setup(QWidget* parent) : SyncDialogFrame(parent)
{
    setupUi();
    NS_Utilities_vst_kelta_keltb::adjustFont(this);
    // The range comes first, so the start value 1 lies inside it. That value stays only until the
    // preferences are loaded.
    txtVelocity->setRange(1, 127);
    txtVelocity->setValue(1);
    // SLOT() names are resolved at run time, so renaming cancel() or enter() compiles but breaks
    // the keys. Qt's Return is the main key and Enter the keypad's, hence two entries for one
    // slot.
    installShortcut(QStringLiteral("Escape"), SLOT(cancel()));
    installShortcut(QStringLiteral("Return"), SLOT(enter()));
    installShortcut(QStringLiteral("Enter"), SLOT(enter()));
}

void Setup::setupUi()
{
    // A name given earlier is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("setup"));
    resize(1014, 655);
    setFont(QFont(QStringLiteral("SOREL VJ font 8"), 6, 50));
    setContextMenuPolicy(Qt::NoContextMenu);
    auto* background = placed<CBgFrame_vst_kelta_keltb>(this, "setupBackground", QRect(0, 0, 1014, 655));
    background->setBackgroundPixmap(SyncPictures::picture(":/img/srdn_bak_setup.png"));
    btnClose =
        DialogLooks::pushButton(background, "btnClose", QRect(77, 60, 21, 21), ":/img/srdn_nsw_close.png");
    btnCancel = DialogLooks::pushButton(background, "btnCancel", QRect(520, 535, 41, 17),
                                        ":/img/srdn_nsw_set_cancel.png");
    // Created before btnOK, so as an older sibling it lies beneath the button. It sticks out 2
    // pixels on each side: x 449 to 494 around 451 to 492.
    auto* enterFrame = placed<CExpress>(background, "frameEnter", QRect(449, 533, 45, 21));
    enterFrame->setBackgroundPixmap(SyncPictures::enterPicture());
    btnOK =
        DialogLooks::pushButton(background, "btnOK", QRect(451, 535, 41, 17), ":/img/srdn_nsw_set_ok.png");
    // The velocity controls are placed relative to this frame: btnVelocityFree at x 110 sits at
    // 516 in the dialog.
    auto* velocity = placed<QFrame>(background, "velocityBackground", QRect(406, 480, 160, 15));
    velocity->setFrameShape(QFrame::NoFrame);
    velocity->setFrameShadow(QFrame::Raised);
    btnVelocityFix = placed<CRadioButton_vst_kelta_keltb>(velocity, "btnVelocityFix", QRect(0, 0, 40, 15));
    DialogLooks::radioLook(btnVelocityFix);
    txtVelocity = placed<CTextSlider_vst_kelta_keltb>(velocity, "txtVelocity", QRect(47, 4, 35, 10));
    txtVelocity->setOrientation(Qt::Horizontal);
    // setProperty() takes any name and makes a dynamic property of one the class does not declare,
    // so a typing error here shows only in the look.
    txtVelocity->setProperty("editable", true);
    txtVelocity->setProperty("foregroundColor", DialogLooks::ValueTextColor);
    txtVelocity->setProperty("alignment",
                             QVariant::fromValue(Qt::Alignment(Qt::AlignHCenter | Qt::AlignVCenter)));
    btnVelocityFree =
        placed<CRadioButton_vst_kelta_keltb>(velocity, "btnVelocityFree", QRect(110, 0, 50, 15));
    DialogLooks::radioLook(btnVelocityFree);
    btnKnobGuid = placed<COnOffButton_vst_kelta_keltb>(background, "btnKnobGuid", QRect(326, 443, 41, 17));
    DialogLooks::switchLook(btnKnobGuid);
    lstKnobMouseControl =
        valueList(background, "lstKnobMouseControl", QRect(382, 444, 124, 17), DialogLooks::LookL5);
    lstSliderMouseControl =
        valueList(background, "lstSliderMouseControl", QRect(521, 444, 124, 17), DialogLooks::LookL5);
    lstIncDecAction = valueList(background, "lstIncDecAction", QRect(689, 444, 94, 17), DialogLooks::LookM);
    lstStartupMode = valueList(background, "lstStartupMode", QRect(689, 480, 94, 17), DialogLooks::LookM5);
    // Drawn by the widget it belongs to, under the OK button; pulses from now on.
    new EnterPulse(*enterFrame, this);

    txtVelocity->setProperty("formatLabel", QCoreApplication::translate(SetupContext, "%.0f"));
    // Labels are separated by semicolons and a popup's value is the label's position, so Linear is
    // 2. These positions are what the store keeps: reordering labels, in a translation too,
    // changes the meaning of saved preferences.
    lstKnobMouseControl->setLabels(
        QCoreApplication::translate(SetupContext, "Circular;Relative Circular;Linear"));
    lstSliderMouseControl->setLabels(QCoreApplication::translate(SetupContext, "Jump;Touch;Ramp;Relative"));
    lstIncDecAction->setLabels(
        QCoreApplication::translate(SetupContext, "Inc / Inc;Inc / Dec;Dec / Inc;Dec / Dec"));
    // The order has to match startupPopupValue() and startupCode().
    lstStartupMode->setLabels(QCoreApplication::translate(SetupContext, "Voice;Song;Pattern"));

    connect(btnClose, &QAbstractButton::clicked, this, &QWidget::close);
    connect(btnCancel, &QAbstractButton::clicked, this, &QWidget::close);
    connect(btnOK, &QAbstractButton::clicked, this, &Setup::accept);
    QMetaObject::connectSlotsByName(this);
}

void Setup::initialize()
{
    // Off the GUI thread no panel is made and nothing is loaded, so m_panel stays null.
    if (!NS_Utilities_vst_kelta_keltb::mainThreadRunning())
        return;
    m_panel = new SetupUpper(this, memapi());
    m_panel->move(kSetupUpperPoint);
    // Qt does not show a child added to an already visible parent, so the panel is shown
    // explicitly.
    m_panel->show();
    loadPrefsFromMemAPI();
    m_panel->loadPrefsFromMemAPI();
}

void Setup::loadPrefsFromMemAPI()
{
    MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = memapi() != nullptr ? memapi()->MAPI_prefs() : nullptr;
    // Without a store the controls keep what the constructor gave them.
    if (prefs == nullptr)
        return;
    btnKnobGuid->setChecked(prefs->getProperty(KnobGuide).toInt() != 0);
    lstKnobMouseControl->setValue(prefs->getProperty(KnobMouseControl).toInt());
    lstSliderMouseControl->setValue(prefs->getProperty(SliderMouseControl).toInt());
    lstIncDecAction->setValue(prefs->getProperty(IncDecAction).toInt());
    (prefs->getProperty(VelocityFixed).toInt() != 0 ? btnVelocityFix : btnVelocityFree)->click();
    // Loaded even when velocity is free, so a later switch to fixed starts from the stored number.
    txtVelocity->setValue(prefs->getProperty(FixedVelocity).toInt());
    lstStartupMode->setValue(startupPopupValue(prefs->getProperty(StartupMode).toInt()));
}

void Setup::savePrefsToMemAPI()
{
    MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = memapi() != nullptr ? memapi()->MAPI_prefs() : nullptr;
    if (prefs == nullptr)
        return;
    // Stored as a bool and read back with toInt() != 0, which works because a true QVariant
    // converts to 1.
    prefs->setProperty(KnobGuide, btnKnobGuid->isChecked());
    prefs->setProperty(KnobMouseControl, lstKnobMouseControl->value());
    prefs->setProperty(SliderMouseControl, lstSliderMouseControl->value());
    prefs->setProperty(IncDecAction, lstIncDecAction->value());
    prefs->setProperty(VelocityFixed, btnVelocityFix->isChecked());
    prefs->setProperty(FixedVelocity, txtVelocity->value());
    prefs->setProperty(StartupMode, startupCode(lstStartupMode->value()));
}

// Both saves must precede setDefaultPreferences(), which would otherwise write the old values to
// the settings. The panel is null if initialize() returned early.
void Setup::accept()
{
    savePrefsToMemAPI();
    if (m_panel != nullptr)
        m_panel->savePrefsToMemAPI();
    J7RIMemAPI_vst_kelta_keltb* api = memapi();
    if (api != nullptr) {
        if (MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = api->MAPI_prefs()) {
            NS_Utilities_vst_kelta_keltb::EditorSettings settings;
            prefs->setDefaultPreferences(settings);
        }
        api->MAPI_changeLatencyTrigger();
    }
    close();
}

// While the field is edited, Return only commits the number; a second Return presses OK. Going
// through click() keeps one path for key and mouse.
void Setup::enter()
{
    if (txtVelocity->isEditing())
        txtVelocity->acceptEditing();
    else
        btnOK->click();
}

// The first Escape drops the number being typed, the next one leaves the dialog without saving.
void Setup::cancel()
{
    if (txtVelocity->isEditing())
        txtVelocity->abortEditing();
    else
        btnCancel->click();
}

} // namespace SyncInit_vst_kelta_keltb
