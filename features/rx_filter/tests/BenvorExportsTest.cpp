// The receive filter library's functions while its window is closed.
#include "features/rx_filter/Benvor.h"
#include "platform/testing/SideWindowCalls.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_env;

// The lambdas capture nothing and give the calls that take arguments the same argument-free form
// as BenvorDestroy. The destroy calls come last and in a pair, so the second one runs straight
// after another with no window in between.
const NamedCall kValueCalls[] = {
    {"BenvorMsgDC", [] { BenvorMsgDC(0, 1); }},
    {"BenvorMsgMD", [] { BenvorMsgMD(3); }},
    {"BenvorMsgFW", [] { BenvorMsgFW(500); }},
    {"BenvorMsgIS", [] { BenvorMsgIS("+", 800); }},
    {"BenvorMsgSH", [] { BenvorMsgSH(5); }},
    {"BenvorMsgSL", [] { BenvorMsgSL(2); }},
    {"BenvorMsgPFil", [] { BenvorMsgPFil(1); }},
    {"BenvorDestroy", BenvorDestroy},
    {"BenvorDestroy again", BenvorDestroy},
};

TEST(BenvorExports, CallsOnClosedWindowChangeNothing)
{
    ExpectEachLeavesNoWindow(kValueCalls);
}

TEST(BenvorExports, ViewReportsCreation)
{
    // BenvorDestroy is handed over so the helper can remove the window this view creates.
    ExpectViewReportsCreation([] { return BenvorView(nullptr, 1); }, BenvorDestroy);
}

} // namespace
