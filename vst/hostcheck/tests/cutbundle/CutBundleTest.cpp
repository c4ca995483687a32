// The build's real bundle, copied as an interrupted copy or update leaves
// it: one library of the plug-in's folder cut short inside what the loader
// maps and relocates. A host that loads it gets a refusal from the plug-in,
// which loads nothing of its editor system, and goes on: a bus error while
// the loader maps the file would end the host with its unsaved work.
#include "vst/abi/Results.h"
#include "vst/host/HostApplication.h"
#include "vst/host/Module.h"
#include "vst/host/PluginInstance.h"

#include "framework/loadcheck/tests/support/ElfCut.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

using namespace VstHost_vst_kelta_keltb;
using VstAbi_vst_kelta_keltb::Ref;
namespace fs = std::filesystem;

constexpr Tuid kRealProcessor = Tuid::fromWords(0xA1E43FCB, 0xF50A4906, 0xBCBDFED1, 0x2647F23B);

// A copy of the bundle in a folder of its own: the plug-in's shared object
// copied (the loader takes a second name of a loaded file for that file),
// the cut library written short, everything else linked to the build's.
fs::path copyWithOneCut(const fs::path& folder, const std::string& cut)
{
    const fs::path from = fs::path(KELTA_VST3_BUNDLE) / "Contents" / "x86_64-linux";
    const fs::path bundle = folder / "KELTA_KELTB.vst3";
    const fs::path to = bundle / "Contents" / "x86_64-linux";
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (name == cut) {
            const std::vector<char> bytes = ElfCut::bytesOf(entry.path().string());
            ElfCut::writeFile((to / name).string(), bytes, ElfCut::insideLoadedPart(bytes));
        } else if (name == "KELTA_KELTB.so") {
            fs::copy_file(entry.path(), to / name);
        } else {
            fs::create_symlink(entry.path(), to / name);
        }
    }
    return bundle;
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
        const fs::path bundle = copyWithOneCut(folder, c.cut);
        {
            std::string error;
            auto const module = Module::load(bundle.string(), error);
            ASSERT_TRUE(module) << error;
            auto* const application = HostApplication::create("Test Host");
            auto const context = Ref<v3_funknown>::adopt(application->context());
            EXPECT_FALSE(PluginInstance::create(*module, kRealProcessor,
                                                static_cast<v3_funknown**>(context.get()), error));
            EXPECT_EQ(error, "the component refused initialize");
        }
        fs::remove_all(folder);
    }
}

} // namespace
