#include "console/display/DisplayStrings.h"

#include "console/display/ControlSources.h"
#include "console/display/DestinationTables.h"
#include "console/display/MarksFont.h"
#include "console/names/NameTables.h"
#include "framework/memapi/MemAPIResults.h"

#include <QString>

#include <algorithm>
#include <iterator>

namespace ConsoleDisplay {

using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

// Elements and parameters of the memory-API addresses read here.
namespace Element {
constexpr short SystemParam8 = 1;
constexpr short SystemParam16 = 2;
constexpr short MultiCommonParam8 = 25;
constexpr short MultiInsertionBlockA = 30;
constexpr short MultiInsertionBlockB = 31;
constexpr short MultiMasterEffectParam16 = 34;
constexpr short MultiPartVoice = 35;
constexpr short MultiPartParam8 = 37;
constexpr short ArpeggioCommonParam8 = 41;
constexpr short ArpeggioPartParam8 = 43;
constexpr short VoiceCommon = 48;
constexpr short VoiceCommonParam8 = 49;
constexpr short VoiceInsertionParam8 = 50;
constexpr short VoiceInsertionParam16 = 51;
constexpr short VoiceInsertionBlockA = 52;
constexpr short VoiceInsertionBlockB = 53;
constexpr short FirstVoiceElement = 54;
constexpr short LastVoiceElement = 126;
} // namespace Element

constexpr short kMasterTune = 1;
constexpr short kProgramNumber = 3;
constexpr short kVoiceType = 2;
constexpr short kTypeIndex = 3;
constexpr short kVoiceCategoryMain = 1;
constexpr short kVoiceCategorySub = 2;
constexpr short kOutputSelect = 24;
constexpr short kCommonLfoPhaseOffset = 134;
constexpr int kDrumVoice = 1;

constexpr short controllerSources[] = {37, 40, 43, 46, 49, 52};
constexpr short controllerDestinations[] = {38, 41, 44, 47, 50, 53};
constexpr short lfoDestinations[] = {66, 68, 70};

template <std::size_t N> bool among(const short (&params)[N], short param)
{
    return std::find(std::begin(params), std::end(params), param) != std::end(params);
}

// Effect types whose parameters show marks: in a block of type 32 the
// parameters 6 and 7, of type 34 the parameters 9, 13 and 17.
bool effectParamShowsMarks(int type, short param)
{
    if (type == 32)
        return param == 6 || param == 7;
    if (type == 34)
        return param == 9 || param == 13 || param == 17;
    return false;
}

// The master effect's types 2 and 3 show marks on the same parameters as
// the insertion types 32 and 34.
bool masterEffectParamShowsMarks(int type, short param)
{
    return (type == 2 && effectParamShowsMarks(32, param)) || (type == 3 && effectParamShowsMarks(34, param));
}

QString signedTenths(int tenths)
{
    int const magnitude = tenths < 0 ? -tenths : tenths;
    return QString::asprintf("%c%d.%d", tenths < 0 ? '-' : '+', magnitude / 10, magnitude % 10);
}

} // namespace

int DisplayStrings::text(short channel, int first, QString* text, QPixmap* pixmap, int value, int second,
                         short element, short param) const
{
    if (text != nullptr) {
        switch (ownText(element, param, channel, value, *text)) {
        case Own::Written:
            return MemAPI_Success;
        case Own::Refused:
            return MemAPI_Failure;
        case Own::NotOwn:
            break;
        }
    }
    if (m_model.isEffectTypeIndex(element, param, channel))
        return m_model.effectTypeText(element, param, channel, value, text);
    int const result = m_model.genericText(channel, first, text, pixmap, value, second, element, param);
    if (result != MemAPI_Success || text == nullptr)
        return result;
    if (needsMarksFont(element, param, channel))
        convertMarksFont(text);
    else if (element == Element::MultiPartParam8 && param == kOutputSelect && value > 0 && *text == "L&R")
        *text = "L&R(dr)";
    return MemAPI_Success;
}

DisplayStrings::Own DisplayStrings::ownText(short element, short param, short channel, int value,
                                            QString& text) const
{
    if (element == Element::VoiceCommonParam8) {
        if (param == kVoiceCategoryMain || param == kVoiceCategorySub)
            return categoryText(param, channel, value, text);
        if (among(controllerSources, param))
            return controlSourceText(value, text);
        if (among(controllerDestinations, param))
            return controllerDestinationText(channel, value, text);
        if (among(lfoDestinations, param))
            return lfoDestinationText(channel, value, text);
        return Own::NotOwn;
    }
    if (element == Element::MultiPartVoice && param == kProgramNumber) {
        text = QString::asprintf("%03d", value + 1);
        return Own::Written;
    }
    if (element == Element::SystemParam16 && param == kMasterTune && channel == 0 && value >= 0 && value <= 2047) {
        text = signedTenths(value - 1024);
        return Own::Written;
    }
    return Own::NotOwn;
}

DisplayStrings::Own DisplayStrings::categoryText(short param, short channel, int value, QString& text) const
{
    const char* name = nullptr;
    if (param == kVoiceCategoryMain) {
        name = value < 0 ? nullptr : ConsoleNames::voiceCategoryName(static_cast<unsigned>(value));
    } else {
        int const main = m_model.current(Element::VoiceCommonParam8, kVoiceCategoryMain, channel);
        if (main >= 0 && value >= 0)
            name = ConsoleNames::voiceSubCategoryName(static_cast<unsigned>(main), static_cast<unsigned>(value));
    }
    if (name == nullptr)
        return Own::Refused;
    text = QString::fromLatin1(name);
    return Own::Written;
}

DisplayStrings::Own DisplayStrings::controlSourceText(int value, QString& text) const
{
    short const numberParam = controlNumberParameter(value);
    if (numberParam == 0)
        return Own::NotOwn;
    QByteArray const name = QByteArray::fromStdString(controlSourceName(value));
    int const number = m_model.current(Element::SystemParam8, numberParam, 0);
    if (value == kFootSwitchSource && number >= kFootSwitchFunctionNumbers)
        text = QString::asprintf("%s(--)", name.constData());
    else
        text = QString::asprintf("%s(%02d)", name.constData(), number);
    return Own::Written;
}

namespace {

// The text of a named destination: the block's prefix directly followed by the name.
bool destinationText(const char* prefix, const std::string& name, QString& text)
{
    if (name.empty())
        return false;
    text = QString::fromLatin1(prefix) + QString::fromStdString(name);
    return true;
}

} // namespace

DisplayStrings::Own DisplayStrings::controllerDestinationText(short channel, int value, QString& text) const
{
    bool written = false;
    if (value >= 1 && value <= 16) {
        int const type = m_model.current(Element::VoiceInsertionBlockA, kTypeIndex, channel);
        written = destinationText(kInsertionAPrefix, insertionBlockDestination(type, value + 5), text);
    } else if (value >= 17 && value <= 32) {
        int const type = m_model.current(Element::VoiceInsertionBlockB, kTypeIndex, channel);
        written = destinationText(kInsertionBPrefix, insertionBlockDestination(type, value - 11), text);
    } else if (value >= 33 && value <= 64) {
        if (m_model.current(Element::VoiceCommon, kVoiceType, channel) == kDrumVoice) {
            std::string const name = drumDestination(value - 33);
            if (!name.empty()) {
                text = QString::fromStdString(name);
                written = true;
            }
        } else {
            int const type = m_model.current(Element::VoiceInsertionParam16, kTypeIndex, channel);
            written = destinationText(kVoiceInsertionPrefix, voiceInsertionDestination(type, value - 27), text);
        }
    }
    return written ? Own::Written : Own::NotOwn;
}

DisplayStrings::Own DisplayStrings::lfoDestinationText(short channel, int value, QString& text) const
{
    bool written = false;
    if (value >= 0 && value <= 15) {
        int const type = m_model.current(Element::VoiceInsertionBlockA, kTypeIndex, channel);
        written = destinationText(kInsertionAPrefix, insertionBlockDestination(type, value + 6), text);
    } else if (value >= 16 && value <= 31) {
        int const type = m_model.current(Element::VoiceInsertionBlockB, kTypeIndex, channel);
        written = destinationText(kInsertionBPrefix, insertionBlockDestination(type, value - 10), text);
    } else if (value >= 32 && value <= 63) {
        int const type = m_model.current(Element::VoiceInsertionParam16, kTypeIndex, channel);
        written = destinationText(kVoiceInsertionPrefix, voiceInsertionDestination(type, value - 26), text);
    }
    return written ? Own::Written : Own::NotOwn;
}

bool DisplayStrings::needsMarksFont(short element, short param, short channel) const
{
    switch (element) {
    case Element::MultiCommonParam8:
        return param == 30;
    case Element::ArpeggioCommonParam8:
        return param == 2;
    case Element::ArpeggioPartParam8:
        return param == 14;
    case Element::VoiceCommonParam8:
        return param == 55;
    case Element::VoiceInsertionParam8:
        return param == 1;
    case Element::MultiMasterEffectParam16:
        return masterEffectParamShowsMarks(m_model.current(element, kTypeIndex, channel), param);
    case Element::MultiInsertionBlockA:
    case Element::MultiInsertionBlockB:
    case Element::VoiceInsertionBlockA:
    case Element::VoiceInsertionBlockB:
        return effectParamShowsMarks(m_model.current(element, kTypeIndex, channel), param);
    default:
        return element >= Element::FirstVoiceElement && element <= Element::LastVoiceElement &&
               param == kCommonLfoPhaseOffset;
    }
}

} // namespace ConsoleDisplay
