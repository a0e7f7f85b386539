// The audio editor library's functions while its windows are closed.
#include "features/audio_editor/Sulvet.h"
#include "platform/testing/SideWindowCalls.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_env;

// The second round runs after both functions have already been called once, so a destroy must
// leave nothing behind that would upset the next one.
TEST(SulvetExports, DestroyWithoutWindowIsHarmlessEvenTwice)
{
    const NamedCall destroys[] = {
        {"RadioEqsDestroy", RadioEqsDestroy},
        {"RadioEqgDestroy", RadioEqgDestroy},
    };
    ExpectEachLeavesNoWindow(destroys);
    ExpectEachLeavesNoWindow(destroys);
}

TEST(SulvetExports, DesignViewReportsCreation)
{
    // The view takes a parent, here null, and the lambda hides that argument from the helper.
    ExpectViewReportsCreation([] { return RadioEqsView(nullptr); }, RadioEqsDestroy);
}

TEST(SulvetExports, SamplesViewReportsCreation)
{
    ExpectViewReportsCreation([] { return RadioEqgView(nullptr); }, RadioEqgDestroy);
}

} // namespace
