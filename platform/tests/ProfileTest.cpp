#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace platform;

namespace {

QString ProfilePath()
{
    return ConfigFolder() + "/VORNATH/ORVANE-5.ini";
}

QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(PROFILE_FIXTURES "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets a path's permission bits for the guard's lifetime.
class ModeFor {
public:
    ModeFor(const QString& path, mode_t mode) : path_(QFile::encodeName(path))
    {
        struct stat info {};
        EXPECT_EQ(::stat(path_.constData(), &info), 0) << path_.constData();
        old_ = info.st_mode & 07777;
        EXPECT_EQ(::chmod(path_.constData(), mode), 0) << path_.constData();
    }
    ~ModeFor() { ::chmod(path_.constData(), old_); }
    ModeFor(const ModeFor&) = delete;
    ModeFor& operator=(const ModeFor&) = delete;

private:
    QByteArray path_;
    mode_t old_ = 0;
};

// The calling thread checks file permissions as another user than root for
// the guard's lifetime, so that a mode without read access holds for it as
// it does for any user (root's override does not apply to other users). A
// thread of another user is left as it is: its own mode-000 file is closed
// to it already.
class AsAnotherUserThanRoot {
public:
    AsAnotherUserThanRoot()
    {
        if (::geteuid() != 0)
            return;
        ::setfsuid(kNobody);
        changed_ = true;
        EXPECT_EQ(::setfsuid(static_cast<uid_t>(-1)), kNobody);
    }
    ~AsAnotherUserThanRoot()
    {
        if (changed_)
            ::setfsuid(0);
    }
    AsAnotherUserThanRoot(const AsAnotherUserThanRoot&) = delete;
    AsAnotherUserThanRoot& operator=(const AsAnotherUserThanRoot&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool changed_ = false;
};

} // namespace

TEST(ProfileTest, ValuesRoundTripThroughTheIniFile)
{
    EXPECT_EQ(GetProfileInt("Setting", "PortNo", 1), 1);
    EXPECT_EQ(GetProfileString("WindowPos", "Main", ""), "");

    EXPECT_TRUE(WriteProfileInt("Setting", "Baud", 4800));
    EXPECT_TRUE(WriteProfileString("Setting", "TransFreqMain", "00000000000"));
    EXPECT_TRUE(WriteProfileString("KeyMem", "Mem1", "CQ CQ de, test ; \"quoted\" = x"));
    EXPECT_TRUE(WriteProfileString("File Path", "Keying Log File Path", "/home/op/logs"));

    EXPECT_EQ(GetProfileInt("Setting", "Baud", 9600), 4800);
    EXPECT_EQ(GetProfileString("Setting", "TransFreqMain"), "00000000000");
    EXPECT_EQ(GetProfileString("KeyMem", "Mem1"), "CQ CQ de, test ; \"quoted\" = x");
    EXPECT_EQ(GetProfileString("File Path", "Keying Log File Path"), "/home/op/logs");

    EXPECT_TRUE(QFile::exists(ProfilePath()));
}

TEST(ProfileTest, TextThatIsNoNumberGivesTheDefault)
{
    WriteProfileString("Setting", "DialWait", "fast");
    EXPECT_EQ(GetProfileInt("Setting", "DialWait", 5), 5);
    WriteProfileString("Setting", "DialWait", " 7 ");
    EXPECT_EQ(GetProfileInt("Setting", "DialWait", 5), 7);
}

TEST(ProfileTest, MalformedFileGivesDefaults)
{
    static const char garbage[] = "\x00\xff[Setting\nPortNo=\x01\x02\n[[[\n=\n===\nBaud\n";
    WriteFile(ProfilePath(), QByteArray(garbage, sizeof garbage - 1));
    EXPECT_EQ(GetProfileInt("Setting", "PortNo", 1), 1);
    EXPECT_EQ(GetProfileInt("Setting", "Baud", 9600), 9600);
    EXPECT_EQ(GetProfileString("WindowPos", "Main", "none"), "none");
}

TEST(ProfileTest, ReadsTheValuesQSettingsWrote)
{
    WriteFile(ProfilePath(), Fixture("written-by-qsettings.ini"));
    const struct {
        const char* section;
        const char* entry;
        QString value;
    } cases[] = {
        {"Setting", "PortNo", "3"},
        {"Setting", "TransFreqMain", "00000000000"},
        {"WindowPos", "Main", "0010000200"},
        {"KeyMem", "Mem1", "CQ CQ de, test ; \"quoted\" = x"},
        {"KeyMem", "Mem2", " leading and trailing "},
        {"KeyMem", "Mem3", "@home"},
        {"KeyMem", "Mem4", QString::fromUtf8("tab\there, line\nend, back\\slash, \xc3\xbc\xe2\x82\xac")},
        {"KeyMem", "Mem5", QString("\x01" "A")},
        {"KeyMem", "Mem6", ""},
        {"File Path", "Keying Log File Path", "/home/op/logs"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetProfileString(c.section, c.entry, "absent"), c.value) << c.section << "/" << c.entry;
}

// A damaged line costs only its own entry, and a write changes only the
// bytes of the entry written (or adds its line) however damaged the rest is.
TEST(ProfileTest, AWriteChangesOnlyItsEntryInADamagedFile)
{
    const struct {
        const char* fixture;
        const char* section;
        const char* entry;
        const char* value;
        QByteArray before; // the fixture's bytes that change
        QByteArray after;
    } cases[] = {
        {"damaged.ini", "WindowPos", "Main", "0010000200", "Main=0000000000\n", "Main=0010000200\n"},
        {"damaged.ini", "Setting", "DialWait", "7", "Baud=4800\n", "Baud=4800\nDialWait=7\n"},
        {"damaged.ini", "KeyMem", "Mem1", "73 de DL1ABC", "Mem1=\"CQ CQ de DL1ABC\n", "Mem1=73 de DL1ABC\n"},
        {"damaged.ini", "Memory Group", "Last", "5", "/home/op/logs\n",
            "/home/op/logs\n\n[Memory%20Group]\nLast=5\n"},
        {"crlf-unterminated.ini", "Setting", "Baud", " 9600", "Baud=4800", "Baud=\" 9600\""},
        {"crlf-unterminated.ini", "Setting", "DialWait", "7", "Baud=4800", "Baud=4800\r\nDialWait=7\r\n"},
        {"crlf-unterminated.ini", "WindowPos", "Main", "0010000200", "Baud=4800",
            "Baud=4800\r\n\r\n[WindowPos]\r\nMain=0010000200\r\n"},
        {"written-by-qsettings.ini", "KeyMem", "Mem3", "@@", "Mem3=@@home\n", "Mem3=@@@\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.section + "/" + c.entry);
        const QByteArray fixture = Fixture(c.fixture);
        ASSERT_EQ(fixture.count(c.before), 1);
        WriteFile(ProfilePath(), fixture);
        EXPECT_TRUE(WriteProfileString(c.section, c.entry, c.value));
        EXPECT_EQ(ReadFile(ProfilePath()), QByteArray(fixture).replace(c.before, c.after));
        EXPECT_EQ(GetProfileString(c.section, c.entry), c.value);
    }
}

TEST(ProfileTest, ADamagedLineLeavesTheLaterSectionsReadable)
{
    WriteFile(ProfilePath(), Fixture("damaged.ini"));
    EXPECT_EQ(GetProfileString("KeyMem", "Mem1"), "CQ CQ de DL1ABC");
    EXPECT_EQ(GetProfileString("KeyMem", "Mem2"), "73");
    EXPECT_EQ(GetProfileString("WindowPos", "Main"), "0000000000");
    EXPECT_EQ(GetProfileString("File Path", "Keying Log File Path"), "/home/op/logs");
    EXPECT_EQ(GetProfileInt("Setting", "Baud", 9600), 4800);
}

// The file is replaced whole by a rename: the folder keeps no temporary file,
// the file keeps its permissions, and a linked profile stays a link.
TEST(ProfileTest, AWriteReplacesTheFileAndKeepsItsModeAndLink)
{
    const QString real = ConfigFolder() + "/elsewhere/profile.ini";
    WriteFile(real, Fixture("damaged.ini"));
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0600), 0);
    QDir().mkpath(ConfigFolder() + "/VORNATH");
    QFile::remove(ProfilePath());
    ASSERT_TRUE(QFile::link(real, ProfilePath()));

    EXPECT_TRUE(WriteProfileString("WindowPos", "Main", "0010000200"));

    EXPECT_TRUE(QFileInfo(ProfilePath()).isSymLink());
    EXPECT_EQ(GetProfileString("WindowPos", "Main"), "0010000200");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(QDir(ConfigFolder() + "/elsewhere").entryList(QDir::Files | QDir::Hidden),
        QStringList{"profile.ini"});
    EXPECT_EQ(QDir(ConfigFolder() + "/VORNATH").entryList(QDir::Files | QDir::Hidden | QDir::System),
        QStringList{"ORVANE-5.ini"});
}

// A profile that is there but cannot be opened (its own mode, or its
// folder's) reads as defaults and is never replaced: a write is refused and
// the file keeps every byte and its mode.
TEST(ProfileTest, AnUnreadableProfileIsNeverReplaced)
{
    const QString folder = ConfigFolder() + "/VORNATH";
    WriteFile(ProfilePath(), Fixture("written-by-qsettings.ini"));
    const QByteArray before = ReadFile(ProfilePath());
    ASSERT_FALSE(before.isEmpty());
    const auto modeOf = [](const QString& path) {
        struct stat info {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        return info.st_mode & 07777;
    };
    const mode_t modeBefore = modeOf(ProfilePath());
    // The way down to the profile is open to every user, and its folder
    // takes new files from anyone: only the mode named below closes it.
    const QString root = QFileInfo(ConfigFolder()).absolutePath();
    const ModeFor rootOpen(root, 0711);
    const ModeFor configOpen(ConfigFolder(), 0711);
    const ModeFor folderWritable(folder, 0777);
    const struct {
        const char* name;
        QString path;
        mode_t mode;
    } cases[] = {
        {"profile without read access", ProfilePath(), 0},
        {"folder that cannot be searched", folder, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const ModeFor closed(c.path, c.mode);
            const AsAnotherUserThanRoot other;
            EXPECT_FALSE(ProfileReadable());
            EXPECT_EQ(GetProfileInt("Setting", "PortNo", 1), 1);
            EXPECT_EQ(GetProfileString("KeyMem", "Mem1", "absent"), "absent");
            EXPECT_FALSE(WriteProfileString("WindowPos", "Main", "0010000200"));
            EXPECT_FALSE(WriteProfileInt("Setting", "PortNo", 1));
        }
        EXPECT_EQ(ReadFile(ProfilePath()), before);
        EXPECT_EQ(modeOf(ProfilePath()), modeBefore);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
            QStringList{"ORVANE-5.ini"});
    }
    EXPECT_TRUE(ProfileReadable());
    EXPECT_EQ(GetProfileInt("Setting", "PortNo", 1), 3);
}

// A profile that is no regular file (a FIFO without a writer, a folder, a
// device) reads as defaults at once and is never replaced: a write is
// refused and the thing at the profile's place keeps its inode and kind.
TEST(ProfileTest, AProfileThatIsNoRegularFileGivesDefaultsAndIsNeverReplaced)
{
    const QByteArray path = QFile::encodeName(ProfilePath());
    const auto makeNullDevice = [&] {
        // A node of its own for the null device; where nodes cannot be made,
        // a link to it (whose target a user other than root cannot replace).
        return ::mknod(path.constData(), S_IFCHR | 0644, ::makedev(1, 3)) == 0
            || ::symlink("/dev/null", path.constData()) == 0;
    };
    const struct {
        const char* name;
        std::function<bool()> make;
    } cases[] = {
        {"FIFO", [&] { return ::mkfifo(path.constData(), 0644) == 0; }},
        {"folder", [&] { return QDir().mkdir(ProfilePath()); }},
        {"device", makeNullDevice},
    };
    const QString folder = ConfigFolder() + "/VORNATH";
    ASSERT_TRUE(QDir().mkpath(folder));
    // A profile an earlier test of this process wrote is no part of the case.
    QFile::remove(ProfilePath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make());
        struct stat before {};
        ASSERT_EQ(::lstat(path.constData(), &before), 0);

        auto reads = std::async(std::launch::async, [name = c.name] {
            SCOPED_TRACE(name);
            EXPECT_EQ(GetProfileInt("Setting", "PortNo", 1), 1);
            EXPECT_EQ(GetProfileString("KeyMem", "Mem1", "absent"), "absent");
            EXPECT_FALSE(WriteProfileString("WindowPos", "Main", "0010000200"));
            EXPECT_FALSE(WriteProfileInt("Setting", "PortNo", 1));
        });
        if (reads.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "reading the profile blocks";
            // A writer lets a read blocked on the FIFO return.
            const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            reads.wait();
            ::close(writer);
        }

        struct stat after {};
        ASSERT_EQ(::lstat(path.constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_rdev, before.st_rdev);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"ORVANE-5.ini"});
        ASSERT_EQ(std::remove(path.constData()), 0);
    }
}
