#pragma once

#include <QUuid>

namespace ShellTest {

// What the test add-on libraries answer through GP_queryInterface: their
// name (a C string) and their count of GP_initialize calls (an int).
inline const QUuid TestAddOnName{0x5e7a0001, 0x0000, 0x4000, 0x80, 0, 0, 0, 0, 0, 0, 1};
inline const QUuid TestAddOnInitialisations{0x5e7a0001, 0x0000, 0x4000, 0x80, 0, 0, 0, 0, 0, 0, 2};

} // namespace ShellTest
