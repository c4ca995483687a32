// The instrument memory API's display texts, names, lists and favourites:
// delegations to their components, and what the components need of the object.
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/memapi/J7RNamesPort.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/display/DisplayStrings.h"
#include "console/display/MemApiDisplayModel.h"
#include "console/hostparams/HostParameterMap.h"
#include "console/names/EffectCategory.h"
#include "console/names/FavoriteFile.h"
#include "console/names/NameQueries.h"
#include "console/names/StackCatalog.h"
#include "console/routing/LeafRouter.h"
#include "console/startup/J7RAssistant.h"

#include "framework/memapi/MemAPIResults.h"
#include "model/appcs/StationServer.h"
#include "model/cma/hub/Assistant.h"

#include <QCoreApplication>
#include <QGuiApplication>

using namespace MemAPI_vst_kelta_keltb;
using ModelService_vst_kelta_keltb::ModelServiceIMemAPI;

namespace {

namespace VoiceCommon = ConsoleAddresses_vst_kelta_keltb::Block::VoiceCommon;
using ConsoleAddresses_vst_kelta_keltb::kParts;
} // namespace

// Builds two pairs, each in order of dependence: the display model before the display strings that
// refer to it, and the names port before the name queries. The callbacks capture this, so the
// components must not outlive the engine. The getters below use m_display and m_names unchecked
// and need this to have run.
void J7RMemAPIEngine_vst_kelta_keltb::makeNameComponents()
{
    m_displayModel = std::make_unique<ConsoleDisplay_vst_kelta_keltb::MemApiDisplayModel>(
        m_face,
        [this](short element, short param, short channel) {
            return m_addressTables->typeTablePart(element, param, channel) != nullptr;
        },
        [this](short channel, int first, QString* text, QPixmap* pixmap, int value, int second, short element,
               short param) {
            // The qualified name calls the base class's version directly, without virtual
            // dispatch. A plain call would reach the override below, which asks m_display again,
            // and the request would circle between the two instead of falling back to the base
            // text.
            return m_face.ModelService_vst_kelta_keltb::ModelServiceIMemAPI::MAPI_getDisplayStringForValue(channel, first, text, pixmap, value, second,
                                                                      element, param);
        });
    m_display = std::make_unique<ConsoleDisplay_vst_kelta_keltb::DisplayStrings>(*m_displayModel);
    m_namesPort = std::make_unique<NamesPort>(*this);
    m_names = std::make_unique<ConsoleNames_vst_kelta_keltb::NameQueries>(*m_namesPort);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getDisplayStringForValue(short channel, int first, QString* text,
                                                              QPixmap* picture, int value, int second, short element,
                                                              short param) const
{
    return m_engine->m_display->text(channel, first, text, picture, value, second, element, param);
}

std::vector<std::string> J7RIMemAPI_vst_kelta_keltb::MAPI_getVSTDisplayStringsForValues(unsigned id, int first,
                                                                                        int last) const
{
    // Held until the whole range of texts has been collected, so one lock covers first to last.
    ScopedLock const lock(*this);
    return m_engine->m_hostParameters->displayTexts(id, first, last);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getCategoryFromType(short element, short param, short channel, short type) const
{
    // One lock spans the table check and the leaf lookup, so both see the address in the same
    // state.
    ScopedLock const lock(*this);
    // An address that carries no type table has no effect category and gives 0; the leaf is not
    // looked up for it.
    if (m_engine->m_addressTables->typeTablePart(element, param, channel) == nullptr)
        return 0;
    return ConsoleNames_vst_kelta_keltb::effectCategoryOfType(leafFromAddress(element, param, channel).part,
                                                              type);
}

// --- Table names -------------------------------------------------------------------

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVoiceBankName(unsigned bank, QString* name) const
{
    // Number and pointer are passed on unchecked, as in the other table name getters below; the
    // result code is the one of the name queries.
    return m_engine->m_names->voiceBankName(bank, name);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVoiceBankShortName(unsigned bank, QString* name) const
{
    return m_engine->m_names->voiceBankShortName(bank, name);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVoiceCategoryName(unsigned main, QString* name) const
{
    return m_engine->m_names->voiceCategoryName(main, name);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVoiceSubCategoryName(unsigned main, unsigned sub, QString* name) const
{
    return m_engine->m_names->voiceSubCategoryName(main, sub, name);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVoiceCategoryMediumName(unsigned main, QString* name) const
{
    return m_engine->m_names->voiceCategoryMediumName(main, name);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVoiceCategoryShortName(unsigned main, QString* name) const
{
    return m_engine->m_names->voiceCategoryShortName(main, name);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getArpeggioBankName(unsigned bank, QString* name) const
{
    return m_engine->m_names->arpeggioBankName(bank, name);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getArpeggioCategoryName(unsigned category, QString* name) const
{
    return m_engine->m_names->arpeggioCategoryName(category, name);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getArpeggioSubCategoryName(unsigned category, unsigned sub, QString* name) const
{
    return m_engine->m_names->arpeggioSubCategoryName(category, sub, name);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getWaveBankName(unsigned bank, QString* name) const
{
    return m_engine->m_names->waveBankName(bank, name);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getWaveCategoryName(unsigned category, QString* name) const
{
    return m_engine->m_names->waveCategoryName(category, name);
}

// --- Content names and lists ------------------------------------------------------

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVoiceName(unsigned bank, unsigned program, QString* name) const
{
    return m_engine->m_names->voiceName(bank, program, name);
}

// Names the voice that a part holds now, read from the part's own name parameter, whereas the
// overload above looks a voice up by bank and program.
int J7RIMemAPI_vst_kelta_keltb::MAPI_getVoiceName(unsigned part, QString* name) const
{
    // The range test precedes the narrowing to short. As part is unsigned, a -1 from a caller
    // arrives as a huge number and is refused here too.
    if (part >= kParts || name == nullptr)
        return MemAPI_Failure;
    auto const channel = static_cast<short>(part);
    // Two steps: the parameter's raw value is read for the part's channel, then the display path
    // turns it into text. The null picture argument asks for text alone.
    int const value = MAPI_getIndParam(VoiceCommon::element, VoiceCommon::kName, channel, false);
    MAPI_getDisplayStringForValue(channel, 0, name, nullptr, value, 0, VoiceCommon::element,
                                  VoiceCommon::kName);
    return MemAPI_Success;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVoiceList(QMap<unsigned, QMap<unsigned, QString>>& list) const
{
    return m_engine->m_names->voiceList(list);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getArpeggioName(unsigned number, QString* name) const
{
    return m_engine->m_names->arpeggioName(number, name);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getArpeggioList(QMap<unsigned, QString>& list) const
{
    return m_engine->m_names->arpeggioList(list);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getWaveName(unsigned bank, unsigned number, QString* name) const
{
    return m_engine->m_names->waveName(bank, number, name);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getWaveList(QMap<unsigned, QMap<unsigned, QString>>& list) const
{
    return m_engine->m_names->waveList(list);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getInitializeList(QMap<unsigned, QString>& list) const
{
    return m_engine->m_names->initializeList(list);
}

// --- Favourites -----------------------------------------------------------------------

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVoiceFavoritesFlag(unsigned bank, unsigned program, bool* marked) const
{
    return m_engine->m_names->voiceFavoritesFlag(bank, program, marked);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setVoiceFavoritesFlag(unsigned bank, unsigned program, bool marked)
{
    return m_engine->m_names->setVoiceFavoritesFlag(bank, program, marked);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_clearAllVoiceFavoritesFlag()
{
    return m_engine->m_names->clearAllVoiceFavoritesFlag();
}

ConsoleNames_vst_kelta_keltb::FavoriteFile J7RMemAPIEngine_vst_kelta_keltb::favoriteFile() const
{
    // A new object is made on each call, so a changed content root takes effect at the next read
    // or write. The lambda captures this, therefore the returned object must not be kept beyond
    // the engine; the two users below drop it at the end of their statement.
    return ConsoleNames_vst_kelta_keltb::FavoriteFile(m_contentRoot.toLocal8Bit().toStdString(), [this] {
        // The assistant is looked up when the callback runs, not when it is created, so a stack
        // that has come or gone in between is respected. Without a stack or a station there is
        // nothing to reload.
        if (J7RAssistant* stack = j7rAssistant(); stack != nullptr && stack->station() != nullptr)
            stack->station()->reloadAllConfiguration();
    });
}

bool J7RMemAPIEngine_vst_kelta_keltb::getFavoriteData(std::vector<char>& bytes) const
{
    // Replaces whatever the vector held. The result is true even when no bytes were read, so a
    // caller must look at the size to recognise empty favourites.
    bytes = favoriteFile().read();
    return true;
}

bool J7RMemAPIEngine_vst_kelta_keltb::setFavoriteData(const std::vector<char>& bytes)
{
    return favoriteFile().write(bytes);
}

// --- What the name queries need ---------------------------------------------------------

ConsoleNames_vst_kelta_keltb::ContentCatalog* J7RMemAPIEngine_vst_kelta_keltb::catalog() const
{
    // The catalogue is built on first use and kept for as long as the same stack is current. The
    // pointer returned is lent: a later call that finds another stack or an incomplete one
    // destroys the object behind it, so callers should ask again rather than store it.
    J7RAssistant* stack = j7rAssistant();
    if (stack == nullptr || stack->work() == nullptr || stack->hub() == nullptr) {
        // The cached catalogue was built on the work and core model of a stack; it is dropped here
        // so that it does not linger once these are gone.
        m_stackCatalog.reset();
        return nullptr;
    }
    // The owner is compared by address. With stack A cached and B current, the catalogue is
    // rebuilt for B; a return to A builds it once more, as just one is kept.
    if (m_stackCatalog == nullptr || m_stackCatalog->owner != stack)
        m_stackCatalog = std::make_unique<ConsoleNames_vst_kelta_keltb::StackCatalog>(
            stack, *stack->work(), *stack->hub()->getCoreModel().additional());
    return &m_stackCatalog->catalog;
}

void J7RMemAPIEngine_vst_kelta_keltb::markDocumentChanged()
{
    // Goes through the ordinary setValue() on channel 0, so the edit flag is raised like any other
    // parameter change.
    setValue(ConsoleAddresses_vst_kelta_keltb::EditFlag::element, ConsoleAddresses_vst_kelta_keltb::EditFlag::kAll, 0, 1);
}

void J7RMemAPIEngine_vst_kelta_keltb::showWaitCursor(bool shown)
{
    // Override cursors need a GUI application. In a process with a plain QCoreApplication, or with
    // none at all, the cast gives null and the call does nothing.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    // Qt keeps override cursors on a stack: two shows need two hides before the former cursor
    // returns, so each true must be matched by one false.
    if (shown)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}
