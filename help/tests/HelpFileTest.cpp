// The built help file and the help window: every context id the program
// opens help at has its topic, F1 shows that topic in the one help window,
// and a missing file is named with its full path.
#include "platform/Application.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>

namespace {

const QString kHelpFile = "ORVANE5.qch";

struct Topic {
    int contextId;
    const char* title;
};

// Every context id the front panel and the side windows open help at, with
// the title of the page the help file holds for it.
const Topic kTopics[] = {
    {1006, "Front panel: not connected"},
    {4002, "Front panel: dial mode"},
    {30002, "Front panel: voice entry"},
    {33002, "Front panel: satellite mode"},
    {10003, "Front panel: memory scroll"},
    {39003, "Auto Mode Freq."},
    {39004, "Audio Editor - Design"},
    {39005, "Audio Editor - Samples"},
    {39006, "RX Filter"},
    {39007, "Keying"},
    {39008, "Set Key Memory"},
    {39009, "AGC Time Constant"},
    {39010, "Memory"},
    {39011, "Memory Group Use"},
    {39012, "MULTI"},
    {39013, "Setup"},
    {39014, "Scan Group Set"},
    {39015, "Satellite Memory Name"},
    {39016, "MENU"},
    {39018, "Terminal"},
    {39019, "Visual Scan"},
};
const QString kContentsTitle = "ORVANE-5 Help";

QWidget* HelpWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "helpWindow")
            return window;
    }
    return nullptr;
}

int HelpWindowCount()
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += window->objectName() == "helpWindow" ? 1 : 0;
    return count;
}

QString ShownTitle()
{
    QWidget* window = HelpWindow();
    auto* page = window ? window->findChild<QTextBrowser*>("helpPage") : nullptr;
    return page ? page->documentTitle() : QString();
}

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetHelpFilePath(kHelpFile); }
    void TearDown() override { platform::CloseHelp(); }
};

} // namespace

TEST_F(HelpTest, EveryContextIdHasItsTopicInTheBuiltFile)
{
    QTemporaryDir collectionDir;
    QHelpEngineCore engine(collectionDir.filePath("test.qhc"));
    engine.setReadOnly(false);
    ASSERT_TRUE(engine.setupData());
    ASSERT_TRUE(engine.registerDocumentation(platform::HelpFileFullPath())) << engine.error().toStdString();
    for (const Topic& topic : kTopics) {
        const QList<QHelpLink> links = engine.documentsForIdentifier(QString::number(topic.contextId));
        ASSERT_EQ(links.size(), 1) << topic.contextId;
        EXPECT_FALSE(engine.fileData(links.first().url).isEmpty()) << topic.contextId;
    }
}

TEST_F(HelpTest, F1ShowsTheTopicOfEachContextId)
{
    for (const Topic& topic : kTopics) {
        EXPECT_TRUE(platform::ShowHelp(nullptr, topic.contextId));
        EXPECT_EQ(ShownTitle(), topic.title) << topic.contextId;
    }
}

TEST_F(HelpTest, UnknownContextIdAndIndexShowTheContents)
{
    for (int contextId : {0, 39002, 39017, -1}) {
        platform::ShowHelp(nullptr, contextId);
        EXPECT_EQ(ShownTitle(), kContentsTitle) << contextId;
    }
    platform::ShowHelp(nullptr, 39012);
    EXPECT_TRUE(platform::ShowHelpContents(nullptr));
    EXPECT_EQ(ShownTitle(), kContentsTitle);
}

TEST_F(HelpTest, OneHelpWindowServesEveryRequestUntilClosed)
{
    platform::ShowHelp(nullptr, 1006);
    QWidget* first = HelpWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    first->close(); // the user closes it: it is shown again on the next F1
    platform::ShowHelp(nullptr, 39019);
    platform::ShowHelpContents(nullptr);
    EXPECT_EQ(HelpWindow(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(HelpWindowCount(), 1);
    platform::CloseHelp();
    EXPECT_EQ(HelpWindowCount(), 0);
    platform::CloseHelp(); // nothing left to close
}

TEST_F(HelpTest, ContentsBesideThePageMarkTheShownTopic)
{
    platform::ShowHelp(nullptr, 39019);
    auto* contents = HelpWindow()->findChild<QTreeView*>("helpContents");
    ASSERT_NE(contents, nullptr);
    // The contents are read in the background; the shown topic is marked once they are there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return contents->currentIndex().data().toString() == "Visual Scan"; }, 30000));
    platform::ShowHelp(nullptr, 1006);
    EXPECT_EQ(contents->currentIndex().data().toString(), "Not connected");
}

TEST_F(HelpTest, MissingFileIsNamedWithItsFullPathInTheProgramFolder)
{
    platform::ShowHelp(nullptr, 1006);
    QWidget* before = HelpWindow();
    platform::SetHelpFilePath("ORVANE5-missing.qch");
    std::vector<platform::MessageBoxRequest> shown;
    platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
        shown.push_back(r);
        return IDOK;
    });
    EXPECT_FALSE(platform::ShowHelp(nullptr, 39012));
    EXPECT_FALSE(platform::ShowHelpContents(nullptr));
    platform::SetMessageBoxAnswerer({});
    ASSERT_EQ(shown.size(), 2u);
    const QString expected = "File does not exist.\n" + QCoreApplication::applicationDirPath() + "/ORVANE5-missing.qch";
    for (const platform::MessageBoxRequest& r : shown) {
        EXPECT_EQ(r.text, expected);
        EXPECT_EQ(r.flags & 0xF, platform::MB_OK);
    }
    EXPECT_EQ(ShownTitle(), "Front panel: not connected"); // the open window is left as it was
    EXPECT_EQ(HelpWindow(), before);
}
