/*
 * Logs each selection the filters ask for as a line of text, so that tests can compare whole call
 * sequences.
 */
#include "addons/maineditor/filters/tests/FakeContextMenuWindow.h"

namespace FiltersTest {

FakeContextMenuWindow::FakeContextMenuWindow()
{
    // Leaves room for the children the tests place, the furthest ending at x 280.
    resize(400, 300);
}

void FakeContextMenuWindow::setContextSelection(bool on)
{
    contextSelection = on;
    calls.push_back(on ? "contextSelection on" : "contextSelection off");
}

// Force and silent are not logged.
void FakeContextMenuWindow::selectMultiPart(int part, bool, bool)
{
    calls.push_back("selectMultiPart " + std::to_string(part));
}

void FakeContextMenuWindow::selectADFenlink(int part, bool)
{
    calls.push_back("selectADFenlink " + std::to_string(part));
}

void FakeContextMenuWindow::selectMultiCommon(bool)
{
    calls.push_back("selectMultiCommon");
}

void FakeContextMenuWindow::selectVoicePart(bool)
{
    calls.push_back("selectVoicePart");
}

} // namespace FiltersTest
