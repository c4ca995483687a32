// The part tree's copy and paste of whole pages through the clipboard.

#include "addons/maineditor/tree/TreePart.h"

#include "addons/maineditor/constants/HeaderConstants.h"
#include "addons/maineditor/library/MimeTypes.h"
#include "addons/maineditor/library/PageRecord.h"
#include "addons/maineditor/pages/CElementEditor.h"
#include "addons/maineditor/tree/PageParameters.h"
#include "addons/maineditor/tree/TreeWindow.h"

#include "console/jobs/LateSynchronizer.h"
#include "console/memapi/J7RIMemAPI.h"
#include "framework/utilities/HueConversion.h"
#include "widgets/buttons/CRadioButton.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPainter>

#include <optional>
#include <vector>

namespace MainEditor_vst_kelta_keltb {

namespace {

// Where the flash of a page button falls, in the button's coordinates.
const QRect EditorSelectRect(8, 0, 124, 16);
const QRect EditorSelectSubRect(0, 0, 124, 16);

// copyPlan indexes this list and PartCommonPageTypes with m_partCommonEditor, so both must keep
// the order of the PartCommonEditor values from CommonGeneral to CommonEffect. A swapped entry
// would put one page's parameters under another page's type.
const std::vector<TreePage> PartCommonPages = {TreePage::PartCommonGeneral, TreePage::PartCommonArpeggiator,
                                               TreePage::PartCommonControlSet, TreePage::PartCommonLFO,
                                               TreePage::PartCommonEffect};
// The pages that make up a copy of a whole element. Their parameters are merged into one record
// under PartElementMimeSignature; TreePage::ElementAll stays out because it has a type of its own.
const std::vector<TreePage> ElementPages = {
    TreePage::ElementOscillatorPitch,      TreePage::ElementFilterTypeFEG,  TreePage::ElementFilterScale,
    TreePage::ElementAmplitudeLevelPanAEG, TreePage::ElementAmplitudeScale, TreePage::ElementLFOEQ};

const char* const PartCommonPageTypes[] = {PartCommonGeneralMimeSignature, PartCommonArpeggiatorMimeSignature,
                                           PartCommonControlSetMimeSignature, PartCommonLFOMimeSignature,
                                           PartCommonEffectMimeSignature};

} // namespace

// What the copy target acts on now: the record's type (null: nothing), the
// pages in their order, the widget that flashes and where.
struct TreePart::CopyPlan {
    const char* mimeType = nullptr;
    std::vector<TreePage> pages;
    QWidget* flashed = nullptr;
    // An invalid rectangle, which a default QRect is, makes flashWidget frame the whole widget.
    QRect flashArea;
    // Makes doPaste switch the value correction off around the writes.
    bool elementPages = false;
};

// Works the plan out from m_copyTarget and the pages chosen at the moment of the call, so
// canPaste, doCopy and doPaste agree on what is meant as long as the selection stays. A case that
// finds no match leaves the default plan, whose null type makes the callers stop.
TreePart::CopyPlan TreePart::copyPlan() const
{
    CopyPlan plan;
    switch (m_copyTarget) {
    case CopyPartCommon:
        plan = {PartCommonMimeSignature, PartCommonPages,
                m_isDrumVoice ? selectDrumPartCommon : selectNormalPartCommon, QRect(), false};
        break;
    case CopyPartCommonPage:
        // Keeps the index inside the five entries of the page list, the type table and the
        // buttons. Outside this range the plan stays empty.
        if (m_partCommonEditor >= CommonGeneral && m_partCommonEditor <= CommonEffect) {
            QWidget* const buttons[] = {selectPartCommonGeneral, selectPartCommonArpeggiator,
                                        selectPartCommonControlSet, selectPartCommonLFO,
                                        selectPartCommonEffect};
            plan = {PartCommonPageTypes[m_partCommonEditor],
                    {PartCommonPages[std::size_t(m_partCommonEditor)]},
                    buttons[m_partCommonEditor],
                    EditorSelectRect,
                    false};
        }
        break;
    case CopyElement: {
        QWidget* tab = nullptr;
        // A drum voice has one key tab in place of the eight element tabs. If m_element is outside
        // 0 to 7 the tab stays null: the pages are still copied and just the flash is left out.
        if (m_isDrumVoice) {
            tab = selectDrumKey;
        } else if (m_element >= 0 && m_element < 8) {
            QWidget* const tabs[] = {selectElement1, selectElement2, selectElement3, selectElement4,
                                     selectElement5, selectElement6, selectElement7, selectElement8};
            tab = tabs[m_element];
        }
        plan = {PartElementMimeSignature, ElementPages, tab, QRect(), true};
        break;
    }
    case CopyElementPage:
        // For filter and amplitude m_elementEditor names just the group, and m_filterEditor or
        // m_amplitudeEditor tells the page within it. FilterGroup with FilterScaleEditor, for
        // instance, gives the filter scale page and flashes its button from x 0 instead of x 8.
        if (m_elementEditor == OscillatorPitchEditor)
            plan = {PartElementOscillatorPitchMimeSignature,
                    {TreePage::ElementOscillatorPitch},
                    selectElementOscillatorPitch,
                    EditorSelectRect,
                    true};
        else if (m_elementEditor == LFOEQEditor)
            plan = {PartElementLFOEQMimeSignature,
                    {TreePage::ElementLFOEQ},
                    selectElementLFOEQ,
                    EditorSelectRect,
                    true};
        else if (m_elementEditor == FilterGroup && m_filterEditor == FilterTypeFEGEditor)
            plan = {PartElementFilterTypeFEGMimeSignature,
                    {TreePage::ElementFilterTypeFEG},
                    selectElementFilterTypeFEG,
                    EditorSelectSubRect,
                    true};
        else if (m_elementEditor == FilterGroup && m_filterEditor == FilterScaleEditor)
            plan = {PartElementFilterScaleMimeSignature,
                    {TreePage::ElementFilterScale},
                    selectElementFilterScale,
                    EditorSelectSubRect,
                    true};
        else if (m_elementEditor == AmplitudeGroup && m_amplitudeEditor == AmplitudeLevelPanAEGEditor)
            plan = {PartElementAmplitudeLevelPanAEGMimeSignature,
                    {TreePage::ElementAmplitudeLevelPanAEG},
                    selectElementAmplitudeLevelPanAEG,
                    EditorSelectSubRect,
                    true};
        else if (m_elementEditor == AmplitudeGroup && m_amplitudeEditor == AmplitudeScaleEditor)
            plan = {PartElementAmplitudeScaleMimeSignature,
                    {TreePage::ElementAmplitudeScale},
                    selectElementAmplitudeScale,
                    EditorSelectSubRect,
                    true};
        break;
    case CopyElementAll:
        // With a drum voice the plan stays empty, so copy and paste do nothing for this target.
        if (!m_isDrumVoice)
            plan = {
                PartElementAllMimeSignature, {TreePage::ElementAll}, selectNormalElementAll, QRect(), false};
        break;
    default:
        break;
    }
    return plan;
}

// Without a target the answer is false before the clipboard is looked at.
bool TreePart::canPaste() const
{
    const CopyPlan plan = copyPlan();
    return plan.mimeType != nullptr &&
           isPageMimeDataPasteable(QApplication::clipboard()->mimeData(QClipboard::Clipboard), plan.mimeType,
                                   m_isDrumVoice);
}

// Adds the parameters of one page to the hash, which doCopy shares between the pages of a plan, so
// an element's six pages end up in one record. False means that the tree has no page of this kind
// and none could be made.
bool TreePart::readPage(TreePage kind, QHash<QString, QVariant>& parameters)
{
    const auto read = [&](CEditor* page) {
        const auto* partPage = dynamic_cast<CPartEditor_vst_kelta_keltb*>(page);
        collectPageParameters(*m_memapi, page, parameters,
                              partPage != nullptr ? partPage->excludeCopyParameterList() : QStringList());
    };
    // A page the tree already has is read in place; otherwise a temporary one is made for the
    // read. assignEditor comes before the read in both cases, so that the values collected belong
    // to the current part and element.
    if (CEditor* shown = madePage(kind)) {
        assignEditor(shown, false);
        read(shown);
        return true;
    }
    TreePageMaker* maker = m_window != nullptr ? m_window->pageMaker() : nullptr;
    std::unique_ptr<CEditor> temporary(maker != nullptr ? maker->makePage(kind) : nullptr);
    if (temporary == nullptr)
        return false;
    // The memory interface has to be set before the page is assigned and read. The page is deleted
    // when the function returns, after its values have gone into the hash.
    temporary->initialize(m_memapi);
    assignEditor(temporary.get(), true);
    read(temporary.get());
    return true;
}

// Returns what writePageParameters reports, or -1 if there is no page to write through. doPaste
// needs the difference: 0 means a page was there but nothing was written, -1 that the page is
// missing.
int TreePart::writePage(TreePage kind, const QHash<QString, QVariant>& parameters, bool modeMismatch)
{
    const auto write = [&](CEditor* page) {
        const auto* partPage = dynamic_cast<CPartEditor_vst_kelta_keltb*>(page);
        // Parameters are held back here just when the modes differ, while readPage applies its own
        // exclusion list on each copy.
        const QStringList excluded = modeMismatch && partPage != nullptr
                                         ? partPage->excludeDiffModeCopyParameterList()
                                         : QStringList();
        return writePageParameters(*m_memapi, page, parameters, excluded);
    };
    if (CEditor* shown = madePage(kind)) {
        assignEditor(shown, false);
        return write(shown);
    }
    TreePageMaker* maker = m_window != nullptr ? m_window->pageMaker() : nullptr;
    std::unique_ptr<CEditor> temporary(maker != nullptr ? maker->makePage(kind) : nullptr);
    if (temporary == nullptr)
        return -1;
    temporary->initialize(m_memapi);
    assignEditor(temporary.get(), true);
    return write(temporary.get());
}

void TreePart::doCopy()
{
    const CopyPlan plan = copyPlan();
    if (plan.mimeType == nullptr || m_memapi == nullptr)
        return;
    if (plan.flashed != nullptr)
        flashWidget(plan.flashed, plan.flashArea);
    PageRecord record;
    bool anyPage = false;
    // readPage stands on the left so that it runs for every page of the plan; with anyPage first,
    // the or would stop reading after the first success.
    for (TreePage kind : plan.pages)
        anyPage = readPage(kind, record.parameters) || anyPage;
    if (!anyPage) {
        warnNoPage();
        return;
    }
    // Mode and voice type travel with the parameters, so that a later paste can compare them with
    // the voice it lands in.
    record.voiceMode = m_window->isVoiceMode();
    record.voiceType =
        m_memapi->MAPI_getIndParam(VoiceTypeElement, VoiceTypeParameter, short(m_part), false, nullptr);
    if (QMimeData* data = createPageMimeData(record, plan.mimeType)) {
        // The clipboard takes ownership of the data, so it is not deleted here. If no data could
        // be made, the clipboard keeps its content.
        QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
        m_window->updateMenuEnable();
    }
}

void TreePart::doPaste()
{
    const CopyPlan plan = copyPlan();
    if (plan.mimeType == nullptr || m_memapi == nullptr)
        return;
    // Lives until the end of the function, so the parsing and the writes below fall within its
    // lifetime. Without a host the paste runs without it. The two paths below that write nothing
    // call abort on it.
    std::optional<ConsoleJobs_vst_kelta_keltb::LateSynchronizer> late;
    if (ConsoleJobs_vst_kelta_keltb::LateSyncHost* host = m_window->lateSyncHost())
        late.emplace(*host);
    bool modeMismatch = false;
    const QHash<QString, QVariant> parameters =
        parsePageMimeData(QApplication::clipboard()->mimeData(QClipboard::Clipboard), plan.mimeType,
                          m_window->isVoiceMode(), &modeMismatch);
    // Nothing on the clipboard fits this target: the paste ends before the flash, the correction
    // switch and the undo flush.
    if (parameters.isEmpty()) {
        if (late)
            late->abort();
        return;
    }
    if (plan.flashed != nullptr)
        flashWidget(plan.flashed, plan.flashArea);
    // The correction that keeps an element's ordered values in order is off
    // while they are written one by one, for the element or drum key the
    // pages are bound to.
    const int correctedElement = boundElement();
    if (plan.elementPages)
        m_memapi->MAPI_changeCorrectType(m_part, correctedElement, false);
    bool anyPage = false;
    int written = 0;
    for (TreePage kind : plan.pages) {
        // A missing page gives -1 and must not lower the total. Counts of 12, -1 and 0 leave
        // written at 12 and anyPage true; if the result is -1 throughout, written is 0 and the
        // warning follows.
        const int count = writePage(kind, parameters, modeMismatch);
        anyPage = anyPage || count >= 0;
        written += qMax(0, count);
    }
    // Uses the element read before the writes, so that the correction comes back on where it was
    // turned off.
    if (plan.elementPages)
        m_memapi->MAPI_changeCorrectType(m_part, correctedElement, true);
    // Undo steps no longer match the pasted state; a paste that wrote
    // nothing leaves them.
    if (written > 0)
        m_memapi->MAPI_flushUndoBuffers();
    else if (late)
        late->abort();
    m_window->updateMenuEnable();
    if (!anyPage)
        warnNoPage();
}

// Draws an outline on a transparent picture, shows it in m_flashFrame above the widget and starts
// the timer after which timerEvent hides it again. Copy and paste call this before they touch the
// pages, so the flash is seen first.
void TreePart::flashWidget(QWidget* widget, const QRect& rect)
{
    if (m_flashFrame == nullptr)
        return;
    const bool useRect = rect.isValid();
    const QSize size = useRect ? rect.size() : widget->size();
    QPixmap frame(size);
    frame.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture is handed to the label.
        QPainter painter(&frame);
        painter.setPen(
            NS_Utilities_vst_kelta_keltb::createConversionColor(FlashFrameColor, colorConversionHue()));
        // With a one-pixel pen the outline covers one pixel more than the given size: for 124 by
        // 16 it is drawn 123 by 15 and leaves the last column and row clear.
        painter.drawRect(0, 0, size.width() - 2, size.height() - 2);
    }
    // The frame is placed in the tree's coordinates; mapTo needs the widget to be a descendant of
    // the tree for this.
    m_flashFrame->setGeometry(QRect(widget->mapTo(this, useRect ? rect.topLeft() : QPoint(0, 0)), size));
    m_flashFrame->setPixmap(frame);
    m_flashFrame->raise();
    m_flashFrame->show();
    // repaint draws at once, where update would wait for the event loop while the copy or paste
    // goes on.
    m_flashFrame->repaint();
    if (m_window != nullptr)
        m_window->flushScreen();
    // A second flash restarts the time. Without this, a flash 300 ms after the first would be
    // hidden by the old timer after 200 ms instead of 500.
    if (m_flashTimerId != 0)
        killTimer(m_flashTimerId);
    m_flashTimerId = startTimer(500);
}

void TreePart::warnNoPage()
{
    if (m_window != nullptr)
        m_window->warnNoMorePages();
}

} // namespace MainEditor_vst_kelta_keltb
