/*
 * Handles what edit pages share: the compare mask, the edit-flag lamps, the instrument mode and
 * paused repainting. initialize binds the page and calls followMode, whose notifier runs
 * updateMode on later changes. Lamps are made on request; showing or hiding one calls back into
 * placeEditFlagCaption, while pointer moves pass through explainLampAt to the window. The window
 * pointer may be null, so each use of it is guarded.
 */
#include "addons/maineditor/pages/CEditor.h"

#include "addons/maineditor/pages/EditFlagPictures.h"
#include "addons/maineditor/pages/PageWindow.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/utilities/HueConversion.h"
#include "widgets/binding/ReadingOrder.h"
#include "widgets/frames/CExpress.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <functional>
#include <utility>

namespace {

// A lamp that has its page place the lamps' caption whenever it is shown
// or hidden.
class EditFlagLamp final : public CExpress {
public:
    EditFlagLamp(QWidget* page, std::function<void()> shownOrHidden)
        : CExpress(page), m_shownOrHidden(std::move(shownOrHidden))
    {
    }
    void setVisible(bool visible) override
    {
        // isHidden tells the lamp's own state even while the page is not on screen; isVisible
        // would be false then and would misjudge the request.
        if (visible == !isHidden())
            return;
        // The state must change before the callback, because placeEditFlagCaption reads isHidden
        // of the lamps.
        CExpress::setVisible(visible);
        m_shownOrHidden();
    }

private:
    const std::function<void()> m_shownOrHidden;
};

// The captions' grey of the pages.
const QColor CaptionGrey(179, 179, 179);

} // namespace

const QColor CEditor::MultiCompareColor(255, 255, 255, 128);
const QColor CEditor::VoiceCompareColor(125, 170, 255, 128);

CEditor::CEditor(PageWindow* window) : CBgFrame_vst_kelta_keltb(nullptr, nullptr), m_mainWindow(window)
{
    m_compareMask = new QLabel(this);
    m_compareMask->hide();
}

CEditor::~CEditor() = default;

void CEditor::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    m_memapi = memapi;
    if (memapi != nullptr)
        memapi->MAPI_assignServer(this, -1, -1, -1);
    followMode(memapi);
}

void CEditor::followMode(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    // The notifier is made once; a repeated call keeps it and only reads the mode again.
    if (memapi != nullptr && m_modeNotifier == nullptr)
        m_modeNotifier = MemAPI_vst_kelta_keltb::CSimpleNotifier::Create(*memapi, this, "00kEditorState/kMode", 0,
                                                                 SLOT(updateMode()), nullptr, nullptr);
    // Reads the present mode at once, without waiting for the first change.
    updateMode();
}

void CEditor::updateMode()
{
    // Without a notifier the last known voice mode stays.
    if (m_modeNotifier != nullptr)
        m_voiceMode = m_modeNotifier->getValue() == 0;
}

void CEditor::compareMode(bool on)
{
    m_compareMask->hide();
    if (on) {
        m_compareMask->setGeometry(0, 0, width(), height());
        // Widgets added after the constructor would otherwise lie above the mask.
        m_compareMask->raise();
        QPixmap mask(size());
        // For any other compare kind, or without a window, the mask is still shown but stays
        // transparent.
        mask.fill(Qt::transparent);
        const int kind = m_mainWindow != nullptr ? m_mainWindow->compareKind() : PageWindow::NoCompareYet;
        if (kind == PageWindow::MixingCompare || kind == PageWindow::VoiceCompare) {
            const QColor& colour = kind == PageWindow::MixingCompare ? MultiCompareColor : VoiceCompareColor;
            mask.fill(NS_Utilities_vst_kelta_keltb::createConversionColor(colour, colorConversionHue()));
        }
        m_compareMask->setPixmap(mask);
        m_compareMask->show();
    }
    if (m_mainWindow != nullptr)
        m_mainWindow->disableKeyEvent(this, on, QRect());
}

bool CEditor::isCompareMaskShown() const
{
    return !m_compareMask->isHidden();
}

void CEditor::renewCompareMask()
{
    // Running compareMode again picks up the page's current size, compare kind and hue.
    if (isCompareMaskShown())
        compareMode(true);
}

void CEditor::suspendUpdate()
{
    setUpdatesEnabled(false);
}

void CEditor::restartUpdate()
{
    setUpdatesEnabled(true);
}

void CEditor::incUpdatesEnabled()
{
    // Two calls give depths 1 and 2, and only the first stops repainting; two decrements then give
    // 1 and 0, and only the last resumes it.
    if (m_updateDepth <= 0) {
        m_updateDepth = 1;
        suspendUpdate();
    } else {
        ++m_updateDepth;
    }
}

void CEditor::decUpdatesEnabled()
{
    if (m_updateDepth <= 1) {
        m_updateDepth = 0;
        restartUpdate();
        update();
    } else {
        --m_updateDepth;
    }
}

void CEditor::showEvent(QShowEvent* event)
{
    // Decrements still owed from before the page was shown then take the unbalanced branch, which
    // leaves the depth at 0.
    m_updateDepth = 0;
    restartUpdate();
    // Tab follows the page as it is read, across the panels it holds too,
    // which their own forms arrange only among themselves.
    Widgets_vst_kelta_keltb::arrangeInReadingOrder(*this);
    CBgFrame_vst_kelta_keltb::showEvent(event);
}

bool CEditor::focusNextPrevChild(bool next)
{
    // Sorted again at each Tab, since controls may have appeared or moved since showEvent.
    Widgets_vst_kelta_keltb::arrangeInReadingOrder(*this);
    return CBgFrame_vst_kelta_keltb::focusNextPrevChild(next);
}

CExpress* CEditor::editFlag(EditFlagLamps::Kind kind)
{
    // A reference into the array, so the assignment below also stores the lamp for later requests.
    CExpress*& led = m_editFlags[kind];
    if (led != nullptr)
        return led;
    // The caption must exist before the lamp, whose hide() can already call placeEditFlagCaption,
    // which uses the caption unchecked.
    if (m_editFlagCaption == nullptr) {
        m_editFlagCaption = new CExpress(this);
        m_editFlagCaption->setText(QString::fromLatin1(EditFlagLamps::Caption));
        m_editFlagCaption->setForegroundColor(CaptionGrey);
        m_editFlagCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_editFlagCaption->hide();
    }
    const EditFlagLamps::Lamp& lamp = EditFlagLamps::lamp(kind);
    led = new EditFlagLamp(this, [this] { placeEditFlagCaption(); });
    led->setGeometry(lamp.place);
    const char* const picture = lamp.picture;
    // Captures only the picture's name; the picture itself is fetched when the lamp is painted.
    led->setBackgroundAtPaint([picture] { return EditFlagPictures::picture(QString::fromLatin1(picture)); });
    led->hide();
    // The lamps are drawn on the page: the page follows the pointer over
    // them to explain them.
    setMouseTracking(true);
    return led;
}

CExpress* CEditor::fileEditFlag()
{
    return editFlag(EditFlagLamps::File);
}

CExpress* CEditor::globalEditFlag()
{
    return editFlag(EditFlagLamps::Global);
}

CExpress* CEditor::multiEditFlag()
{
    return editFlag(EditFlagLamps::Multi);
}

CExpress* CEditor::voiceEditFlag()
{
    return editFlag(EditFlagLamps::Voice);
}

void CEditor::placeEditFlagCaption()
{
    // Picks the leftmost lamp not hidden, whatever order the lamps were made in.
    const CExpress* first = nullptr;
    for (const CExpress* lamp : m_editFlags)
        if (lamp != nullptr && !lamp->isHidden() &&
            (first == nullptr || lamp->geometry().left() < first->geometry().left()))
            first = lamp;
    if (first == nullptr) {
        m_editFlagCaption->hide();
        return;
    }
    const int right = first->geometry().left() - EditFlagLamps::CaptionGap;
    m_editFlagCaption->setGeometry(QRect(right - EditFlagLamps::CaptionWidth, EditFlagLamps::CaptionTop,
                                         EditFlagLamps::CaptionWidth, EditFlagLamps::CaptionHeight));
    m_editFlagCaption->show();
}

void CEditor::explainLampAt(const QPoint& at)
{
    // Where lamps overlap, the highest kind wins.
    int under = -1;
    for (int kind = 0; kind < EditFlagLamps::KindCount; ++kind)
        if (m_editFlags[kind] != nullptr && m_editFlags[kind]->isVisible() &&
            m_editFlags[kind]->geometry().contains(at))
            under = kind;
    // Moves within one lamp, or outside them all, do not call the window again.
    if (under == m_explainedLamp)
        return;
    m_explainedLamp = under;
    if (m_mainWindow != nullptr)
        m_mainWindow->explain(
            under < 0 ? QString()
                      : QString::fromLatin1(EditFlagLamps::lamp(EditFlagLamps::Kind(under)).information));
}

void CEditor::mouseMoveEvent(QMouseEvent* event)
{
    explainLampAt(event->position().toPoint());
    CBgFrame_vst_kelta_keltb::mouseMoveEvent(event);
}

void CEditor::leaveEvent(QEvent* event)
{
    // A point off the page matches no lamp, so an explanation still showing is replaced by empty
    // text.
    explainLampAt(QPoint(-1, -1));
    CBgFrame_vst_kelta_keltb::leaveEvent(event);
}
