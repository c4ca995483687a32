/*
 * Carries a mixing part between the model and the system clipboard. Copying reads the part through
 * the memory API into a payload, serialises it and stores it under the part's MIME type. Pasting
 * parses those bytes against the sizes of the destination part, then writes them between a model
 * snapshot and its comparison. Both act on the window's current part, flash a frame over its strip
 * and restart the window's label and menu timers.
 */
#include "addons/maineditor/clipboard/PartClipboard.h"

#include "addons/maineditor/clipboard/ClipboardWindow.h"
#include "addons/maineditor/clipboard/ModelSnapshot.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/addresses/InsideAddresses.h"
#include "console/jobs/LateSynchronizer.h"
#include "console/memapi/J7RIMemAPI.h"
#include "framework/utilities/HueConversion.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

const char* const PartClipboard::PartMimeSignature = "application/x-orvane-vst_kelta_keltb-part";

namespace {

using MemAPI_vst_kelta_keltb::IMemAPI;

namespace Addresses = ConsoleAddresses_vst_kelta_keltb;

// The part's mixing addresses that travel as text, and those of its voice
// selection that the mixing data sets.
constexpr short multiPartElement = Addresses::Block::MultiPartParam8::element;
// The name is looked up in the row table during compilation, so a parameter that moves within the
// table is followed without a change here.
constexpr short portamentoModeParam = Addresses::parameterNamed(Addresses::multiPartParam8Rows, "kPortamentoMode");
constexpr short portamentoTimeParam = Addresses::parameterNamed(Addresses::multiPartParam8Rows, "kPortamentoTime");
constexpr short partModeParam = Addresses::parameterNamed(Addresses::multiPartParam8Rows, "kPartMode");
constexpr short multiPartVoiceElement = Addresses::Block::MultiPartVoice::element;
constexpr short bankSelectMsbParam = Addresses::Block::MultiPartVoice::kBankSelectMsb;
constexpr short bankSelectLsbParam = Addresses::Block::MultiPartVoice::kBankSelectLsb;
constexpr short programNumberParam = Addresses::Block::MultiPartVoice::kProgramNumber;
constexpr short editFlagElement = Addresses::EditFlag::element;
constexpr short voiceEditFlagParam = Addresses::EditFlag::kVoice;

const QColor flashFrameColor(255, 255, 255, 255);

// The part number is passed as the channel of the address, here and in partValue.
void setPartValue(J7RIMemAPI_vst_kelta_keltb& memapi, short element, short param, int part, int value)
{
    memapi.MAPI_setIndParam(element, param, static_cast<short>(part), value, memapi.MAPI_dirtyAllFlags(nullptr),
                            IMemAPI::kPostDefault);
}

int partValue(const J7RIMemAPI_vst_kelta_keltb& memapi, short element, short param, int part)
{
    return memapi.MAPI_getIndParam(element, param, static_cast<short>(part), false, nullptr);
}

} // namespace

PartClipboard::PartClipboard(ClipboardWindow& window) : m_window(window) {}

PartPayload PartClipboard::readPart(J7RIMemAPI_vst_kelta_keltb& memapi, int part)
{
    PartPayload payload;
    // A result other than 0 empties the block, so whatever a failing getter left in it never
    // reaches the payload. The block is taken by reference and is therefore seen as the getter
    // filled it.
    const auto read = [](int result, QByteArray& block) {
        if (result != 0)
            block.clear();
    };
    read(memapi.MAPI_getMultiPartParam(payload.multiPart, part), payload.multiPart);
    payload.portamentoMode = partValue(memapi, multiPartElement, portamentoModeParam, part);
    payload.portamentoTime = partValue(memapi, multiPartElement, portamentoTimeParam, part);
    payload.partMode = partValue(memapi, multiPartElement, partModeParam, part);
    read(memapi.MAPI_getArpeggioPartParam(payload.arpeggioPart, part), payload.arpeggioPart);
    read(memapi.MAPI_getArpeggioPartFlag(payload.arpeggioFlags, part), payload.arpeggioFlags);
    read(memapi.MAPI_getVoiceParam(payload.voice, part), payload.voice);
    return payload;
}

PartPayloadSizes PartClipboard::modelSizes(J7RIMemAPI_vst_kelta_keltb& memapi, int part)
{
    // The sizes are measured by reading the part itself. A getter that fails gives size 0, and
    // then only an empty block fits.
    const PartPayload current = readPart(memapi, part);
    return {current.multiPart.size(), current.arpeggioPart.size(), current.arpeggioFlags.size(),
            current.voice.size()};
}

bool PartClipboard::clipboardHasPart()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data != nullptr && data->hasFormat(PartMimeSignature);
}

QRect PartClipboard::flashFrameRect(int part, bool editScreenShown, bool libraryShown)
{
    // The edit screen wins when both flags are set. Part 3 beside a library gives x 2, y 96 + 81 =
    // 177, width 489.
    const int width = editScreenShown ? 286 : (libraryShown ? 489 : 801);
    return {2, 96 + 27 * part, width, 22};
}

void PartClipboard::flashFrame()
{
    const QRect rect = flashFrameRect(m_window.currentPart(), m_window.editScreenShown(), m_window.libraryShown());
    QPixmap frame(rect.size());
    frame.fill(Qt::transparent);
    {
        // The scope ends the painter before the pixmap is handed to the label. With a one-pixel
        // pen drawRect covers one pixel more than the size it is given: for a strip 801 wide the
        // right line falls on column 799, and the last column and row stay transparent.
        QPainter painter(&frame);
        painter.setPen(NS_Utilities_vst_kelta_keltb::createConversionColor(flashFrameColor, m_window.colorHue()));
        painter.drawRect(0, 0, rect.width() - 2, rect.height() - 2);
    }
    QLabel& label = m_window.overlayLabel();
    label.setGeometry(rect);
    label.setPixmap(frame);
    label.lower();
    label.show();
    label.raise();
    // Paints at once instead of waiting for the event loop, so the frame is already visible while
    // the copy or paste still occupies the GUI thread.
    label.repaint();
}

void PartClipboard::copyPart()
{
    J7RIMemAPI_vst_kelta_keltb* const memapi = m_window.memapi();
    if (memapi == nullptr)
        return;
    flashFrame();
    // The clipboard takes ownership in setMimeData, so the object is not deleted here.
    auto* data = new QMimeData;
    data->setData(PartMimeSignature, writePartPayload(readPart(*memapi, m_window.currentPart())));
    QApplication::clipboard()->setMimeData(data);
    m_window.restartMenuTimer();
    m_window.restartLabelTimer();
}

bool PartClipboard::pastePart()
{
    J7RIMemAPI_vst_kelta_keltb* const memapi = m_window.memapi();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (memapi == nullptr || data == nullptr || !data->hasFormat(PartMimeSignature))
        return false;
    const int part = m_window.currentPart();
    PartPayloadReader reader(modelSizes(*memapi, part));
    const std::optional<PartPayload> payload = reader.read(data->data(PartMimeSignature));
    if (!payload)
        return false;
    flashFrame();
    {
        // Built before the first write and destroyed at the end of this block, so the whole paste,
        // including the new voice baseline, lies within the synchroniser's lifetime.
        ConsoleJobs_vst_kelta_keltb::LateSynchronizer sync(m_window.lateSyncHost());
        const ModelSnapshot before(*memapi);
        writePart(*memapi, part, *payload);
        // Has to follow writePart, since it compares the old values with the model as it is now.
        // The result is not used: pasting a part over an identical one adds no undo step, yet
        // still counts as pasted.
        before.pushChangesAsUndoStep(*memapi);
        m_window.restartLabelTimer();
        memapi->MAPI_initialVoiceParam(part);
        m_window.restartMenuTimer();
    }
    return true;
}

void PartClipboard::writePart(J7RIMemAPI_vst_kelta_keltb& memapi, int part, const PartPayload& payload)
{
    memapi.MAPI_setMultiPartParam(payload.multiPart, part);
    // Bank and program are read back from the model, not from the payload, so the mixing block
    // must already be written; otherwise the part's previous voice would be selected again.
    memapi.MAPI_voiceChange(part, static_cast<unsigned>(partValue(memapi, multiPartVoiceElement, bankSelectMsbParam, part)),
                            static_cast<unsigned>(partValue(memapi, multiPartVoiceElement, bankSelectLsbParam, part)),
                            static_cast<unsigned>(partValue(memapi, multiPartVoiceElement, programNumberParam, part)),
                            true, false);
    // These three travel outside the raw mixing block and are written after the voice change, so
    // the copied values replace whatever it left there.
    setPartValue(memapi, multiPartElement, portamentoModeParam, part, payload.portamentoMode);
    setPartValue(memapi, multiPartElement, portamentoTimeParam, part, payload.portamentoTime);
    setPartValue(memapi, multiPartElement, partModeParam, part, payload.partMode);
    memapi.MAPI_setArpeggioPartParam(payload.arpeggioPart, part);
    memapi.MAPI_setArpeggioPartFlag(payload.arpeggioFlags, part);
    setPartValue(memapi, editFlagElement, voiceEditFlagParam, part, 0);
    // Empty when the copy could not read the voice. The part then keeps the voice selected above
    // by bank and program.
    if (!payload.voice.isEmpty())
        memapi.MAPI_setVoiceParam(payload.voice, part);
}
