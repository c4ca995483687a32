/*
 * Stores files under a prefix built from the running test's name, so put(), content() and the
 * wildcard removal in TearDown() meet at the same paths.
 */
#pragma once

#include "servers/contsrv/files/File.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Gives each test its own path prefix in the file store and removes it after.
class StoreFixture : public testing::Test {
protected:
    std::string path(const std::string& name) const { return prefix + name; }
    void put(const std::string& name, const std::vector<unsigned char>& bytes) const
    {
        ContSrv_vst_kelta_keltb::File::setFile(path(name).c_str(), bytes.data(), bytes.size());
    }
    std::vector<unsigned char> content(const std::string& name) const
    {
        ContSrv_vst_kelta_keltb::File file(path(name).c_str(), ContSrv_vst_kelta_keltb::OpenMode_Read, false);
        std::vector<unsigned char> bytes(file.length());
        file.fread(bytes.data(), bytes.size());
        return bytes;
    }
    void TearDown() override { ContSrv_vst_kelta_keltb::File::remove((prefix + "*").c_str()); }

    // GoogleTest constructs a new fixture for each test while that test is current, so
    // current_test_info() is set here. A test named Foo gets "/formats-test/Foo/".
    const std::string prefix =
        std::string("/formats-test/") + testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
};
