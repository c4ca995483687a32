#include "vst/abi/Ref.h"
#include "vst/abi/Results.h"
#include "vst/abi/Utf16.h"
#include "vst/host/AttributeList.h"
#include "vst/host/HostApplication.h"
#include "vst/host/Message.h"
#include "vst/host/Module.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace VstHost_vst_kelta_keltb;
using VstAbi_vst_kelta_keltb::Ref;
namespace Result = VstAbi_vst_kelta_keltb::Result;
namespace Utf16 = VstAbi_vst_kelta_keltb::Utf16;

namespace {

using Host = Ref<v3_host_application_cpp>;

Host makeHost(const char* name)
{
    return Host::adopt(HostApplication::create(name)->context());
}

TEST(HostApplication, NamesItselfAndMakesMessagesOnly)
{
    Host const host = makeHost("Test Host");
    v3_str_128 name{};
    EXPECT_EQ(host->app.get_name(host.get(), name), Result::kOk);
    EXPECT_EQ(Utf16::toUtf8(name), "Test Host");

    void* made = nullptr;
    v3_tuid messageId;
    std::memcpy(messageId, v3_message_iid, sizeof messageId);
    ASSERT_EQ(host->app.create_instance(host.get(), messageId, messageId, &made), Result::kOk);
    auto message = Ref<v3_message_cpp>::adopt(made);
    message->msg.set_message_id(message.get(), "VST_CONNECT_MESSAGE_ID");
    EXPECT_STREQ(message->msg.get_message_id(message.get()), "VST_CONNECT_MESSAGE_ID");

    v3_tuid other;
    std::memcpy(other, v3_bstream_iid, sizeof other);
    EXPECT_EQ(host->app.create_instance(host.get(), other, other, &made), Result::kNoInterface);
    EXPECT_EQ(made, nullptr);
    EXPECT_FALSE(host.query<v3_funknown>(v3_bstream_iid));
}

// An extra interface of the host context, as a host's own extension offers it.
class Extension final : public Object {
public:
    Face face = makeFace(&kTable);

private:
    static inline const v3_plugin_frame_cpp kTable{Object::kUnknown, {}};
    Face* faceFor(const v3_tuid iid) override { return find({{v3_plugin_frame_iid, &face}}, iid); }
};

TEST(HostApplication, AnswersFurtherInterfacesThroughItsExtension)
{
    Host const host = makeHost("Test Host");
    EXPECT_FALSE(host.query<v3_plugin_frame_cpp>(v3_plugin_frame_iid));
    auto* const extension = new Extension;
    static_cast<HostApplication&>(Object::of<HostApplication>(host.get()))
        .setExtension(Object::pointer<v3_funknown>(extension->face));
    extension->release();
    auto frame = host.query<v3_plugin_frame_cpp>(v3_plugin_frame_iid);
    EXPECT_EQ(frame.get(), &extension->face);
}

TEST(AttributeList, KeepsValuesByNameAndKind)
{
    auto* const message = Message::create();
    auto ref = Ref<v3_message_cpp>::adopt(message->message());
    v3_attribute_list** const list = ref->msg.get_attributes(ref.get());
    auto const& calls = (*reinterpret_cast<v3_attribute_list_cpp**>(list))->attrlist;

    std::uint64_t const pointerValue = 0x1122334455667788u;
    EXPECT_EQ(calls.set_binary(list, "VST_CONNECT_BINARY_ID", &pointerValue, sizeof pointerValue), Result::kOk);
    EXPECT_EQ(calls.set_int(list, "VST_ISUNICODE_HOST_BINARY_ID", 1), Result::kOk);
    v3_str_128 text{};
    Utf16::fromUtf8("Big Pad", text);
    EXPECT_EQ(calls.set_string(list, "name", text), Result::kOk);

    const void* data = nullptr;
    std::uint32_t size = 0;
    ASSERT_EQ(calls.get_binary(list, "VST_CONNECT_BINARY_ID", &data, &size), Result::kOk);
    ASSERT_EQ(size, sizeof pointerValue);
    EXPECT_EQ(std::memcmp(data, &pointerValue, size), 0);
    std::int64_t flag = 0;
    EXPECT_EQ(calls.get_int(list, "VST_ISUNICODE_HOST_BINARY_ID", &flag), Result::kOk);
    EXPECT_EQ(flag, 1);
    std::int16_t small[4] = {};
    EXPECT_EQ(calls.get_string(list, "name", small, sizeof small), Result::kOk);
    EXPECT_EQ(Utf16::toUtf8(small), "Big");

    EXPECT_NE(calls.get_int(list, "VST_CONNECT_BINARY_ID", &flag), Result::kOk) << "another kind";
    EXPECT_NE(calls.get_binary(list, "missing", &data, &size), Result::kOk);
    double number = 0;
    EXPECT_NE(calls.get_float(list, "name", &number), Result::kOk);
    EXPECT_NE(calls.set_int(list, nullptr, 1), Result::kOk);
}

TEST(Module, LoadsOnlyByAbsolutePathAndNamesWhatFailed)
{
    std::string error;
    EXPECT_EQ(Module::load("KELTA_KELTB.vst3", error), nullptr);
    EXPECT_NE(error.find("absolute"), std::string::npos) << error;

    auto const folder = std::filesystem::temp_directory_path() / ("module-test-" + std::to_string(::getpid()));
    auto const bundle = folder / "Some.vst3";
    std::filesystem::create_directories(bundle / "Contents" / "x86_64-linux");
    EXPECT_EQ(Module::binaryPath(bundle.string()), (bundle / "Contents/x86_64-linux/Some.so").string());
    EXPECT_EQ(Module::binaryPath((folder / "plain.so").string()), (folder / "plain.so").string());

    error.clear();
    EXPECT_EQ(Module::load(bundle.string(), error), nullptr);
    EXPECT_FALSE(error.empty());
    std::ofstream(bundle / "Contents/x86_64-linux/Some.so") << "not a shared object";
    error.clear();
    EXPECT_EQ(Module::load(bundle.string(), error), nullptr);
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(folder);
}

} // namespace
