#pragma once

#include "foundation/wstd/WDebug.h"

#include <gtest/gtest.h>

#include <string>

// Runs `body` and returns what it wrote to the error stream.
template <typename Body> std::string errorsOf(Body body)
{
    WSTD_vst_kelta_keltb::WDebug::setErrorMode(true);
    testing::internal::CaptureStderr();
    body();
    return testing::internal::GetCapturedStderr();
}
