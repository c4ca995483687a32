/*
 * Lets the user choose what a mixing initialisation resets, either single parts, common settings
 * and audio input under Normal or GM, or everything a stored template covers, and hands that
 * choice to the memory API in one call. A kept state has to be loaded before initialize(), which
 * fills the template list, applies the kept template and then decides whether the ticks come from
 * the main window's selection or from the kept state. Changes to the ticks or the template lead to
 * buttonChanged(), which decides whether Start is offered; accept() relies on that visibility.
 * m_presetFromSelection marks ticks the user has not touched, so that saveState() does not keep
 * them as a choice.
 */
#include "addons/sync/initmixing/InitMixing.h"

#include "addons/sync/bar/DialogLooks.h"
#include "addons/sync/bar/SyncPictures.h"
#include "addons/sync/wrapper/EnterPulse.h"
#include "addons/sync/wrapper/FailureNotice.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RIMemAPI.h"
#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/GuiThread.h"
#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMap>

namespace SyncInit_vst_kelta_keltb {

using DialogLooks::placed;

namespace {

namespace EditorState = ConsoleAddresses_vst_kelta_keltb::EditorState;

// Qt looks translations up by this context together with the source text, so changing it would
// detach existing translations.
const char* const InitMixingContext = "initMixing";

int editorState(J7RIMemAPI_vst_kelta_keltb& memapi, short param)
{
    return memapi.MAPI_getIndParam(EditorState::element, param, 0, false);
}

} // namespace

// The widgets must exist before anything else here runs, and the default ticks are set before the
// signals are connected, so buttonChanged() does not run during construction.
InitMixing::InitMixing(QWidget* parent) : SyncDialogFrame(parent)
{
    setupUi();
    NS_Utilities_vst_kelta_keltb::adjustFont(this);
    btnMaster->setChecked(true);
    btnAD->setChecked(true);
    btnsPart->setAllButtonOn(true);
    m_presetFromSelection = false;
    connect(btnClear, &QAbstractButton::clicked, this, &InitMixing::clearClicked);
    connect(btnAll, &QAbstractButton::clicked, this, &InitMixing::allClicked);
    connect(btnMaster, &QAbstractButton::toggled, this, &InitMixing::buttonChanged);
    connect(btnAD, &QAbstractButton::toggled, this, &InitMixing::buttonChanged);
    connect(btnsPart, &CPluralButtons_vst_kelta_keltb::onOffChanged, this, &InitMixing::buttonChanged);
    connect(lstTemplate, &QAbstractSlider::valueChanged, this, &InitMixing::changedInitializeTemplate);
    installShortcut(QStringLiteral("Escape"), SLOT(close()));
    // The key shortcuts reach accept() directly, whether or not the Start button is showing, which
    // is why accept() checks the button itself.
    installShortcut(QStringLiteral("Return"), SLOT(accept()));
    installShortcut(QStringLiteral("Enter"), SLOT(accept()));
    new EnterPulse(*frameEnter, this);
}

void InitMixing::setupUi()
{
    setObjectName(QStringLiteral("initMixing"));
    resize(1014, 655);
    setFont(QFont(QStringLiteral("SOREL VJ font 8"), 6, 50));
    setContextMenuPolicy(Qt::NoContextMenu);
    auto* background = placed<CBgFrame_vst_kelta_keltb>(this, "initMixingBackground", QRect(0, 0, 1014, 655));
    background->setBackgroundPixmap(SyncPictures::picture(":/img/srdn_bak_mix_init.png"));
    closeButton = placed<COnOffButton_vst_kelta_keltb>(background, "closeButton", QRect(77, 60, 21, 21));
    DialogLooks::pushLook(closeButton, ":/img/srdn_nsw_close.png");
    lstTemplate =
        DialogLooks::valueList(background, "lstTemplate", QRect(390, 243, 124, 17), DialogLooks::LookL);
    btnsPart = DialogLooks::checkRow(background, "btnsPart", QRect(278, 302, 457, 22), PartCount, 29);
    btnClear = DialogLooks::pushButton(background, "btnClear", QRect(330, 179, 41, 17),
                                       ":/img/srdn_nsw_set_clear.png");
    btnAll =
        DialogLooks::pushButton(background, "btnAll", QRect(281, 179, 41, 17), ":/img/srdn_nsw_set_all.png");
    btnMaster = DialogLooks::checkBox(background, "btnMaster", QRect(281, 244, 15, 15));
    btnAD = DialogLooks::checkBox(background, "btnAD", QRect(281, 366, 15, 15));
    frameEnter = placed<CExpress>(background, "frameEnter", QRect(449, 447, 45, 21));
    frameEnter->setBackgroundPixmap(SyncPictures::enterPicture());
    btnStart = DialogLooks::pushButton(background, "btnStart", QRect(451, 449, 41, 17),
                                       ":/img/srdn_nsw_set_start.png");
    for (QWidget* button : std::initializer_list<QWidget*>{btnClear, btnAll, btnStart})
        button->setFocusPolicy(Qt::NoFocus);
    // initialize() splits this text at the semicolon and numbers the templates after its entries,
    // so a translation must keep exactly two entries in this order.
    lstTemplate->setLabels(QCoreApplication::translate(InitMixingContext, "Normal;GM"));

    connect(closeButton, &QAbstractButton::clicked, this, &QWidget::close);
    connect(btnStart, &QAbstractButton::clicked, this, &InitMixing::accept);
}

// Expects loadState() to have been called already if there is a kept state; a state loaded later
// would not reach the widgets.
void InitMixing::initialize()
{
    QMap<unsigned int, QString> templates;
    memapi()->MAPI_getInitializeList(templates);
    QStringList labels = lstTemplate->labels().split(QLatin1Char(';'));
    // Templates continue after the built-in entries: with the two labels Normal and GM the first
    // template gets index 2, the next 3. QMap iterates in ascending key order, so the list follows
    // the keys, and m_templateKeys leads from a list index back to its key.
    int index = int(labels.size());
    for (auto entry = templates.cbegin(); entry != templates.cend(); ++entry, ++index) {
        labels.append(DialogLooks::labelSafe(entry.value()));
        m_templateKeys.insert(index, entry.key());
    }
    lstTemplate->setLabels(labels.join(QLatin1Char(';')));
    if (m_stateLoaded)
        lstTemplate->setValue(m_loaded.templateIndex);
    // Called directly because setValue() emits no signal when the value stays the same, and the
    // widgets' visibility must be settled in that case too.
    changedInitializeTemplate();
    presetFromMainWindow();
    // A part selected in the main window takes precedence over the kept ticks. The kept template
    // applies in both cases.
    if (!m_presetFromSelection && m_stateLoaded) {
        btnMaster->setChecked(m_loaded.multiCommon);
        for (int part = 0; part < PartCount; ++part)
            btnsPart->setOn(m_loaded.parts[std::size_t(part)], part);
        btnAD->setChecked(m_loaded.audioInput);
    }
}

// With the tab value at 0 and the part bar at 1, only the part selected in the editor is ticked.
// With any other part bar value the ticks stay as they are.
void InitMixing::presetFromMainWindow()
{
    J7RIMemAPI_vst_kelta_keltb& api = *memapi();
    if (editorState(api, EditorState::kSelectTab) != 0) {
        btnAD->setChecked(true);
        return;
    }
    if (editorState(api, EditorState::kSelectPartBar) != 1)
        return;
    btnMaster->setChecked(false);
    btnAD->setChecked(false);
    btnsPart->setAllButtonOn(false);
    btnsPart->setOn(true, editorState(api, EditorState::kSelectPart));
    // Must come last: the changes above emit toggled, and buttonChanged() clears this flag each
    // time.
    m_presetFromSelection = true;
}

bool InitMixing::isSelectPatternTemplate() const
{
    return lstTemplate->value() != Normal && lstTemplate->value() != GM;
}

// Start needs something to initialise. A template always qualifies, while Normal and GM need at
// least one tick among common, audio input and the parts. With only part 3 ticked the loop ends
// true; with nothing ticked Start and its frame disappear.
void InitMixing::buttonChanged()
{
    bool startable = true;
    if (!isSelectPatternTemplate() && !btnMaster->isChecked() && !btnAD->isChecked()) {
        startable = false;
        for (int part = 0; part < PartCount; ++part)
            startable = startable || btnsPart->isOn(part);
    }
    btnStart->setVisible(startable);
    frameEnter->setVisible(startable);
    m_presetFromSelection = false;
}

void InitMixing::changedInitializeTemplate()
{
    // A template leaves nothing to choose, so the selection widgets are hidden. They keep their
    // ticks, and going back to Normal or GM shows the earlier selection again.
    const bool selectable = !isSelectPatternTemplate();
    for (QWidget* widget : std::initializer_list<QWidget*>{btnClear, btnAll, btnsPart, btnMaster, btnAD})
        widget->setVisible(selectable);
    buttonChanged();
}

void InitMixing::allOnOff(bool on)
{
    btnMaster->setChecked(on);
    btnAD->setChecked(on);
    btnsPart->setAllButtonOn(on);
    // Needed in addition to the signals: boxes that already have the requested state emit no
    // toggled, so buttonChanged() might not run, yet pressing the button is still a choice by the
    // user.
    m_presetFromSelection = false;
}

void InitMixing::accept()
{
    // isHidden() reports the explicit setVisible(false) from buttonChanged(), independent of
    // whether the parent is on screen.
    if (btnStart->isHidden() || !NS_Utilities_vst_kelta_keltb::mainThreadRunning())
        return;
    const int index = lstTemplate->value();
    const bool fromTemplate = isSelectPatternTemplate();
    bool parts[PartCount] = {};
    // If the row does not hold exactly PartCount buttons, all parts stay false. For a template
    // every part counts as chosen, whatever the hidden ticks say.
    if (btnsPart->buttonCount() == PartCount)
        for (int part = 0; part < PartCount; ++part)
            parts[part] = fromTemplate || btnsPart->isOn(part);
    bool audioInput[2] = {fromTemplate || btnAD->isChecked(), false};
    J7RIMemAPI_vst_kelta_keltb& api = *memapi();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    api.MAPI_setUpdatesEnabled(false);
    // The template key is passed only for a template: index 2 looks up the first key, while Normal
    // and GM pass 0.
    const int result = api.MAPI_mixInit(false, index == GM, btnMaster->isChecked(), parts, audioInput,
                                        fromTemplate, fromTemplate ? int(m_templateKeys.value(index)) : 0);
    // Updates and cursor are restored before the result is examined, so a failure does not leave
    // them switched. Qt stacks override cursors, so each set needs its own restore.
    api.MAPI_setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
    // The dialog closes only on success; otherwise it stays open with the selection intact.
    if (succeededOrTold(this, api, result))
        close();
}

void InitMixing::saveState(KeepState& state) const
{
    state.templateIndex = lstTemplate->value();
    // The ticks still come from the main window's selection, so the previously kept ticks are
    // written back with just the current template index. If part 5 was preset and nothing was
    // touched, the next opening still finds the older ticks. Without a loaded state there is
    // nothing to fall back on, and the visible ticks are saved.
    if (m_presetFromSelection && m_stateLoaded) {
        const int32_t templateIndex = state.templateIndex;
        state = m_loaded;
        state.templateIndex = templateIndex;
        return;
    }
    state.multiCommon = btnMaster->isChecked();
    for (int part = 0; part < PartCount; ++part)
        state.parts[std::size_t(part)] = btnsPart->isOn(part);
    state.audioInput = btnAD->isChecked();
}

// Only stores the state; initialize() applies it once the template list is complete, because the
// kept index may refer to a template entry.
void InitMixing::loadState(const KeepState& state)
{
    m_loaded = state;
    m_stateLoaded = true;
}

} // namespace SyncInit_vst_kelta_keltb
