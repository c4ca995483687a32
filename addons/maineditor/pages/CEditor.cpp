#include "addons/maineditor/pages/CEditor.h"

#include "addons/maineditor/pages/EditFlagPictures.h"
#include "addons/maineditor/pages/PageWindow.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/utilities/HueConversion.h"
#include "widgets/frames/CExpress.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

const QColor CEditor::MultiCompareColor(255, 255, 255, 128);
const QColor CEditor::VoiceCompareColor(125, 170, 255, 128);
const QRect CEditor::VoiceEditFlagRect(465, 2, 9, 9);
const QRect CEditor::MultiEditFlagRect(476, 2, 9, 9);
const QRect CEditor::GlobalEditFlagRect(487, 2, 9, 9);
const QRect CEditor::FileEditFlagRect(498, 2, 9, 9);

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
    if (memapi != nullptr && m_modeNotifier == nullptr)
        m_modeNotifier = MemAPI_vst_kelta_keltb::CSimpleNotifier::Create(*memapi, this, "00kEditorState/kMode", 0,
                                                                 SLOT(updateMode()), nullptr, nullptr);
    updateMode();
}

void CEditor::updateMode()
{
    if (m_modeNotifier != nullptr)
        m_voiceMode = m_modeNotifier->getValue() == 0;
}

void CEditor::compareMode(bool on)
{
    m_compareMask->hide();
    if (on) {
        m_compareMask->setGeometry(0, 0, width(), height());
        m_compareMask->raise();
        QPixmap mask(size());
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
    m_updateDepth = 0;
    restartUpdate();
    CBgFrame_vst_kelta_keltb::showEvent(event);
}

CExpress* CEditor::editFlag(CExpress*& led, const QRect& rect, const char* picture)
{
    if (led != nullptr)
        return led;
    led = new CExpress(this);
    led->setGeometry(rect);
    led->setBackgroundAtPaint([picture] { return EditFlagPictures::picture(QString::fromLatin1(picture)); });
    led->hide();
    return led;
}

CExpress* CEditor::fileEditFlag()
{
    return editFlag(m_fileEditFlag, FileEditFlagRect, ":/img/editor/srdn_led_editflag_f_l.png");
}

CExpress* CEditor::globalEditFlag()
{
    return editFlag(m_globalEditFlag, GlobalEditFlagRect, ":/img/editor/srdn_led_editflag_g_l.png");
}

CExpress* CEditor::multiEditFlag()
{
    return editFlag(m_multiEditFlag, MultiEditFlagRect, ":/img/editor/srdn_led_editflag_m_l.png");
}

CExpress* CEditor::voiceEditFlag()
{
    return editFlag(m_voiceEditFlag, VoiceEditFlagRect, ":/img/editor/srdn_led_editflag_v_l.png");
}
