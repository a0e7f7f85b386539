#include "tools/radiosim/testing/RefusalCheck.h"

#include "tools/radiosim/Simulator.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <vector>

namespace radiosim {
namespace {

struct Refused {
    std::string command;
    RefusalSource source;
};

std::mutex refusalsMutex;
std::vector<Refused> refusals; // in the running test, in order
std::set<std::string> expected;

void Observe(const std::string& command, RefusalSource source)
{
    std::lock_guard lock(refusalsMutex);
    refusals.push_back({command, source});
}

const char* Described(RefusalSource source)
{
    return source == RefusalSource::Line ? "on its line (answered \"?;\")" : "as an operation at the radio";
}

// Starts each test with nothing refused or expected, and fails it at its end
// for every refusal it did not expect. The end comes after the fixture is
// gone, so the simulators a test made have stopped by then.
class RefusalListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        std::lock_guard lock(refusalsMutex);
        refusals.clear();
        expected.clear();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        std::lock_guard lock(refusalsMutex);
        for (const Refused& refused : refusals)
            if (!expected.count(refused.command))
                ADD_FAILURE() << "the simulated radio refused \"" << refused.command << "\" "
                              << Described(refused.source);
    }
};

// Installed before main runs; the listener list owns the listener.
[[maybe_unused]] const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RefusalListener);
    ObserveRefusals(&Observe);
    return true;
}();

} // namespace

void ExpectRefusal(const std::string& command)
{
    std::lock_guard lock(refusalsMutex);
    expected.insert(command);
}

} // namespace radiosim
