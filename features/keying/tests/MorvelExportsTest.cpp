// The keying library's functions while its window is closed.
#include "features/keying/Morvel.h"
#include "platform/testing/SideWindowCalls.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_env;

// Lambdas supply the arguments for calls that need them. MorvelDestroy is listed twice so that
// destroying again, with nothing left to destroy, is covered too.
const NamedCall kValueCalls[] = {
    {"MorvelMsgKY", [] { MorvelMsgKY(1); }},
    {"MorvelMsgPS", [] { MorvelMsgPS(0); }},
    {"MorvelMemChg", MorvelMemChg},
    {"MorvelDestroy", MorvelDestroy},
    {"MorvelDestroy again", MorvelDestroy},
};

TEST(MorvelExports, CallsOnClosedWindowChangeNothing)
{
    ExpectEachLeavesNoWindow(kValueCalls);
}

// MorvelDestroy is handed over to remove the window that MorvelView(nullptr) creates.
TEST(MorvelExports, ViewReportsCreation)
{
    ExpectViewReportsCreation([] { return MorvelView(nullptr); }, MorvelDestroy);
}

} // namespace
