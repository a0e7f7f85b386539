// The MULTI settings window against the simulated transceiver: the bytes
// each pick writes, the power list by market type, band and mode, the
// answers handed to it (also while hidden), the identity and noise
// reduction rules, and the queries of its first read and of F5.
#include "link/Cadrel.h"
#include "multiwin/Kavrel.h"
#include "multiwin/MultiIds.h"
#include "tools/radiosim/Simulator.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using Commands = std::vector<std::string>;

Commands PowerQueries(const Commands& commands)
{
    Commands kept;
    std::copy_if(commands.begin(), commands.end(), std::back_inserter(kept),
        [](const std::string& command) { return command == "PC;"; });
    return kept;
}

const Commands kReadAll = {"AL;", "CG;", "CN;", "ID;", "KS;", "MD;", "MG;", "ML;", "NL;", "OF;", "PC;", "PL;",
    "QC;", "NR;", "SD;", "TN;", "VD;", "VG;"};

class MultiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim = std::make_unique<radiosim::Simulator>();
        ASSERT_EQ(link.Conn("QM-3800", sim->SlavePath().c_str(), 9600, "n", 8, 1, 1), 1);
        ASSERT_TRUE(sim->Operate("EX0230000"
                                 "0;"));
        KavrelFreqChg(0);
    }
    void TearDown() override
    {
        KavrelDestroy();
        link.Close();
        sim.reset();
    }

    // The transceiver reports its market type (the TY answer) unasked; the
    // answer has been stored when the link gives its bits back.
    void SetMarket(const std::string& answer, UINT market)
    {
        sim->Inject(answer);
        const unsigned byte = static_cast<unsigned>(std::stoi(answer.substr(2, 2), nullptr, 16));
        const UINT lastDigit = static_cast<UINT>(answer[4] - '0');
        ASSERT_TRUE(QTest::qWaitFor([&] {
            UINT bits[9] = {};
            link.RcvDataTY(
                &bits[0], &bits[1], &bits[2], &bits[3], &bits[4], &bits[5], &bits[6], &bits[7], &bits[8]);
            unsigned stored = 0;
            for (unsigned bit = 0; bit < 8; ++bit)
                stored |= bits[bit] << bit;
            return stored == byte && bits[8] == lastDigit;
        }));
        ASSERT_EQ(link.GetType(), market);
    }
    // Opens the window; its first read is written when this returns.
    void Open(int mode)
    {
        KavrelView(nullptr, mode);
        Written();
    }
    // The commands written since the last call: a marker query the test
    // sends itself arrives after everything the window wrote before it.
    Commands Written()
    {
        link.ConnFA("R", nullptr);
        ++markers;
        const auto isMarker = [](const std::string& command) { return command == "FA;"; };
        Commands all;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            all = sim->ReceivedCommands();
            return std::count_if(all.begin(), all.end(), isMarker) == markers;
        }));
        all.pop_back();
        const auto previous = std::find_if(all.rbegin(), all.rend(), isMarker);
        return Commands(previous.base(), all.end());
    }
    static QWidget* Window()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowTitle() == "MULTI")
                return widget;
        return nullptr;
    }
    static QComboBox* List(int id) { return Window()->findChild<QComboBox*>(QString::number(id)); }
    static std::vector<std::string> Entries(int id)
    {
        std::vector<std::string> entries;
        for (int i = 0; i < List(id)->count(); ++i)
            entries.push_back(List(id)->itemText(i).trimmed().toStdString());
        return entries;
    }
    static void Pick(int id, int index)
    {
        List(id)->setCurrentIndex(index);
        emit List(id)->activated(index);
    }

    std::unique_ptr<radiosim::Simulator> sim;
    CCadrel link;
    int markers = 0;
};

TEST_F(MultiTest, FirstReadAsksMenu23ThenEveryValueAndF5AsksAgain)
{
    KavrelView(nullptr, 2);
    Commands first = Written();
    const auto menu = std::find(first.begin(), first.end(), "EX0230000;");
    ASSERT_NE(menu, first.end());
    const Commands afterMenu(menu + 1, first.end());
    // The power list's own query comes when it is filled, before the read.
    Commands expected = {"PC;"};
    expected.insert(expected.end(), kReadAll.begin(), kReadAll.end());
    EXPECT_EQ(afterMenu, expected);

    Written();
    QTest::keyClick(Window(), Qt::Key_F5);
    EXPECT_EQ(Written(), kReadAll);
}

TEST_F(MultiTest, EachPickWritesItsCommand)
{
    Open(2);
    KavrelMsgPL(40, 60);
    KavrelMsgNR(2);
    struct Case {
        int list;
        int index;
        Commands written; // the set, and the link's read-back where it makes one
    };
    const Case cases[] = {
        {IDC_MLT_VG, 5, {"VG005;", "VG;"}},
        {IDC_MLT_VD, 3, {"VD0450;", "VD;"}},
        {IDC_MLT_PL_IN, 10, {"PL010060;", "PL;"}},
        {IDC_MLT_PL_OUT, 100, {"PL010100;", "PL;"}},
        {IDC_MLT_RL, 4, {"RL04;", "RL;"}},
        {IDC_MLT_AL, 0, {"AL000;", "AL;"}},
        {IDC_MLT_TN, 38, {"TN39;", "TN;"}},
        {IDC_MLT_CN, 0, {"CN01;", "CN;"}},
        {IDC_MLT_NL, 9, {"NL010;", "NL;"}},
        {IDC_MLT_QC, 103, {"QC103;", "QC;"}},
        {IDC_MLT_OF, 1199, {"OF059950000;"}},
        {IDC_MLT_MG, 100, {"MG100;", "MG;"}},
        {IDC_MLT_PC, 0, {"PC100;", "PC;"}},
        {IDC_MLT_KS, 50, {"KS060;", "KS;"}},
        {IDC_MLT_ML, 9, {"ML009;", "ML;"}},
        {IDC_MLT_CG, 33, {"CG033;", "CG;"}},
        {IDC_MLT_SD, 20, {"SD1000;", "SD;"}},
    };
    for (const Case& c : cases) {
        Written();
        Pick(c.list, c.index);
        EXPECT_EQ(Written(), c.written) << c.written.front();
    }
}

TEST_F(MultiTest, ProcessorPickWithoutTheOtherLevelReadsBoth)
{
    Open(2);
    Written();
    Pick(IDC_MLT_PL_IN, 30);
    EXPECT_EQ(Written(), Commands{"PL;"});
}

TEST_F(MultiTest, PowerListFollowsMarketBandAndMode)
{
    struct Case {
        const char* type;
        UINT market;
        int bandCode;
        int mode;
        std::vector<std::string> firstAndLast;
        std::size_t count;
        int pick;
        const char* written;
    };
    const Case cases[] = {
        {"TY002;", 11, 1, 2, {"1", "10"}, 10, 3, "PC004;"},
        {"TY040;", 3, 1, 2, {"5", "100"}, 20, 9, "PC050;"},
        {"TY040;", 3, 14, 5, {"1", "2.5"}, 3, 2, "PC003;"},
        {"TY040;", 3, 13, 5, {"5", "12.5"}, 9, 8, "PC013;"},
        {"TY040;", 3, 11, 5, {"5", "25"}, 5, 4, "PC025;"},
        {"TY0A0;", 7, 2, 2, {"10", "10"}, 1, 0, "PC010;"},
        {"TY001;", 10, 12, 2, {"5", "50"}, 10, 9, "PC050;"}, // no version bits: 50 W on 144 MHz
        {"TY081;", 10, 12, 2, {"5", "100"}, 20, 19, "PC100;"},
        {"TY002;", 11, 13, 5, {"1", "5"}, 5, 0, "PC001;"},
    };
    for (const Case& c : cases) {
        SetMarket(c.type, c.market);
        KavrelFreqChg(c.bandCode); // while closed: remembered for the new window
        Open(c.mode);
        const auto entries = Entries(IDC_MLT_PC);
        ASSERT_EQ(entries.size(), c.count) << c.type << " " << c.bandCode;
        EXPECT_EQ(entries.front(), c.firstAndLast[0]) << c.type << " " << c.bandCode;
        EXPECT_EQ(entries.back(), c.firstAndLast[1]) << c.type << " " << c.bandCode;
        Written();
        Pick(IDC_MLT_PC, c.pick);
        EXPECT_EQ(Written(), (Commands{c.written, "PC;"})) << c.type << " " << c.bandCode;
        KavrelDestroy();
    }
}

TEST_F(MultiTest, PowerListIsRebuiltOnlyWhenItsRangeChanges)
{
    SetMarket("TY040;", 3);
    KavrelFreqChg(12);
    Open(2);
    KavrelMsgPC(50);
    EXPECT_EQ(List(IDC_MLT_PC)->currentIndex(), 9);

    Written();
    KavrelFreqChg(15); // the same band class
    KavrelMsgMD(3); // a mode with the same range
    EXPECT_EQ(PowerQueries(Written()), Commands{});

    // A menu value far past the int range is no 1 (cut to int it would read 1).
    KavrelMsgEX(23, 0, 0, 0, "4294967297");
    EXPECT_EQ(Entries(IDC_MLT_PC).size(), 20u);
    KavrelMsgEX(23, 0, 0, 0, "1"); // fine steps
    EXPECT_EQ(Entries(IDC_MLT_PC).size(), 96u);
    KavrelMsgMD(5); // AM on 144 MHz
    EXPECT_EQ(Entries(IDC_MLT_PC).back(), "25");
    KavrelFreqChg(13);
    EXPECT_EQ(Entries(IDC_MLT_PC).back(), "12.5");
    EXPECT_EQ(PowerQueries(Written()), (Commands{"PC;", "PC;", "PC;"}));
}

TEST_F(MultiTest, AnswersSelectEntriesAlsoWhileHidden)
{
    Open(2);
    QTest::mouseClick(Window()->findChild<QWidget*>("24007"), Qt::LeftButton);
    QWidget* hidden = Window();
    ASSERT_FALSE(hidden->isVisible());
    struct Case {
        void (*forward)(int);
        int value;
        int list;
        int index;
    };
    const Case cases[] = {
        {KavrelMsgVG, 7, IDC_MLT_VG, 7},
        {KavrelMsgVD, 1500, IDC_MLT_VD, 10},
        {KavrelMsgVD, 3150, IDC_MLT_VD, -1}, // outside the list
        {KavrelMsgTN, 39, IDC_MLT_TN, 38},
        {KavrelMsgCN, 0, IDC_MLT_CN, -1},
        {KavrelMsgNL, 1, IDC_MLT_NL, 0},
        {KavrelMsgOF, 600000, IDC_MLT_OF, 12},
        {KavrelMsgKS, 20, IDC_MLT_KS, 10},
        {KavrelMsgSD, 75, IDC_MLT_SD, 1},
        {KavrelMsgQC, 104, IDC_MLT_QC, -1},
        {KavrelMsgAL, 4, IDC_MLT_AL, 4},
        {KavrelMsgML, 0, IDC_MLT_ML, 0},
        {KavrelMsgCG, 100, IDC_MLT_CG, 100},
        {KavrelMsgMG, 50, IDC_MLT_MG, 50},
        {KavrelMsgPC, 100, IDC_MLT_PC, 0},
        // values no radio reports, at the ends of what the link reads
        {KavrelMsgKS, -2147483647, IDC_MLT_KS, -1},
        {KavrelMsgKS, 2147483647, IDC_MLT_KS, -1},
        {KavrelMsgPC, -2147483647, IDC_MLT_PC, -1},
        {KavrelMsgTN, -2147483647, IDC_MLT_TN, -1},
        {KavrelMsgVD, 2147483647, IDC_MLT_VD, -1},
    };
    for (const Case& c : cases) {
        c.forward(c.value);
        EXPECT_EQ(List(c.list)->currentIndex(), c.index) << c.list << " " << c.value;
    }
    EXPECT_EQ(List(IDC_MLT_OF)->currentText().toStdString(), "   600.000");
    EXPECT_EQ(List(IDC_MLT_QC)->itemText(0).toStdString(), "    023");
    KavrelView(nullptr, 5);
    EXPECT_EQ(Window(), hidden);
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_EQ(List(IDC_MLT_VG)->currentIndex(), 7);
}

TEST_F(MultiTest, IdentityEnablesNineLists)
{
    Open(2);
    // Values a radio connected before showed.
    for (QComboBox* list : Window()->findChildren<QComboBox*>())
        list->setCurrentIndex(0);
    KavrelMsgID(18);
    std::vector<int> disabled;
    for (QComboBox* list : Window()->findChildren<QComboBox*>()) {
        // A greyed list shows no value; the others keep theirs.
        EXPECT_EQ(list->currentIndex(), list->isEnabled() ? 0 : -1) << list->objectName().toStdString();
        if (!list->isEnabled())
            disabled.push_back(list->objectName().toInt());
    }
    std::sort(disabled.begin(), disabled.end());
    EXPECT_EQ(disabled,
        (std::vector<int>{IDC_MLT_PL_OUT, IDC_MLT_PL_IN, IDC_MLT_RL, IDC_MLT_AL, IDC_MLT_NL, IDC_MLT_QC,
            IDC_MLT_OF, IDC_MLT_ML, IDC_MLT_CG}));
    KavrelMsgID(19);
    for (QComboBox* list : Window()->findChildren<QComboBox*>())
        EXPECT_TRUE(list->isEnabled());
}

TEST_F(MultiTest, NoiseReductionModeShapesItsLevelList)
{
    Open(2);
    auto* unit = Window()->findChild<QLabel*>(QString::number(IDC_MLT_RL_UNIT));
    Written();
    KavrelMsgNR(0);
    EXPECT_EQ(Entries(IDC_MLT_RL), std::vector<std::string>{"N.R. OFF"});
    EXPECT_EQ(List(IDC_MLT_RL)->currentIndex(), 0);
    KavrelMsgNR(1);
    EXPECT_EQ(Entries(IDC_MLT_RL).front(), "AUTO");
    EXPECT_EQ(Entries(IDC_MLT_RL).back(), "9");
    EXPECT_EQ(unit->text(), "");
    KavrelMsgNR(2); // AUTO was selected: the first entry, 2 ms
    EXPECT_EQ(List(IDC_MLT_RL)->currentText().trimmed(), "2");
    EXPECT_EQ(Entries(IDC_MLT_RL).back(), "20");
    EXPECT_EQ(unit->text(), "ms");
    KavrelMsgRL(9);
    EXPECT_EQ(List(IDC_MLT_RL)->currentText().trimmed(), "20");
    KavrelMsgNR(7); // unknown: the list stays, the level is read
    EXPECT_EQ(Entries(IDC_MLT_RL).size(), 10u);
    EXPECT_EQ(Written(), (Commands{"RL;", "RL;", "RL;", "RL;"}));
}

} // namespace
