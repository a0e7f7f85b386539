/*
 * Gives a test process a private folder tree and points its environment at it. Prepare makes the
 * folders and stores their path behind Root, which TestRoot returns and RemoveRoot uses at exit;
 * until then it is empty.
 */
#include "platform/testing/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_env {
namespace {

std::string& Root()
{
    static std::string root;
    return root;
}

void RemoveRoot()
{
    std::error_code ignored;
    if (!Root().empty())
        std::filesystem::remove_all(Root(), ignored);
}

} // namespace

const std::string& TestRoot()
{
    return Root();
}

void Prepare()
{
    std::string pattern = std::filesystem::temp_directory_path().string() + "/orvane-test-XXXXXX";
    // mkdtemp replaces the X characters in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    Root() = pattern;
    const std::string config = pattern + "/config";
    const std::string runtime = pattern + "/runtime";
    mkdir(config.c_str(), 0700);
    mkdir(runtime.c_str(), 0700);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Registered after Root's static string was built, so it runs before that string is destroyed.
    std::atexit(RemoveRoot);
}

} // namespace testing_env
