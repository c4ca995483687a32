/*
 * Checks the neutral content set at three levels: the shape of its tables, the bytes of its voice
 * files, and how it reads back once installed. FreshVoiceImages is the yardstick for the bytes,
 * because it initialises its voice for every request and so never takes the rename path of
 * InitVoiceImages. InstalledContentTest registers both tables below a root of its own, starts a
 * server over them and reads voices through a Work client. The tests share the one set of the
 * process and only read it.
 */
#include "console/content/NeutralContentSet.h"
#include "console/content/InitVoiceImages.h"

#include "model/appcs/StationServer.h"
#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/jobs/JobResults.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/transmit/TransmitHub.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/tests/ParameterAudit.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/clients/Work.h"
#include "servers/contsrv/files/ContConstants.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"
#include "servers/contsrv/files/File.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ContSrv_vst_kelta_keltb;
using ConsoleContent_vst_kelta_keltb::ContentTable;
using ConsoleContent_vst_kelta_keltb::NeutralContentSet;
using ConsoleContent_vst_kelta_keltb::neutralContentSet;

std::vector<std::string> pathsOf(const ContentTable& table)
{
    std::vector<std::string> paths;
    for (uint32_t i = 0; i < table.count; ++i)
        paths.emplace_back(table.files[i].path);
    return paths;
}

TEST(NeutralContentSetTest, TheTablesHaveTheirFilesInInstallOrder)
{
    const ContentTable preset = neutralContentSet().presetTable();
    const ContentTable user = neutralContentSet().userTemplateTable();
    // 1353 voices and three index files; the user table has 416 voices and one index file.
    ASSERT_EQ(preset.count, 1356u);
    ASSERT_EQ(user.count, 417u);
    const std::vector<std::string> presets = pathsOf(preset);
    const std::vector<std::string> users = pathsOf(user);
    EXPECT_EQ(presets[0], "Preset/contents/arpeggio.cfg");
    // The arpeggio index takes place 0, so the preset voices stand at places 1 to 1353.
    EXPECT_EQ(presets[1], "Preset/contents/voice/PR1-001.vce");
    EXPECT_EQ(presets[1353], "Preset/contents/voice/PD-072.vce");
    EXPECT_EQ(presets[1354], "Preset/contents/voice.cfg");
    EXPECT_EQ(presets[1355], "Preset/contents/waveform.cfg");
    EXPECT_EQ(users[0], "UserTemplate/contents/current/voice/3F0900-Voice.vce");
    // Three banks of 128 fill places 0 to 383, and the 32 drum voices follow up to 415.
    EXPECT_EQ(users[383], "UserTemplate/contents/current/voice/3F0B7F-Voice.vce");
    EXPECT_EQ(users[415], "UserTemplate/contents/current/voice/3F281F-Voice.vce");
    EXPECT_EQ(users[416], "UserTemplate/contents/current/voice.cfg");
    for (const ContentTable& table : {preset, user})
        for (uint32_t i = 0; i < table.count; ++i)
            EXPECT_GT(table.files[i].size, 0u) << table.files[i].path;
    EXPECT_EQ(&neutralContentSet(), &neutralContentSet()) << "one set for the process";
}

// Each voice as a freshly initialised scratch voice of its type with its
// name (none: the initial one), serialised in the jobs' content layout.
class FreshVoiceImages {
public:
    // The same multi and arpeggio set-up as in InitVoiceImages; the voice content carries these
    // values too, so the two must stay alike for the bytes to match.
    FreshVoiceImages()
    {
        CMA_vst_kelta_keltb::JobTools::initTemporaryMultiModel(&m_model, CMA_vst_kelta_keltb::StateTyp_GeneralVoice);
        CMA_vst_kelta_keltb::JobTools::initTemporaryArpeggioModel(&m_model);
    }

    // Writes through the jobs' own serialiser instead of a kept layout, so two ways of producing a
    // payload are held against each other. The voice is initialised before the name is written, as
    // the initial name would otherwise replace it.
    std::string payload(bool normal, const std::string& name)
    {
        CMA_vst_kelta_keltb::VoiceParameterModel& voice =
            *CMA_vst_kelta_keltb::JobTools::initTemporaryVoiceModel(&m_model, 0, normal);
        if (!name.empty())
            CMA_vst_kelta_keltb::writeText(voice.common.name, name.c_str(), false);
        std::unique_ptr<Data> data = CMA_vst_kelta_keltb::JobTools::newContentData();
        CMA_vst_kelta_keltb::JobTools::serializeVoiceDataFromTemporaryModel(&m_model, data.get(), 0);
        return {reinterpret_cast<const char*>(data->payload()), data->payloadSize()};
    }

private:
    // Declared before the model, which takes its address and must be destroyed first.
    EvtSrv_vst_kelta_keltb::EventPortManager m_manager{EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly};
    CMA_vst_kelta_keltb::TemporaryCoreModel m_model{&m_manager};
};

TEST(NeutralContentSetTest, EveryVoiceFileHoldsTheBytesOfAFreshlyInitialisedVoiceOfItsTypeAndName)
{
    struct Folder {
        ContentTable table;
        const char* prefix;
        bool named; // preset voices carry their file's name, user voices the initial one
    };
    FreshVoiceImages fresh;
    size_t compared = 0;
    for (const Folder& folder : {Folder{neutralContentSet().presetTable(), "Preset/contents/voice/", true},
                                 Folder{neutralContentSet().userTemplateTable(),
                                        "UserTemplate/contents/current/voice/", false}}) {
        for (uint32_t i = 0; i < folder.table.count; ++i) {
            const std::string path = folder.table.files[i].path;
            // voice.cfg lies beside the voice folder, not in it, so the prefix test leaves out the
            // index files as well.
            if (path.rfind(folder.prefix, 0) != 0)
                continue;
            const std::string file = path.substr(std::strlen(folder.prefix));
            const std::string stem = file.substr(0, file.size() - std::strlen(".vce"));
            // The type is told from the file name alone: GD and PD are the preset drum banks, 3F28
            // is the user one.
            const bool drum = stem.rfind("GD-", 0) == 0 || stem.rfind("PD-", 0) == 0 || stem.rfind("3F28", 0) == 0;
            const std::string expected = fresh.payload(!drum, folder.named ? stem : std::string());
            ASSERT_EQ(std::string(folder.table.files[i].data, folder.table.files[i].size), expected) << path;
            ++compared;
        }
    }
    // Without this count a wrong prefix would skip files unnoticed; 1353 and 416 make 1769.
    EXPECT_EQ(compared, NeutralContentSet::PresetVoiceSum + NeutralContentSet::UserVoiceSum);
}

// One image maker through a run of voices: each image must be the fresh
// voice's bytes whatever the maker made before, since a renamed voice
// rewrites only part of the last image.
TEST(InitVoiceImagesTest, EachImageHoldsTheBytesOfAFreshVoiceWhateverCameBefore)
{
    struct Step {
        bool normal;
        const char* name;
        const char* reason;
    };
    // Each step builds on the one before. Steps two, four, six and nine name a voice of the type
    // just made and take the rename path. The others initialise the voice: the first because
    // nothing was made yet, three and eight for want of a name, five and seven for the change of
    // type.
    const Step steps[] = {
        {true, "A-Long-Voice-Name-20", "a first named voice is written whole"},
        {true, "B", "a shorter name after a longer one leaves none of the longer"},
        {true, "", "an unnamed voice after a named one has the initial name again"},
        {true, "C-002", "a named voice after an unnamed one of its type"},
        {false, "C-002", "the same name on the other type: the whole drum voice"},
        {false, "D-003", "a renamed drum voice"},
        {true, "D-003", "back to the normal type under the drum's name"},
        {false, "", "an unnamed drum voice after a named normal one"},
        {false, "A-Name-Longer-Than-Twenty", "a name cut to twenty characters"},
    };
    // One maker lives through all steps; a new one per step would initialise each time and leave
    // the renaming untested.
    ConsoleContent_vst_kelta_keltb::InitVoiceImages images;
    FreshVoiceImages fresh;
    for (const Step& step : steps)
        EXPECT_EQ(images.make(step.normal, step.name).payload, fresh.payload(step.normal, step.name)) << step.reason;
}

// The set installed below a root as the start-up installs it, served by
// the instrument's content server with the start-up's capacities.
class InstalledContentTest : public testing::Test {
protected:
    // Installs the files before the server is started over the two folders, and creates the
    // manager before the server and the client that take its pointer.
    void SetUp() override
    {
        // The fixture's address keeps this root apart from that of another fixture alive in the
        // same process.
        root = "/NeutralContentTest" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
        install(neutralContentSet().presetTable(), true);
        install(neutralContentSet().userTemplateTable(), false);
        manager = std::make_unique<EvtSrv_vst_kelta_keltb::EventPortManager>(
            EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
        server = std::make_unique<StationServer>(manager.get(), Capacities, (root + "/Preset").c_str(),
                                                 (root + "/UserTemplate").c_str(), true, 1);
        work = std::make_unique<Work>(manager.get(), "Port_NeutralContentTest");
    }
    // Takes down in reverse order: client and server go before the manager they were given, and
    // the files are removed once this server is gone.
    void TearDown() override
    {
        work.reset();
        server.reset();
        manager.reset();
        File::remove((root + "*").c_str());
    }

    // Returns void because ASSERT_TRUE leaves by a plain return, at the first file that is
    // refused. Preset files are registered as fixed ones, the user templates as ordinary ones.
    void install(const ContentTable& table, bool fixed)
    {
        for (uint32_t i = 0; i < table.count; ++i) {
            const std::string path = root + "/" + table.files[i].path;
            const auto* bytes = reinterpret_cast<const unsigned char*>(table.files[i].data);
            ASSERT_TRUE(fixed ? File::setFixedFile(path.c_str(), bytes, table.files[i].size)
                              : File::setFile(path.c_str(), bytes, table.files[i].size))
                << path;
        }
    }

    // The stored voice read into the model set's voice of part 0; false
    // when it cannot be read.
    bool readVoiceInto(CMA_vst_kelta_keltb::TemporaryCoreModel& model, uint32_t number)
    {
        // Goes the way of a client: number to path, path to data file, data to model. A failed
        // path lookup is reported by the EXPECT, and the open is still tried.
        std::string path;
        EXPECT_EQ(work->getDataFilePath(ContType_Voice, number, path), ContRes_Success) << std::hex << number;
        std::unique_ptr<DataFile> file(work->openDataFile(path.c_str(), OpenMode_Read));
        if (!file)
            return false;
        std::unique_ptr<Data> data = file->openData();
        return CMA_vst_kelta_keltb::JobTools::deserializeVoiceDataToTemporaryModel(&model, data.get(), 0) ==
               CMA_vst_kelta_keltb::JOB::Result_Success;
    }

    // The stored voice read into a scratch model set: its type and name.
    std::pair<unsigned, std::string> readVoice(uint32_t number)
    {
        // A new model for each call, so values of a voice read earlier cannot stand in for missing
        // ones.
        CMA_vst_kelta_keltb::TemporaryCoreModel scratch(manager.get());
        // The pair of 0xFF and "unread" matches no expected case, so a failed read shows up in the
        // caller's comparisons.
        if (!readVoiceInto(scratch, number))
            return {0xFF, "unread"};
        CMA_vst_kelta_keltb::VoiceParameterModel& voice = *scratch.voice(0);
        char name[21] = {};
        voice.common.name.getFromServer(name, ModelSrv_vst_kelta_keltb::ModelPartIndex_All,
                                        voice.common.name.getRoot(), false);
        return {voice.voiceType(), std::string(name, strnlen(name, 20))};
    }

    static constexpr StationServer::Capacities Capacities = {128, 128, 512, 384, 32, 256, 0, 2049, 256, 0, 0, 30};
    std::string root;
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager;
    std::unique_ptr<StationServer> server;
    std::unique_ptr<Work> work;
};

TEST_F(InstalledContentTest, TheServerListsEveryContentOfTheSet)
{
    struct Case {
        uint32_t type;
        size_t count;
    };
    for (const Case& c : {Case{ContType_PresetArpeggio, NeutralContentSet::PresetArpeggioSum},
                          Case{ContType_PresetWaveform, NeutralContentSet::PresetWaveformSum}}) {
        std::vector<_ContentInfo> list;
        EXPECT_EQ(work->getContentInfoList(c.type, list), ContRes_Success) << c.type;
        EXPECT_EQ(list.size(), c.count) << c.type;
    }
    std::vector<_ContentInfo> voices;
    EXPECT_EQ(work->getContentInfoList(ContType_Voice, voices), ContRes_Success);
    // A minimum, as the test allows the server to list further voices. It is an ASSERT because
    // places up to 1352 are read next.
    ASSERT_GE(voices.size(), NeutralContentSet::PresetVoiceSum + NeutralContentSet::UserVoiceSum);
    EXPECT_EQ(voices[0].number, 0x3F0000u);
    // Program 71 of bank 3F20, which is PD-072: the last preset voice stands at place 1352 of the
    // list.
    EXPECT_EQ(voices[1352].number, 0x3F2047u);
    const auto inUserBank = [](const _ContentInfo& voice) {
        // Dropping the low byte leaves the bank: 0x3F2805 becomes 0x3F28.
        const uint32_t bank = voice.number >> 8;
        return bank == 0x3F09 || bank == 0x3F0A || bank == 0x3F0B || bank == 0x3F28;
    };
    EXPECT_EQ(std::count_if(voices.begin(), voices.end(), inUserBank), NeutralContentSet::UserVoiceSum);

    struct Named {
        uint32_t type;
        uint32_t number;
        const char* name;
        const char* reason;
    };
    // Low and high numbers of each kind, with and without padding. Waveforms count from 0, so 2764
    // of them end at 2763.
    for (const Named& c : {Named{ContType_PresetArpeggio, 1, "Arp-0001", "the first, padded to four digits"},
                           Named{ContType_PresetArpeggio, 7981, "Arp-7981", "the last, four digits of its own"},
                           Named{ContType_PresetWaveform, 1, "Wave-0001", "the first listed, padded"},
                           Named{ContType_PresetWaveform, 2763, "Wave-2763", "the last, four digits of its own"}}) {
        std::string name;
        EXPECT_EQ(work->getContentName(c.type, c.number, name), ContRes_Success) << c.reason;
        EXPECT_EQ(name, c.name) << c.reason;
    }
}

TEST_F(InstalledContentTest, EveryKindOfVoiceReadsBackAsAnInitialVoiceOfItsType)
{
    struct Case {
        uint32_t number;
        unsigned type;
        const char* name;
    };
    // First or last programs of their banks, with type 0 for normal and 1 for drum. The last three
    // are user voices, made without a name, and so read back with the initial name of their type.
    const Case cases[] = {
        {0x3F0000, 0, "PR1-001"}, {0x3F087F, 0, "PR9-128"},           {0x00007F, 0, "GM-128"},
        {0x7F0000, 1, "GD-001"},  {0x3F2047, 1, "PD-072"},            {0x3F0900, 0, "Initialized Voice"},
        {0x3F0B7F, 0, "Initialized Voice"}, {0x3F281F, 1, "Initialized Drum"},
    };
    for (const Case& c : cases) {
        const auto [type, name] = readVoice(c.number);
        EXPECT_EQ(type, c.type) << std::hex << c.number;
        EXPECT_EQ(name, c.name) << std::hex << c.number;
        std::string listed;
        EXPECT_EQ(work->getContentName(ContType_Voice, c.number, listed), ContRes_Success) << std::hex << c.number;
        // The listed name has the category code in front, so the voice name is searched for in it
        // rather than compared.
        EXPECT_NE(listed.find(c.name), std::string::npos) << listed;
    }
}

// Each user voice of a new document read as a bulk dump of it reads it:
// one after another into the same model set, whose blocks held zeros
// before the first and the last voice's values after it. Every parameter
// of every block the voice content carries or the dump sends (common,
// insertion, each element or drum key of the voice's type, audition, the
// effects, the part EQ and the arpeggio) must hold its initial value, in
// its range: a stored voice keeps only the elements it uses.
TEST_F(InstalledContentTest, EveryUserVoiceReadForSendingHoldsInitialValuesInEveryBlock)
{
    struct Bank {
        uint32_t first;
        uint32_t voices;
        uint16_t elements; // of the voice's type
    };
    // Numbers run without gaps inside a bank, which lets the loop count up from first; 0x3F2800
    // with 32 voices ends at 0x3F281F.
    const Bank banks[] = {{0x3F0900, 128, 8}, {0x3F0A00, 128, 8}, {0x3F0B00, 128, 8}, {0x3F2800, 32, 73}};
    // One model takes all 416 voices in turn, so a parameter that a read leaves alone keeps its
    // earlier value, and the audit reports it if that is not the initial one.
    CMA_vst_kelta_keltb::TemporaryCoreModel model(manager.get(), CMA_vst_kelta_keltb::CoreModelSpec::instrument());
    TreeTest::ParameterAudit audit(true);
    int voices = 0;
    for (const Bank& bank : banks) {
        for (uint32_t number = bank.first; number < bank.first + bank.voices; ++number) {
            // Stops at the first failure, since the audit would otherwise judge what the model
            // held before.
            ASSERT_TRUE(readVoiceInto(model, number)) << std::hex << number;
            // The number is in decimal here: voice 3F0900 appears as 4131072.
            const std::string where = std::to_string(number);
            CMA_vst_kelta_keltb::VoiceParameterModel& voice = *model.voice(0);
            audit.audit(voice.common, where + "/common");
            audit.audit(voice.insertion, where + "/insertion");
            for (uint16_t e = 0; e < bank.elements; ++e)
                audit.audit(voice.elements[e], where + "/element" + std::to_string(e));
            audit.audit(voice.audition, where + "/audition");
            audit.audit(model.multi()->reverb, where + "/reverb");
            audit.audit(model.multi()->chorus, where + "/chorus");
            audit.audit(model.multi()->parts[0].eq, where + "/eq");
            audit.audit(model.arpeggio()->common, where + "/arpeggio");
            audit.audit(model.arpeggio()->parts[0], where + "/arpeggio part");
            ++voices;
        }
    }
    ASSERT_EQ(voices, 416);
    // Asks for more than 41,600 checks, so that the zero counts below cannot come from an audit
    // that looked at next to nothing.
    EXPECT_GT(audit.checked(), 416 * 100);
    std::string examples;
    for (const std::string& example : audit.examples())
        examples += example + "\n";
    EXPECT_EQ(audit.outOfRange(), 0) << examples;
    EXPECT_EQ(audit.notInitial(), 0) << examples;
}

} // namespace
