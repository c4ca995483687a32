// The build's real bundle, copied as an interrupted copy or update leaves
// it: one library of the plug-in's folder cut short inside what the loader
// maps and relocates. A host that loads it gets a refusal from the plug-in,
// which loads nothing of its editor system, and goes on: a bus error while
// the loader maps the file would end the host with its unsaved work. And the
// bundle with a bridge that refuses to start in the process (as the real
// one does on another Qt than its own): the plug-in refuses with its reason.
#include "vst/abi/Results.h"
#include "vst/host/HostApplication.h"
#include "vst/host/Module.h"
#include "vst/host/PluginInstance.h"

#include "framework/loadcheck/tests/support/ElfCut.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace VstHost_vst_kelta_keltb;
using VstAbi_vst_kelta_keltb::Ref;
namespace fs = std::filesystem;

constexpr Tuid kRealProcessor = Tuid::fromWords(0xA1E43FCB, 0xF50A4906, 0xBCBDFED1, 0x2647F23B);

// A copy of the bundle in a folder of its own: the plug-in's shared object
// copied (the loader takes a second name of a loaded file for that file),
// one library written by `replace` from the build's, everything else linked
// to the build's.
fs::path copyReplacing(const fs::path& folder, const std::string& replaced,
                       const std::function<void(const fs::path& from, const fs::path& to)>& replace)
{
    const fs::path from = fs::path(KELTA_VST3_BUNDLE) / "Contents" / "x86_64-linux";
    const fs::path bundle = folder / "KELTA_KELTB.vst3";
    const fs::path to = bundle / "Contents" / "x86_64-linux";
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (name == replaced)
            replace(entry.path(), to / name);
        else if (name == "KELTA_KELTB.so")
            fs::copy_file(entry.path(), to / name);
        else
            fs::create_symlink(entry.path(), to / name);
    }
    return bundle;
}

// Whether the processor of the bundle refuses to start; the host's log
// (standard error) in `said`.
bool refusedStart(const fs::path& bundle, std::string& said)
{
    std::string error;
    auto const module = Module::load(bundle.string(), error);
    EXPECT_TRUE(module) << error;
    if (!module)
        return false;
    auto* const application = HostApplication::create("Test Host");
    auto const context = Ref<v3_funknown>::adopt(application->context());
    testing::internal::CaptureStderr();
    const bool made =
        PluginInstance::create(*module, kRealProcessor, static_cast<v3_funknown**>(context.get()), error) != nullptr;
    said = testing::internal::GetCapturedStderr();
    return !made && error == "the component refused initialize";
}

TEST(ABundleCutShort, IsRefusedByTheProcessorWithoutLoadingWhatWasCut)
{
    struct Case {
        const char* cut;
        const char* why;
    };
    const Case cases[] = {
        {"libvst_kelta_keltb_vstserver.so", "the bridge the plug-in loads"},
        {"libvst_kelta_keltb_qtoptserver.so", "a library the bridge links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        char folder[] = "/tmp/bundle-cut-short-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        const fs::path bundle = copyReplacing(folder, c.cut, [](const fs::path& from, const fs::path& to) {
            const std::vector<char> bytes = ElfCut::bytesOf(from.string());
            ElfCut::writeFile(to.string(), bytes, ElfCut::insideLoadedPart(bytes));
        });
        std::string said;
        EXPECT_TRUE(refusedStart(bundle, said)) << said;
        fs::remove_all(folder);
    }
}

TEST(ABundleWhoseBridgeRefusesToStart, IsRefusedByTheProcessorWithTheBridgesReason)
{
    char folder[] = "/tmp/bundle-bridge-refuses-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const fs::path bundle = copyReplacing(folder, "libvst_kelta_keltb_vstserver.so",
                                          [](const fs::path&, const fs::path& to) {
                                              fs::copy_file(KELTA_REFUSING_BRIDGE, to);
                                          });
    std::string said;
    EXPECT_TRUE(refusedStart(bundle, said)) << said;
    EXPECT_NE(said.find("KELTA_KELTB: the plug-in's editor library cannot be loaded, so the plug-in refuses to "
                        "start and the host keeps what it saved of each instance until the library loads again: "
                        "the stand-in bridge refuses to start\n"),
              std::string::npos)
        << said;
    fs::remove_all(folder);
}

} // namespace
