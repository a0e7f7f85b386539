// The terminal library's functions while its window is closed.
#include "features/terminal/Quindle.h"
#include "platform/testing/SideWindowCalls.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_env;

// Each listed call runs with no terminal window in existence, QuindleDestroy twice so that
// destroying again is covered; the second test lets QuindleView make the window and hands
// QuindleDestroy to the helper for removal.
const NamedCall kValueCalls[] = {
    {"QuindleRXData", [] { QuindleRXData("cmd:\r\n"); }},
    {"QuindleMsgTC", [] { QuindleMsgTC(1); }},
    {"QuindleDestroy", QuindleDestroy},
    {"QuindleDestroy again", QuindleDestroy},
};

TEST(QuindleExports, CallsOnClosedWindowChangeNothing)
{
    ExpectEachLeavesNoWindow(kValueCalls);
}

TEST(QuindleExports, ViewReportsCreation)
{
    ExpectViewReportsCreation([] { return QuindleView(nullptr, 1); }, QuindleDestroy);
}

} // namespace
