/*
 * Runs the mixer panel that stacks one strip per part with a common strip and keeps a single
 * selection across them. The checked states of the select buttons hold that selection: partSelect
 * reports it to the host and updateSelect derives the highlights from it. A derived constructor
 * calls build, and initialize later binds the widgets and starts the notifiers. For a mixing
 * compare, a mask carries a second set of select buttons that mirrors the first. The small and
 * large layouts differ in their form, their strip class and a few hooks.
 */
#include "addons/maineditor/mixer/MixerPartPanel.h"

#include "widgets/binding/DevicePixels.h"

#include "addons/maineditor/constants/HeaderConstants.h"
#include "addons/maineditor/mixer/CMixerPartSelect.h"
#include "addons/maineditor/mixer/ClickCatcher.h"
#include "addons/maineditor/mixer/MixerCompareMask.h"
#include "addons/maineditor/mixer/MixerForm.h"
#include "addons/maineditor/mixer/MixerForms.h"
#include "addons/maineditor/mixer/MixerHighlight.h"
#include "addons/maineditor/mixer/MixerPartBar.h"
#include "addons/maineditor/mixer/MixerPictures.h"
#include "addons/maineditor/partcommon/ModeNote.h"
#include "addons/maineditor/partcommon/ModeNoteTexts.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/popups/CVPopup.h"

#include <QLabel>

namespace MainEditor_vst_kelta_keltb {

namespace {

// The mask of a mixing compare leaves the audio-input button free; that of
// a voice compare covers the whole panel.
constexpr QRect MultiCompareMaskRect(0, 0, 805, 507);
constexpr QRect VoiceCompareMaskRect(0, 0, 805, 522);

const QString SelectPicture = QStringLiteral(":/img/mixer/srdn_nsw_mixr_select_s.png");

// The solo parameters: the soloed part and the switch.
constexpr short SoloElement = ConsoleAddresses_vst_kelta_keltb::Block::PartSoloParam8::element;
// Looked up by name at compile time, as the constant needs a constant initializer.
constexpr short SoloPartParam = ConsoleAddresses_vst_kelta_keltb::parameterNamed(
    ConsoleAddresses_vst_kelta_keltb::partSoloParam8Rows, "kCurrentSelectPart");
constexpr short SoloSwitchParam = ConsoleAddresses_vst_kelta_keltb::Block::PartSoloParam8::kSoloSwitch;

// The editor state and the system parameter of the audio connection.
constexpr int OnlineState = 2;
constexpr int AudioConnectionOutputSelect = 1;

constexpr int StripX = 2;
constexpr int FirstStripY = 70;
// A strip's top is 70 + 27 * part: part 0 sits at 70, part 3 at 151.
constexpr int StripPitch = 27;

// The unsigned cast covers both bounds with one comparison, because a negative part such as -1
// turns into a huge number.
bool isPart(int part)
{
    return unsigned(part) < unsigned(MixerPartPanel::PartCount);
}

} // namespace

// Does not call build: that needs createStrip, and a derived override cannot be reached while the
// base class is still being constructed.
MixerPartPanel::MixerPartPanel(QWidget* parent, MixerHost* host, const Layout& layout)
    : MixerPanel(parent), m_host(host), m_layout(layout), m_stretched(layout.stretched)
{
}

MixerPartPanel::~MixerPartPanel() = default;

void MixerPartPanel::build()
{
    // Created before the compare buttons, which are its children and so can be seen only while the
    // mask is shown.
    m_mask = new QLabel(this);
    m_mask->hide();
    buildForm(this, m_layout.form);
    m_wideBackground = formWidget<CExpress>(this, m_layout.wideBackground);
    m_narrowBackground = formWidget<CExpress>(this, m_layout.narrowBackground);
    m_wideHighlight = formWidget<CExpress>(this, m_layout.wideHighlight);
    m_narrowHighlight = formWidget<CExpress>(this, m_layout.narrowHighlight);
    (m_stretched ? m_narrowBackground : m_wideBackground)->hide();
    (m_stretched ? m_narrowHighlight : m_wideHighlight)->hide();
    m_group = formWidget<QWidget>(this, "mixerPartSelectGroup");
    m_common = formWidget<QWidget>(this, "frameMultiCommon");

    const int buttonX = m_common->x() + 1;
    const int buttonY = m_common->y() + 6;
    m_commonButton = new CMixerPartSelect(m_group, m_common, QStringLiteral("G"), SelectPicture, buttonX, buttonY);
    m_commonButton->setEditFlagType(CMixerPartSelect::FileEditFlag);
    connect(m_commonButton, &CMixerPartSelect::selectRequested, this, &MixerPartPanel::partSelect);
    // The mask's twin of the common button, with the same label and coordinates. Its clicks go
    // through multiComparePartChange, which carries the choice over to the real button.
    m_commonCompareButton = new CMixerPartSelect(m_mask, nullptr, QStringLiteral("G"), SelectPicture, buttonX, buttonY);
    m_commonCompareButton->setEditFlagType(CMixerPartSelect::FileEditFlag);
    connect(m_commonCompareButton, &CMixerPartSelect::selectRequested, this, &MixerPartPanel::multiComparePartChange);
    m_commonCompareButton->compareMode(true);
    m_commonCompareButton->hide();

    for (int part = 0; part < PartCount; ++part) {
        MixerPartBar* strip = createStrip(m_group, StripX, FirstStripY + StripPitch * part);
        m_strips[std::size_t(part)] = strip;
        // Connected here, ahead of initialize, so that the first flag a strip emits already
        // reaches its button.
        connect(strip, &MixerPartBar::editFlagChanged, this, &MixerPartPanel::updateVoiceEditFlag);
        const QString label = QString::number(part + 1);
        auto* button = new CMixerPartSelect(m_group, strip, label, SelectPicture, strip->x() + 1, strip->y() + 6);
        m_partButtons[std::size_t(part)] = button;
        button->setEditFlagType(CMixerPartSelect::VoiceEditFlag);
        connect(button, &CMixerPartSelect::selectRequested, this, &MixerPartPanel::partSelect);
        // Qt runs slots in the order they were connected, so a click on the voice label first
        // clicks the part's button and then asks the host for the voice library. Swapping the two
        // connections would make that request before the part is selected.
        connect(strip->voiceLibraryLabel(), &CLabelDisplay_vst_kelta_keltb::clicked, button, &QAbstractButton::click);
        connect(strip->voiceLibraryLabel(), &CLabelDisplay_vst_kelta_keltb::clicked, this,
                [this] { m_host->voiceLibrary(); });
        // Both highlights go to the bottom of the strip, so its controls stay visible on top of
        // them.
        strip->wideHighlight()->lower();
        strip->narrowHighlight()->lower();
        auto* compare = new CMixerPartSelect(m_mask, nullptr, label, SelectPicture, button->x(), button->y());
        m_compareButtons[std::size_t(part)] = compare;
        connect(compare, &CMixerPartSelect::selectRequested, this, &MixerPartPanel::multiComparePartChange);
        compare->compareMode(true);
        compare->hide();
    }
    formWidget<QWidget>(this, "buttonsMute")->raise();
    // Made after the column is raised: a new child widget goes on top of its siblings, so the
    // catchers are not covered by the column.
    createClickCatchers();
    for (MixerPartBar* strip : m_strips)
        strip->voiceLibraryMarker()->hide();
}

// Lays two click areas per part over the mute column, one above and one below the mute button, so
// that a click beside that button selects the part. Each area forwards its click to the part's
// select button.
void MixerPartPanel::createClickCatchers()
{
    auto* column = formWidget<CPluralButtons_vst_kelta_keltb>(this, "buttonsMute");
    const int start = column->startButtonPoint().y();
    // The picture holds its sub-images one above the other, so one button's height is the total
    // divided by their number. The logical size keeps the result independent of the screen's pixel
    // ratio.
    const int buttonHeight =
        Widgets_vst_kelta_keltb::logicalSize(column->buttonImage()).height() / column->subImages();
    const int partButtonHeight = m_partButtons[0]->height();
    for (int part = 0; part < PartCount; ++part) {
        CMixerPartSelect* button = m_partButtons[std::size_t(part)];
        // The button sits 6 pixels below its strip's top, which is why 6 is subtracted from the
        // offsets below. With start 10, mute height 8 and part button height 20, the upper area
        // covers 0 to 4 from this top and the lower one begins at 12. It is then 8 high if it must
        // reach the button's bottom, otherwise 4.
        const int top = m_group->mapTo(this, button->pos()).y();
        const int lowerHeight =
            m_layout.lowerCatcherToButtonBottom ? partButtonHeight - (start + buttonHeight - 6) : start - 6;
        const QRect rects[] = {{column->x(), top, column->width(), start - 6},
                               {column->x(), top + start + buttonHeight - 6, column->width(), lowerHeight}};
        for (int which = 0; which < 2; ++which) {
            auto* catcher = new ClickCatcher(this);
            catcher->setGeometry(rects[which]);
            catcher->setAccessibleName(button->accessibleName());
            connect(catcher, &QAbstractButton::clicked, button, &QAbstractButton::click);
            // A click made by code does not move the keyboard focus, so it is set separately.
            // Naming the button as context drops the connection if the button is destroyed.
            connect(catcher, &QAbstractButton::clicked, button, [button] { button->setFocus(); });
            m_catchers[std::size_t(part)][std::size_t(which)] = catcher;
        }
    }
}

// Creates its notifiers for part 0, where a strip uses its own part. It needs a non-null m_memapi.
MixerPartPanel::CSimpleNotifier* MixerPartPanel::createNotifier(const char* address, const char* slot)
{
    return CSimpleNotifier::Create(*m_memapi, this, QString::fromLatin1(address), 0, slot);
}

void MixerPartPanel::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    m_memapi = memapi;
    if (m_memapi == nullptr)
        return;
    bindOutsideTheStrips();
    initializeLayout();
    for (int part = 0; part < PartCount; ++part) {
        // A strip must have the memory API before setPart, which otherwise changes only the number
        // and the texts and leaves the controls unassigned.
        m_strips[std::size_t(part)]->initialize(m_memapi);
        m_strips[std::size_t(part)]->setPart(part);
    }
    m_editFlagNotifier = createNotifier("00kEditFlag/kAll", SLOT(updateEditFlag()));
    updateEditFlag();
    createLayoutNotifiers();
    // A solo button's state depends on both parameters, so a change of either one runs the same
    // slot.
    createNotifier("00kPartSoloParam8/kCurrentSelectPart", SLOT(soloChanged()));
    createNotifier("00kPartSoloParam8/kSoloSwitch", SLOT(soloChanged()));
}

void MixerPartPanel::bindOutsideTheStrips()
{
    // The strips are bound once, each to its own part, by their setPart:
    // binding them to the multi's first would be undone at once.
    const auto bind = [this](QObject* object) { m_memapi->MAPI_assignServer(object, 0, -1, -1); };
    // The group is opened up instead of being bound whole, because the strips are among its
    // children and have to be skipped.
    for (QObject* child : children()) {
        if (child != m_group) {
            bind(child);
            continue;
        }
        for (QObject* inGroup : m_group->children())
            if (qobject_cast<MixerPartBar*>(inGroup) == nullptr)
                bind(inGroup);
    }
}

void MixerPartPanel::refresh()
{
    for (MixerPartBar* strip : m_strips)
        strip->refresh();
}

// Marks the common strip as selected and redraws the highlights; the host call belongs to
// partSelect. The compare twin is checked only while the compare mode is on, since
// multiCompareMode copies the selection whenever it starts.
void MixerPartPanel::setMultiCommon()
{
    if (!m_commonButton->isChecked()) {
        m_commonButton->setChecked(true);
        if (m_compareVisible)
            m_commonCompareButton->setChecked(true);
    }
    updateSelect();
}

void MixerPartPanel::setPart(int part)
{
    // A part out of range leaves the selection and the highlights as they were.
    if (!isPart(part))
        return;
    if (!m_partButtons[std::size_t(part)]->isChecked()) {
        m_partButtons[std::size_t(part)]->setChecked(true);
        if (m_compareVisible)
            m_compareButtons[std::size_t(part)]->setChecked(true);
    }
    updateSelect();
}

// Derives the highlights from the buttons' checked states. The common button takes precedence:
// while it is checked, no strip is shown as selected. Strips whose state does not change return
// early from select.
void MixerPartPanel::updateSelect()
{
    const bool common = m_commonButton->isChecked();
    if (showHighlight(m_wideHighlight, m_narrowHighlight, m_stretched, common))
        m_common->update();
    for (int part = 0; part < PartCount; ++part)
        m_strips[std::size_t(part)]->select(!common && m_partButtons[std::size_t(part)]->isChecked());
}

void MixerPartPanel::partSelect()
{
    // No event processing here: the window suspends its updates while it
    // selects, and a second click must wait until this one is done.
    if (m_commonButton->isChecked()) {
        m_host->selectMultiCommon(false);
    } else {
        for (int part = 0; part < PartCount; ++part)
            if (m_partButtons[std::size_t(part)]->isChecked())
                m_host->selectMultiPart(part, false, false);
    }
    // Runs after the host calls, so the highlights follow whatever checked states the host has
    // left behind.
    updateSelect();
}

// Copies the twin's choice to the real button and then takes the normal path, so the host is told
// of a selection in the same way with and without the mask.
void MixerPartPanel::multiComparePartChange()
{
    if (m_commonCompareButton->isChecked()) {
        m_commonButton->setChecked(true);
    } else {
        for (int part = 0; part < PartCount; ++part)
            if (m_compareButtons[std::size_t(part)]->isChecked())
                m_partButtons[std::size_t(part)]->setChecked(true);
    }
    partSelect();
}

// Sets the flag on the common button and on its twin together, so the mask shows the same state
// when it appears.
void MixerPartPanel::updateEditFlag()
{
    if (m_editFlagNotifier == nullptr)
        return;
    const bool flag = m_editFlagNotifier->getValue() != 0;
    m_commonButton->setEditFlag(flag);
    m_commonCompareButton->setEditFlag(flag);
}

void MixerPartPanel::updateVoiceEditFlag(int part, bool flag)
{
    // Connected to the strips' signal, whose part number is checked before it is used as an index.
    if (m_memapi != nullptr && isPart(part))
        m_partButtons[std::size_t(part)]->setEditFlag(flag);
}

void MixerPartPanel::voiceLibraryOpen(int part, bool on)
{
    if (!isPart(part))
        return;
    CExpress* marker = m_strips[std::size_t(part)]->voiceLibraryMarker();
    if (on) {
        marker->show();
        // Draws the marker at once instead of waiting for the event loop.
        marker->repaint();
    } else {
        marker->hide();
    }
}

void MixerPartPanel::stretch(bool stretched)
{
    if (stretched == m_stretched)
        return;
    // Stored before the rest, because updateSelect and later calls choose between the wide and
    // narrow highlight from it.
    m_stretched = stretched;
    showLayout(m_wideBackground, m_narrowBackground, stretched);
    // With a part selected, the common strip needs no highlight. The next updateSelect then picks
    // the one for the new layout.
    if (m_commonButton->isChecked())
        showLayout(m_wideHighlight, m_narrowHighlight, stretched);
    stretchLayout(stretched);
    for (MixerPartBar* strip : m_strips)
        strip->stretch(stretched);
    update();
}

void MixerPartPanel::showCompareMask(const QRect& rect, const QColor& colour)
{
    coverWithCompareMask(m_mask, rect, colour, m_narrowBackground->colorConversionHue());
}

void MixerPartPanel::multiCompareMode(bool on)
{
    // Hidden while the buttons and colours change and shown again as the last step of switching
    // on, so the finished mask appears in one go. When switching off it simply stays hidden.
    m_mask->hide();
    if (on) {
        showCompareMask(MultiCompareMaskRect, MultiCompareColor);
        m_commonButton->compareMode(true);
        m_commonCompareButton->show();
        for (int part = 0; part < PartCount; ++part) {
            m_partButtons[std::size_t(part)]->compareMode(true);
            m_compareButtons[std::size_t(part)]->show();
        }
        // From here on note lights go to the twins, and setPart, setMultiCommon and setFocusSelect
        // keep the twins checked as well.
        m_compareVisible = true;
        // The twins may still hold an older selection, so the current one is copied over. The loop
        // can stop at the first checked part because one selection is shown at a time.
        if (m_commonButton->isChecked()) {
            m_commonCompareButton->setChecked(true);
        } else {
            for (int part = 0; part < PartCount; ++part)
                if (m_partButtons[std::size_t(part)]->isChecked()) {
                    m_compareButtons[std::size_t(part)]->setChecked(true);
                    break;
                }
        }
        m_mask->show();
    } else {
        m_compareVisible = false;
        m_commonButton->compareMode(false);
        m_commonCompareButton->hide();
        for (int part = 0; part < PartCount; ++part) {
            m_partButtons[std::size_t(part)]->compareMode(false);
            m_compareButtons[std::size_t(part)]->hide();
        }
    }
    // The call for the whole panel comes first. The select buttons and their twins are then passed
    // false whatever the mode is, which exempts them so that parts can still be chosen during the
    // compare.
    m_host->disableKeyEvent(this, on, MultiCompareMaskRect);
    m_host->disableKeyEvent(m_commonButton, false, QRect());
    m_host->disableKeyEvent(m_commonCompareButton, false, QRect());
    for (int part = 0; part < PartCount; ++part) {
        m_host->disableKeyEvent(m_partButtons[std::size_t(part)], false, QRect());
        m_host->disableKeyEvent(m_compareButtons[std::size_t(part)], false, QRect());
    }
}

// Unlike the mixing compare, this one shows no twins and leaves m_compareVisible alone. It also
// exempts no button from the key handling, so the host call covers the whole mask.
void MixerPartPanel::voiceCompareMode(bool on)
{
    m_mask->hide();
    if (on) {
        showCompareMask(VoiceCompareMaskRect, VoiceCompareColor);
        m_mask->show();
    }
    m_host->disableKeyEvent(this, on, VoiceCompareMaskRect);
}

// Lights only the set of buttons the user can see: the twins during a mixing compare, the real
// buttons otherwise.
void MixerPartPanel::updateNoteOn(int part, bool on)
{
    if (m_memapi == nullptr || !isPart(part))
        return;
    (m_compareVisible ? m_compareButtons : m_partButtons)[std::size_t(part)]->setNoteOn(on);
}

// Clears both sets, because a note may have lit one set before the compare mode was switched.
void MixerPartPanel::noteStatusClear(int part)
{
    if (m_memapi == nullptr || !isPart(part))
        return;
    m_partButtons[std::size_t(part)]->noteStatusClear();
    m_compareButtons[std::size_t(part)]->noteStatusClear();
}

void MixerPartPanel::setFocusSelect()
{
    if (m_commonButton->isChecked()) {
        m_commonButton->setFocus(Qt::OtherFocusReason);
        // The twin takes the focus after the real button, so during a compare the focus ends up on
        // the visible one.
        if (m_compareVisible) {
            m_commonCompareButton->setFocus(Qt::OtherFocusReason);
            m_commonCompareButton->setChecked(true);
        }
        return;
    }
    for (int part = 0; part < PartCount; ++part) {
        if (!m_partButtons[std::size_t(part)]->isChecked())
            continue;
        m_partButtons[std::size_t(part)]->setFocus(Qt::OtherFocusReason);
        if (m_compareVisible) {
            m_compareButtons[std::size_t(part)]->setChecked(true);
            m_compareButtons[std::size_t(part)]->setFocus(Qt::OtherFocusReason);
        }
    }
}

// Reads both parameters afresh, as either notifier may have called. With solo part 2 and the
// switch on, only the third strip's button is checked and its text says "Part3" and "on"; with the
// switch off, every button is cleared. There is no null check because the notifiers exist only
// after initialize has stored the memory API.
void MixerPartPanel::soloChanged()
{
    const int soloPart = m_memapi->MAPI_getIndParam(SoloElement, SoloPartParam, 0, false);
    const bool soloOn = m_memapi->MAPI_getIndParam(SoloElement, SoloSwitchParam, 0, false) != 0;
    for (int part = 0; part < PartCount; ++part) {
        const bool on = part == soloPart && soloOn;
        COnOffButton_vst_kelta_keltb* solo = m_strips[std::size_t(part)]->soloButton();
        // Checking a button from code does not emit clicked, the signal the strip listens to, so
        // the update is not sent back to the host as a user's change.
        solo->setChecked(on);
        m_host->appendInfoMessageList(solo, QStringLiteral("Part%1\nSolo Switch\n  %2")
                                                .arg(part + 1)
                                                .arg(on ? QStringLiteral("on") : QStringLiteral("off")));
    }
}

// --- The two layouts ----------------------------------------------------------------

MixerPartS::MixerPartS(QWidget* parent, MixerHost* host)
    : MixerPartPanel(parent, host,
                     {MixerForms::PartS, "backgroundOP", "backgroundS", "selectOP", "selectS", false, false})
{
    // Called here because the object is now a MixerPartS, so build reaches this class's
    // createStrip.
    build();
}

MixerPartBar* MixerPartS::createStrip(QWidget* parent, int x, int y)
{
    return new MixerPartSBar(parent, host(), x, y);
}

MixerPartL::MixerPartL(QWidget* parent, MixerHost* host)
    : MixerPartPanel(parent, host,
                     {MixerForms::PartL, "backgroundL", "backgroundM", "selectL", "selectM", true, true})
{
    // Must precede the note, which as a later child is stacked above the form's widgets.
    build();
    // Over the column's heading: the rows below keep their selection bar.
    m_outputNote = new PartCommon_vst_kelta_keltb::ModeNote(this, QRect(688, 54, 76, 14),
                                                            QColor::fromRgba(MixerPictures::PartGround));
    m_outputNote->setObjectName(QStringLiteral("outputModeNote"));
}

MixerPartBar* MixerPartL::createStrip(QWidget* parent, int x, int y)
{
    return new MixerPartLBar(parent, host(), x, y);
}

// Runs from initialize once the common strip is bound and before any strip is. The last argument
// is the same part 0 that the panel's notifiers use.
void MixerPartL::initializeLayout()
{
    for (const char* name : {"chorusType", "reverbType", "masterEffectType"})
        host()->setEffectCategoryTypeList(formWidget<CVPopup_vst_kelta_keltb>(commonStrip(), name), memapi(), 0);
}

void MixerPartL::createLayoutNotifiers()
{
    m_onlineNotifier = createNotifier("00kEditorState/kOnline", SLOT(updateAudioConnection()));
    m_audioConnectionNotifier = createNotifier("00kSystemParam8/kAudioConnectionMode", SLOT(updateAudioConnection()));
    // Called directly once both notifiers exist, so the strips start from the current state.
    updateAudioConnection();
}

// Only these widgets of the common strip depend on the layout; its others stay visible in both.
void MixerPartL::stretchLayout(bool stretched)
{
    for (const char* name : {"masterEffectType", "sliderLevel", "textLevel"})
        formWidget<QWidget>(commonStrip(), name)->setVisible(stretched);
}

void MixerPartL::updateAudioConnection()
{
    // Guards against a call that comes while only one of the two notifiers exists.
    if (m_onlineNotifier == nullptr || m_audioConnectionNotifier == nullptr)
        return;
    const int online = m_onlineNotifier->getValue();
    const int mode = m_audioConnectionNotifier->getValue();
    // Updates are suspended so that changes to all strips and the note are painted together.
    // Nothing between here and the matching call at the end returns early, which would leave the
    // panel frozen.
    setUpdatesEnabled(false);
    // The cast holds because this class's createStrip makes nothing but MixerPartLBar. The output
    // select applies when the editor is not online or the mode is 1: state 2 with mode 0 turns it
    // off, while state 2 with mode 1, or any other state, turns it on.
    for (int part = 0; part < PartCount; ++part)
        static_cast<MixerPartLBar*>(strip(part))
            ->audioConnectionChanged(online == OnlineState, online != OnlineState || mode == AudioConnectionOutputSelect);
    // The exact opposite of the condition passed to the strips, so the note explaining the mode
    // appears just when their output selects are hidden.
    if (online == OnlineState && mode != AudioConnectionOutputSelect) {
        const auto why = PartCommon_vst_kelta_keltb::ModeNoteTexts::partOutputs(
            PartCommon_vst_kelta_keltb::ModeNoteTexts::valueName(*memapi(), *m_audioConnectionNotifier, mode),
            PartCommon_vst_kelta_keltb::ModeNoteTexts::Room::Heading);
        m_outputNote->showWhy(why.line, why.full);
    } else {
        m_outputNote->hide();
    }
    setUpdatesEnabled(true);
}

} // namespace MainEditor_vst_kelta_keltb
