// The visual scan library's functions while its window is closed.
#include "features/visual_scan/Yaltic.h"
#include "platform/testing/SideWindowCalls.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_env;

// Lambdas bind fixed arguments so that functions with different parameters fit one table of calls
// without arguments. YalticDestroy is listed twice to cover a destroy that follows another.
const NamedCall kValueCalls[] = {
    {"YalticScanStop", YalticScanStop},
    {"YalticMsgEX", [] { YalticMsgEX(15, 0, 0, 0, "1"); }},
    {"YalticMsgDC", [] { YalticMsgDC(0, 1); }},
    {"YalticMsgFR", [] { YalticMsgFR(1); }},
    {"YalticMsgSC", [] { YalticMsgSC(1); }},
    {"YalticMsgTX", [] { YalticMsgTX(0); }},
    {"YalticMsgRX", [] { YalticMsgRX(0); }},
    {"YalticDestroy", YalticDestroy},
    {"YalticDestroy again", YalticDestroy},
};

TEST(YalticExports, CallsOnClosedWindowChangeNothing)
{
    ExpectEachLeavesNoWindow(kValueCalls);
}

TEST(YalticExports, DestroyAfterViewLeavesNoWindow)
{
    // Unlike the table's calls, the stop and destroy below follow a view request, so the final
    // check covers teardown after use.
    YalticView(nullptr);
    YalticScanStop();
    YalticDestroy();
    ExpectNoWindowLeft();
}

} // namespace
