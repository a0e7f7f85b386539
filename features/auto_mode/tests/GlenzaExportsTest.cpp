// The auto-mode library's functions while its window is closed.
#include "features/auto_mode/Glenza.h"
#include "platform/testing/SideWindowCalls.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_env;

TEST(GlenzaExports, DestroyWithoutWindowIsHarmlessEvenTwice)
{
    // GlenzaView is not called first, so both entries run GlenzaDestroy with no window made here.
    const NamedCall destroys[] = {
        {"GlenzaDestroy", GlenzaDestroy},
        {"GlenzaDestroy again", GlenzaDestroy},
    };
    ExpectEachLeavesNoWindow(destroys);
}

TEST(GlenzaExports, ViewReportsCreation)
{
    // GlenzaDestroy is passed along so that the helper can remove the window the view call
    // creates.
    ExpectViewReportsCreation([] { return GlenzaView(nullptr); }, GlenzaDestroy);
}

} // namespace
