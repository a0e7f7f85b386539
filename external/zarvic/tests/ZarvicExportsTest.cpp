// The packet-cluster stand-in takes every call the program makes and leaves
// no window behind.
#include "external/zarvic/Zarvic.h"
#include "platform/testing/SideWindowCalls.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_env;

TEST(ZarvicExports, CallsLeaveNoWindow)
{
    char second[15] = "ABCDEFGHIJKL";
    char third[35] = "ABCDEFGHIJKLMNOPQRST";
    char fourth[10] = "ABCDE";
    const NamedCall calls[] = {
        {"ZarvicView", [] { ZarvicView(nullptr, 1); }},
        {"ZarvicMsgPK", [&] { ZarvicMsgPK(14025000, second, third, fourth); }},
        {"ZarvicDestroy", ZarvicDestroy},
        {"ZarvicDestroy again", ZarvicDestroy},
    };
    ExpectEachLeavesNoWindow(calls);
}

} // namespace
