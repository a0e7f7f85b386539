// The radio menu library's functions while its window is closed.
#include "features/radio_menu/Traskel.h"
#include "platform/testing/SideWindowCalls.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_env;

// Each entry names one call with fixed arguments. TraskelDestroy closes the list twice, so the
// second run covers a destroy that directly follows another one, with no view between them.
const NamedCall kValueCalls[] = {
    {"TraskelMsgEX", [] { TraskelMsgEX(55, 0, 0, 0, "1"); }},
    {"TraskelMsgMF", [] { TraskelMsgMF(1); }},
    {"TraskelMsgCM", [] { TraskelMsgCM(1); }},
    {"TraskelMsgSC", [] { TraskelMsgSC(2); }},
    {"TraskelMsgTC", [] { TraskelMsgTC(0); }},
    {"TraskelMsgTX", [] { TraskelMsgTX(0); }},
    {"TraskelMsgRX", [] { TraskelMsgRX(0); }},
    {"TraskelSetNimbaParams", [] { TraskelSetNimbaParams(2, 1, 1); }},
    {"TraskelSetScrollLock", [] { TraskelSetScrollLock(1); }},
    {"TraskelDestroy", TraskelDestroy},
    {"TraskelDestroy again", TraskelDestroy},
};

TEST(TraskelExports, CallsOnClosedWindowChangeNothing)
{
    ExpectEachLeavesNoWindow(kValueCalls);
}

TEST(TraskelExports, ViewReturnsOneOnlyWhenItCreatedTheWindow)
{
    // The lambda fixes the parent at nullptr, so the helper receives a creating call that takes no
    // arguments, paired with the function that ends the window.
    ExpectViewReportsCreation([] { return TraskelView(nullptr); }, TraskelDestroy);
}

} // namespace
