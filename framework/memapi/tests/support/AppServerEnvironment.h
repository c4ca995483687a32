#pragma once

// The application server for a whole test program: the process's Qt
// application (offscreen) and the marshalling dispatcher.
#include "framework/appserver/CAppServer.h"

#include <gtest/gtest.h>

namespace MemAPITest {

class AppServerEnvironment : public testing::Environment {
public:
    void SetUp() override { m_server = QtOptServer_vst_kelta_keltb::CAppServer::Instance(); }
    void TearDown() override { m_server->release(); }

private:
    QtOptServer_vst_kelta_keltb::CAppServer* m_server = nullptr;
};

} // namespace MemAPITest
