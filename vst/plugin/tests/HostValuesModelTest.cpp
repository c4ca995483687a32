#include "vst/plugin/tests/ConnectedPlugin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace PluginFixture;
using VstHost_vst_kelta_keltb::ParameterChanges;

namespace {

// Values the host gives of its own and values the editor sends lie apart:
// a host that sets, soon after an edit, a value the editor sent in it can
// not be told from the host handing that value back late.
constexpr int kEditorHighest = 63;
constexpr int kHostLowest = 64;
constexpr int kHighest = 127;
constexpr int kParameters = 3;

// The host's side of a sequence, and the reference model: every value set
// (by the host through the controller or a block, by the editor in an
// edit, by a state the host loads) replaces the parameter's last one; the
// host handing back the editor's values (its echoes) sets nothing.
class HostValuesModel : public ConnectedPlugin {
protected:
    struct Echo {
        int due;        // the step from which it may arrive
        bool processor; // through a block, else through the controller
        v3_param_id id;
        int value;
    };

    void begin(std::uint32_t seed)
    {
        random.seed(seed);
        log.str({});
        log << "seed " << seed << ":";
        step = 0;
        active = true;
        open = -1;
        echoes.clear();
        automation.clear();
        saved.clear();
        handler = HostFakes::RecordingHandler::create();
        controller->ctrl.set_component_handler(controller.get(), handler->handler());
        bridge->setSavesValues(true);
        bridge->setHoldsDeliveries(true);
        ids.clear();
        for (int p = 0; p < kParameters; ++p)
            ids.push_back(bridge->observers().at(p)->getParamID());
        // A document holds every parameter, and so does every state saved of it.
        loadState();
        while (bridge->deliverPosted()) {
        }
    }
    void end()
    {
        controller->ctrl.set_component_handler(controller.get(), nullptr);
        handler->release();
        handler = nullptr;
    }

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }
    v3_param_id anyId() { return ids[std::size_t(between(0, kParameters - 1))]; }
    v3_param_id freeId()
    {
        v3_param_id const id = anyId();
        return open >= 0 && id == ids[std::size_t(open)] ? 0 : id;
    }
    static double normalizedOf(int value) { return value / double(kHighest); }

    // The host enters the controller: the edits that wait reach it, and it hands each value back, later.
    void hostRuns()
    {
        controller->ctrl.get_parameter_count(controller.get());
        for (std::string const& call : handler->calls) {
            unsigned id = 0;
            double value = 0;
            if (std::sscanf(call.c_str(), "perform %u %lf", &id, &value) != 2)
                continue;
            int const plain = int(std::lround(value * kHighest));
            if (chance(0.9))
                echoes.push_back({step + between(0, 5), true, id, plain});
            if (chance(0.3))
                echoes.push_back({step + between(0, 5), false, id, plain});
        }
        handler->calls.clear();
    }
    void hostSets(v3_param_id id, int value)
    {
        log << " set " << id % 100000 << "=" << value;
        controller->ctrl.set_parameter_normalised(controller.get(), id, normalizedOf(value));
        model[id] = value;
    }
    // Hands back through the controller what is due.
    void controllerEchoes(bool all)
    {
        for (auto it = echoes.begin(); it != echoes.end();) {
            if (it->processor || (!all && it->due > step)) {
                ++it;
                continue;
            }
            // From the host's main thread or, as one host does, from a thread of its own.
            bool const elsewhere = chance(0.5);
            log << " echo " << it->id % 100000 << "=" << it->value << (elsewhere ? "(thread)" : "");
            auto const echo = [&, id = it->id, value = it->value] {
                controller->ctrl.set_parameter_normalised(controller.get(), id, normalizedOf(value));
            };
            if (elsewhere)
                std::thread(echo).join();
            else
                echo();
            it = echoes.erase(it);
        }
    }
    // One block: the host's automation and the echoes due, the last of each parameter.
    void block(bool all)
    {
        std::map<v3_param_id, std::pair<int, bool>> carried; // value, the host's own
        for (auto const& [id, value] : automation)
            carried[id] = {value, true};
        automation.clear();
        for (auto it = echoes.begin(); it != echoes.end();) {
            if (!it->processor || (!all && it->due > step)) {
                ++it;
                continue;
            }
            carried[it->id] = {it->value, false};
            it = echoes.erase(it);
        }
        if (!active) {
            log << " (no block: off)";
            return;
        }
        auto* const changes = ParameterChanges::create();
        log << " block";
        for (auto const& [id, entry] : carried) {
            auto& points = Object::of<VstHost_vst_kelta_keltb::ParameterQueue>(changes->add(id, nullptr));
            points.addPoint(0, normalizedOf(entry.first), nullptr);
            log << " " << id % 100000 << "=" << entry.first << (entry.second ? "" : "(echo)");
            if (entry.second)
                model[id] = entry.first;
        }
        std::uint64_t const handled = theProcessor().feed().handled();
        process(changes, nullptr);
        changes->release();
        ASSERT_TRUE(eventually([&] { return theProcessor().feed().handled() == handled + carried.size(); }));
    }
    void loadState()
    {
        std::string text;
        std::map<v3_param_id, int> values;
        if (!saved.empty() && chance(0.5)) { // a state that holds every parameter
            text = saved[std::size_t(between(0, int(saved.size()) - 1))];
        } else {
            for (v3_param_id const id : ids)
                text += std::to_string(id) + "=" + std::to_string(between(kHostLowest, kHighest)) + ";";
        }
        log << " load {" << text << "}";
        for (auto const& [id, value] : valuesIn(text))
            model[id] = value;
        ASSERT_EQ(setState(project(0, std::int32_t(text.size()), text)), VstAbi_vst_kelta_keltb::Result::kOk);
    }
    static std::map<v3_param_id, int> valuesIn(std::string const& text)
    {
        std::map<v3_param_id, int> values;
        std::regex const entry("([0-9]+)=(-?[0-9]+);");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
            values[v3_param_id(std::stoul((*it)[1]))] = std::stoi((*it)[2]);
        return values;
    }
    // The saved state's values and what the host reads back, against the model.
    void check(const char* when)
    {
        Bytes const bytes = state();
        ASSERT_GE(bytes.size(), 8u);
        std::string const text(bytes.begin() + 8, bytes.end());
        std::map<v3_param_id, int> const savedValues = valuesIn(text);
        if (!text.empty())
            saved.push_back(text);
        Controller& c = Object::of<Controller>(controller.get());
        for (v3_param_id const id : ids) {
            auto const found = savedValues.find(id);
            int const inState = found == savedValues.end() ? 0 : found->second;
            int const readBack = c.parameter(id)->plainOf(controller->ctrl.get_parameter_normalised(controller.get(), id));
            ASSERT_EQ(inState, model[id]) << when << ": the saved state of " << id << "\n" << log.str();
            ASSERT_EQ(readBack, model[id]) << when << ": getParamNormalized of " << id << "\n" << log.str();
        }
    }

    void randomStep()
    {
        ++step;
        controllerEchoes(false);
        switch (between(0, 11)) {
        case 0:
            if (v3_param_id const id = freeId()) {
                int const value = between(kHostLowest, kHighest);
                hostSets(id, value);
                if (chance(0.5)) {
                    automation[id] = value; // the host tells its processor too
                    log << "(+block)";
                }
            }
            break;
        case 1:
            if (v3_param_id const id = freeId()) {
                automation[id] = between(kHostLowest, kHighest);
                log << " automate " << id % 100000 << "=" << automation[id];
            }
            break;
        case 2:
        case 3:
            block(false);
            break;
        case 4:
            if (open < 0) {
                open = between(0, kParameters - 1);
                log << " press " << ids[std::size_t(open)] % 100000;
                bridge->observers().at(std::size_t(open))->getParamID();
                static_cast<FakeObserver*>(bridge->observers().at(std::size_t(open)))->pressed();
            } else {
                int const value = between(0, kEditorHighest);
                v3_param_id const id = ids[std::size_t(open)];
                if (value == bridge->documentValue(id))
                    break; // no change, no edit
                log << " move " << id % 100000 << "=" << value;
                bridge->editorMoves(id, value);
                model[id] = value;
            }
            break;
        case 5:
            if (open >= 0) {
                log << " release";
                static_cast<FakeObserver*>(bridge->observers().at(std::size_t(open)))->released();
                open = -1;
            }
            break;
        case 6:
            log << " run";
            hostRuns();
            break;
        case 7:
            if (open < 0 && chance(0.5))
                loadState();
            break;
        case 8:
            if (chance(0.3)) {
                active = !active;
                log << (active ? " on" : " off");
                processor->comp.set_active(processor.get(), active);
            }
            break;
        case 9:
            if (chance(0.3))
                check("a save within the sequence");
            break;
        default:
            log << " gui";
            for (int n = between(1, 3); n > 0; --n)
                if (!(chance(0.5) ? bridge->deliverPosted() : bridge->deliverProcessorValue()))
                    bridge->deliverPosted() || bridge->deliverProcessorValue();
            break;
        }
    }
    // Everything under way arrives: the edit ends, the host hands back what it was sent.
    void settle()
    {
        if (open >= 0) {
            static_cast<FakeObserver*>(bridge->observers().at(std::size_t(open)))->released();
            open = -1;
        }
        log << " | settle";
        for (int round = 0; round < 20; ++round) {
            hostRuns();
            if (echoes.empty() && automation.empty())
                break;
            controllerEchoes(true);
            block(true);
            while (bridge->deliverPosted() || bridge->deliverProcessorValue()) {
            }
        }
        hostRuns();
        EXPECT_TRUE(echoes.empty()) << "the host is still handed edits after settling\n" << log.str();
    }

    std::mt19937 random;
    std::ostringstream log;
    int step = 0;
    bool active = true;
    int open = -1; // the parameter of the editor's open edit
    std::vector<v3_param_id> ids;
    std::map<v3_param_id, int> model;
    std::vector<Echo> echoes;
    std::map<v3_param_id, int> automation; // the host's own values for the next block
    std::vector<std::string> saved;
    HostFakes::RecordingHandler* handler = nullptr;
};

// Random sequences of the host's calls from its main and audio sides (its
// echoes through the controller from its main thread or another), edits
// in the editor, echoes of them late by up to five steps through either
// road, loads of states saved earlier or new, the instance switched off and
// on, and the bridge's two roads to the document taken in any interleaving:
// after each sequence (and at saves within it) the saved state and what the
// host reads back hold the last value set of every parameter.
TEST_F(HostValuesModel, TheLastValueSetWinsWhateverTheOrderOfCalls)
{
    constexpr int kSequences = 2000;
    constexpr int kSteps = 40;
    for (int sequence = 0; sequence < kSequences; ++sequence) {
        if (sequence > 0) {
            unplug();
            plugIn();
        }
        begin(std::uint32_t(sequence + 1));
        for (int n = 0; n < kSteps && !HasFatalFailure(); ++n)
            randomStep();
        if (!HasFatalFailure())
            settle();
        if (!HasFatalFailure())
            check("after the sequence");
        end();
        if (HasFailure())
            break;
    }
}

} // namespace
