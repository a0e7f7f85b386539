#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace platform;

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

    EXPECT_TRUE(QFile::exists(ConfigFolder() + "/VORNATH/ORVANE-5.ini"));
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
    QDir().mkpath(ConfigFolder() + "/VORNATH");
    QFile file(ConfigFolder() + "/VORNATH/ORVANE-5.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    static const char garbage[] = "\x00\xff[Setting\nPortNo=\x01\x02\n[[[\n=\n===\nBaud\n";
    file.write(garbage, sizeof garbage - 1);
    file.close();
    EXPECT_EQ(GetProfileInt("Setting", "PortNo", 1), 1);
    EXPECT_EQ(GetProfileInt("Setting", "Baud", 9600), 9600);
    EXPECT_EQ(GetProfileString("WindowPos", "Main", "none"), "none");
}
