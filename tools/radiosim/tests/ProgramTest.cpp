// The port link and the radiosim program as a user starts it.
#include "platform/SerialPort.h"
#include "platform/testing/PortLink.h"
#include "tools/radiosim/Simulator.h"
#include "tools/radiosim/tests/TestLine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using radiosim_test::TestLine;

// The inner scope ends the link before the last check, so the test sees both its making and its
// removal. The line is opened by port name and not by the slave path, so the answer has to come by
// way of that name.
TEST(PortLink, NamesThePortAfterTheDeviceAndGoesAwayWithIt)
{
    radiosim::Simulator sim;
    const std::string path = platform::SerialPort::PortLinkPath(7);
    {
        testing_env::PortLink link(7, sim.SlavePath());
        EXPECT_EQ(link.Path(), path);
        EXPECT_EQ(fs::read_symlink(path), sim.SlavePath());
        TestLine line("\\\\.\\COM7");
        EXPECT_EQ(line.Ask("ID;"), "ID019;");
    }
    // symlink_status looks at the link itself. A plain exists(path) follows it and would also
    // report false for a link left behind with its target gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
}

TEST(PortLink, ReplacesAStaleLinkButNotAFile)
{
    const std::string path = platform::SerialPort::PortLinkPath(8);
    fs::create_directories(fs::path(path).parent_path());
    // The target does not exist, which makes the link stale. create_symlink fails if something is
    // already at the path, so the path must be free when the test starts.
    fs::create_symlink("/dev/pts/nonexistent", path);
    {
        testing_env::PortLink link(8, "/dev/null");
        EXPECT_EQ(fs::read_symlink(path), "/dev/null");
    }
    // fopen follows links, so this makes a real file at the path because the link above went away
    // with its scope.
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_THROW(testing_env::PortLink(8, "/dev/null"), std::runtime_error);
    // The constructor threw, so no destructor runs for that link and the test has to remove the
    // file itself.
    fs::remove(path);
}

// The program with its standard input and output on pipes.
class Program {
public:
    explicit Program(std::vector<std::string> args)
    {
        // In each pair, index 0 is the read end and index 1 the write end.
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            // While the child held this write end of its own input, it would never see end of file
            // there.
            close(in[1]);
            close(out[0]);
            std::vector<char*> argv{const_cast<char*>(RADIOSIM_PROGRAM)};
            for (auto& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            execv(RADIOSIM_PROGRAM, argv.data());
            // Reached when execv fails. _exit ends the child without running the exit handlers or
            // flushing the stdio buffers it copied from the test process.
            _exit(127);
        }
        close(in[0]);
        // With this copy open, read would not report end of file after the program has ended.
        close(out[1]);
        stdin_ = in[1];
        stdout_ = out[0];
    }
    ~Program()
    {
        // After Stop, pid_ is -1, and kill(-1, ...) would signal every process the user may
        // signal.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(stdin_);
        close(stdout_);
    }

    void Type(const std::string& line)
    {
        const std::string text = line + "\n";
        [[maybe_unused]] const auto written = write(stdin_, text.data(), text.size());
    }

    // Output up to and including the first line that holds `text`.
    std::string ReadUntil(const std::string& text, int timeoutMs = 10000)
    {
        // output_ keeps everything read since the start, so text that came earlier is found at
        // once. On a timeout or end of output the caller gets what there is and must check for the
        // text itself.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (output_.find(text) == std::string::npos && std::chrono::steady_clock::now() < end) {
            pollfd fd{stdout_, POLLIN, 0};
            // Waiting in slices of 100 ms lets the loop look at the deadline while the program is
            // silent.
            if (poll(&fd, 1, 100) <= 0)
                continue;
            char buffer[512];
            const ssize_t n = read(stdout_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            output_.append(buffer, static_cast<std::size_t>(n));
        }
        return output_;
    }

    // Sends a signal and returns the exit status.
    int Stop(int signal)
    {
        // Signal 0 delivers nothing, so Stop(0) just waits, without a time limit, for the program
        // to end by itself.
        kill(pid_, signal);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        // This is the raw wait status, to be taken apart with WIFEXITED and WEXITSTATUS.
        return status;
    }

private:
    pid_t pid_ = -1;
    int stdin_ = -1;
    int stdout_ = -1;
    std::string output_;
};

std::string DeviceOf(const std::string& output)
{
    const auto at = output.find("device: ");
    if (at == std::string::npos)
        return {};
    // 8 is the length of "device: ". For "device: /dev/pts/3" at the start of the output the line
    // break is at 18, so 18 - 0 - 8 = 10 characters are taken.
    return output.substr(at + 8, output.find('\n', at) - at - 8);
}

TEST(RadiosimProgram, LinksThePortServesItAndRemovesTheLinkOnSigterm)
{
    Program program({"--port", "5", "--id", "18", "--still"});
    const std::string output = program.ReadUntil("ready");
    ASSERT_NE(output.find("port: 5"), std::string::npos) << output;
    const std::string path = platform::SerialPort::PortLinkPath(5);
    EXPECT_EQ(fs::read_symlink(path), DeviceOf(output));
    {
        TestLine line("\\\\.\\COM5");
        EXPECT_EQ(line.Ask("ID;"), "ID018;");
        // Reporting must be on before the typed commands, since their effect is read from the line
        // as unasked reports.
        EXPECT_EQ(line.Ask("AI2;"), "AI2;");
        program.Type("mode 3");
        EXPECT_EQ(line.ReadAnswer(), "MD3;");
        program.Type("fa 7074000");
        EXPECT_EQ(line.ReadAnswer(), "FA00007074000;");
        program.Type("query IF;");
        EXPECT_NE(program.ReadUntil("IF00007074000").find("IF00007074000"), std::string::npos);
        program.Type("recv 2");
        EXPECT_NE(program.ReadUntil(" AI2;").find(" AI2;"), std::string::npos);
    }
    const int status = program.Stop(SIGTERM);
    // A program killed by the signal's default action would fail WIFEXITED, so this asks for an
    // orderly exit after SIGTERM.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
}

TEST(RadiosimProgram, QuitsOnCommandAndRemovesTheLink)
{
    Program program({"--port", "6"});
    program.ReadUntil("ready");
    program.Type("quit");
    const int status = program.Stop(0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(platform::SerialPort::PortLinkPath(6))));
}

// The operator makes the radio one built for another market: its type answer
// and power limits change, and a type that no market has is refused.
TEST(RadiosimProgram, MarketCommandChangesTheTypeAnswerAndThePower)
{
    Program program({"--still"});
    // No port is given, so the line is opened on the device the program printed.
    TestLine line(DeviceOf(program.ReadUntil("ready")));
    EXPECT_EQ(line.Ask("AI2;"), "AI2;");
    program.Type("market 11");
    EXPECT_EQ(line.ReadAnswer(), "TY202;");
    // The start power of 100 W is above this market's limit and comes back as 10 W, reported after
    // the type.
    EXPECT_EQ(line.ReadAnswer(), "PC010;");
    EXPECT_EQ(line.Ask("TY;"), "TY202;");
    program.Type("market 12");
    EXPECT_NE(program.ReadUntil("refused").find("refused"), std::string::npos);
    EXPECT_EQ(line.Ask("TY;"), "TY202;");
}

TEST(RadiosimProgram, HelpListsOptionsAndOperatorCommands)
{
    Program program({"--help"});
    // The program is not stopped here; the destructor kills it if needed and reaps it.
    const std::string output = program.ReadUntil("quit");
    for (const char* word :
        {"--id", "--port", "--baud", "--still", "--log", "power on|off", "market N", "tnc TEXT"})
        EXPECT_NE(output.find(word), std::string::npos) << word;
}

} // namespace
