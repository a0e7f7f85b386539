// The parser, the answer store, the notifications and the getters, fed
// directly with received text.
#include "LinkTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>

using link_test::Message;
using link_test::Probe;
using link_test::Recorder;

namespace {

// A getter's result and its outputs as texts, numbers in decimal.
struct Got {
    int result;
    std::vector<std::string> values;
    bool operator==(const Got&) const = default;
};

void PrintTo(const Got& got, std::ostream* out)
{
    *out << got.result << " {";
    for (const auto& v : got.values)
        *out << " \"" << v << "\"";
    *out << " }";
}

std::string Text(const BYTE* text)
{
    return reinterpret_cast<const char*>(text);
}

// The cast to int shows negative results as such: an output of 4294967280 is listed as "-16".
std::vector<std::string> Numbers(std::initializer_list<UINT> values)
{
    std::vector<std::string> out;
    for (UINT v : values)
        out.push_back(std::to_string(static_cast<int>(v)));
    return out;
}

// One link serves the whole file. The model and the answers are in cadrel::State(), not bound to
// this object, so tests start with Probe::Reset instead of building a new link.
CCadrel link;

Got AG(UINT receiver)
{
    // No case expects 99, so an expected "0" proves that the getter wrote a zero even when it
    // returned 0.
    UINT v = 99;
    const int r = link.RcvDataAG(receiver, &v);
    return {r, Numbers({v})};
}

Got SM(UINT index)
{
    UINT v = 99;
    const int r = link.RcvDataSM(index, &v);
    return {r, Numbers({v})};
}

Got FA()
{
    // The starting text tells "emptied" from "left alone": with nothing stored, FA must give an
    // empty text, while FB must leave "untouched" in place.
    BYTE f[20] = "untouched";
    const int r = link.RcvDataFA(f);
    return {r, {Text(f)}};
}

Got FB()
{
    BYTE f[20] = "untouched";
    const int r = link.RcvDataFB(f);
    return {r, {Text(f)}};
}

Got IF()
{
    BYTE f[20] = {};
    // The numbers start uninitialised and are all read afterwards, so the getter has to write all
    // fourteen even when it returns 0. The case of the wrong length relies on this and expects
    // zeros.
    UINT v[14];
    const int r = link.RcvDataIF(f, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9],
        &v[10], &v[11], &v[12], &v[13]);
    Got got{r, {Text(f)}};
    for (UINT x : v)
        got.values.push_back(std::to_string(static_cast<int>(x)));
    return got;
}

Got OI()
{
    BYTE f[20] = {};
    UINT v[14];
    const int r = link.RcvDataOI(f, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9],
        &v[10], &v[11], &v[12], &v[13]);
    // Just the frequency, the first two numbers and the last one are compared. The second is the
    // signed offset, hence its cast to int.
    return {
        r, {Text(f), std::to_string(v[0]), std::to_string(static_cast<int>(v[1])), std::to_string(v[13])}};
}

// Both texts come first in the result, then the thirteen numbers in the getter's order. For
// "MR1215..." on model 3 the 1 is the part asked for, so the numbers start with 2 (bank) and 15
// (channel).
Got MR(UINT part)
{
    BYTE f[20] = {};
    BYTE name[20] = {};
    UINT v[13];
    const int r = link.RcvDataMR(part, &v[0], &v[1], f, &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
        &v[9], &v[10], &v[11], &v[12], name);
    Got got{r, {Text(f), Text(name)}};
    for (UINT x : v)
        got.values.push_back(std::to_string(x));
    return got;
}

Got EX()
{
    // On model 1 the menu answer carries no text, and "untouched" shows that the getter then
    // leaves the buffer alone.
    BYTE value[20] = "untouched";
    UINT a, b, c, d;
    const int r = link.RcvDataEX(&a, &b, &c, &d, value);
    Got got{r, Numbers({a, b, c, d})};
    got.values.push_back(Text(value));
    return got;
}

Got TY()
{
    UINT v[9];
    const int r = link.RcvDataTY(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]);
    return {r, Numbers({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]})};
}

// Calls a getter whose outputs are all numbers, whatever their count. The count comes from the
// getter's own signature: for RcvDataRA, with two outputs, v has two slots and the index sequence
// expands the call to &v[0], &v[1]. The slots start at 0, so unlike AG and SM this helper cannot
// tell a written zero from an output left alone.
template <typename... Outs> Got Plain(int (CCadrel::*getter)(Outs...))
{
    UINT v[sizeof...(Outs)] = {};
    const int r = [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return (link.*getter)(&v[I]...);
    }
    (std::index_sequence_for<Outs...>{});
    Got got{r, {}};
    for (UINT x : v)
        got.values.push_back(std::to_string(static_cast<int>(x)));
    return got;
}

Got IS()
{
    // Room for one sign character and the terminating zero.
    BYTE sign[2] = {};
    UINT shift;
    const int r = link.RcvDataIS(sign, &shift);
    return {r, {Text(sign), std::to_string(shift)}};
}

Got PK()
{
    // The buffers start uninitialised and are read as texts, so the getter must end each with a
    // zero. The spaces that pad a field are kept: the call sign comes back twelve characters long.
    BYTE a[20], b[20], c[40], d[12];
    const int r = link.RcvDataPK(a, b, c, d);
    return {r, {Text(a), Text(b), Text(c), Text(d)}};
}

Got FD()
{
    // Ten bytes hold nine characters and the terminating zero, which is why the long FD answer is
    // expected back as "012345678".
    BYTE text[10] = "x";
    const int r = link.RcvDataFD(text);
    return {r, {Text(text)}};
}

Got AS()
{
    // With nothing stored this getter must empty the text, so "untouched" may not survive in the
    // expected result.
    BYTE f[20] = "untouched";
    UINT g, c, m;
    const int r = link.RcvDataAS(&g, &c, f, &m);
    Got got{r, Numbers({g, c})};
    got.values.push_back(Text(f));
    got.values.push_back(std::to_string(m));
    return got;
}

// One row: the answers are fed on the given model, then get is called and its result compared. The
// name becomes part of the test's name, so it may hold only letters, digits and underscores, and
// must be unique in the suite.
struct DecodeCase {
    const char* name;
    int model;
    std::string answers;
    std::function<Got()> get;
    Got expected;
};

// IF/OI status fields on model 3: frequency, step 10, offset +150, RIT 1, XIT 0,
// bank 2, channel 15, receive, USB, VFO A, no scan, split, no tone, tone 8, shift 1.
const std::string kStatus = "00014195000"
                            "0010"
                            "+00150"
                            "1"
                            "0"
                            "2"
                            "15"
                            "0"
                            "2"
                            "0"
                            "0"
                            "1"
                            "0"
                            "08"
                            "1";

void PrintTo(const DecodeCase& c, std::ostream* out)
{
    *out << c.name;
}

class DecodeTest : public ::testing::TestWithParam<DecodeCase> { };

TEST_P(DecodeTest, StoresTheFieldsOfTheModel)
{
    const DecodeCase& c = GetParam();
    // The model must be set before the text is fed, because it decides how the fields are cut:
    // "AG0120;" on model 3 is receiver 0 with level 120, while "AG120;" on model 1 has no receiver
    // digit and gives the same level.
    Probe::Reset(c.model);
    Probe::Feed(c.answers);
    EXPECT_EQ(c.get(), c.expected);
}

// A single digit is decoded as its character minus "0" without a check: a blank (32 - 48) gives
// -16, and the terminating zero of an answer that is too short gives -48. Longer numbers instead
// stop at the first other character, so "050X" is 50, and stick at 2147483647 when they are too
// large. An answer of the wrong length or with an index out of range is not stored; where a good
// one came before, as with FB, that one remains.
INSTANTIATE_TEST_SUITE_P(Answers, DecodeTest,
    ::testing::Values(DecodeCase{"Frequency", 3, "FA00014195000;", FA, {1, {"00014195000"}}},
        DecodeCase{"FrequencyOfTwelveDigitsIsNotStored", 3, "FA000141950001;", FA, {0, {""}}},
        DecodeCase{"ShortFrequencyKeepsThePrevious", 1, "FB00007000000;FB0001;", FB, {1, {"00007000000"}}},
        DecodeCase{"NoFrequencyLeavesVfoBTextAlone", 3, "", FB, {0, {"untouched"}}},
        DecodeCase{"NoFrequencyEmptiesVfoAText", 1, "", FA, {0, {""}}},
        DecodeCase{"GainOfMainReceiver", 3, "AG0120;", [] { return AG(0); }, {1, {"120"}}},
        DecodeCase{"GainOfSubReceiver", 3, "AG1077;", [] { return AG(1); }, {1, {"77"}}},
        DecodeCase{"GainOfReceiverTwoIsNotStored", 3, "AG2120;", [] { return AG(0); }, {0, {"0"}}},
        DecodeCase{"GainOnModelOneIsReceiverZero", 1, "AG120;", [] { return AG(0); }, {1, {"120"}}},
        DecodeCase{"GetterOfReceiverTwoReadsNothing", 3, "AG0120;", [] { return AG(2); }, {0, {"0"}}},
        DecodeCase{"MeterIndexThree", 3, "SM30015;", [] { return SM(3); }, {1, {"15"}}},
        DecodeCase{"MeterIndexFourIsNotStored", 3, "SM40015;", [] { return SM(0); }, {0, {"0"}}},
        DecodeCase{"GetterOfMeterIndexNine", 3, "SM30015;", [] { return SM(9); }, {0, {"0"}}},
        DecodeCase{"StatusOnModelThree", 3, "IF" + kStatus + ";", IF,
            {1, {"00014195000", "10", "150", "1", "0", "2", "15", "0", "2", "0", "0", "1", "0", "8", "1"}}},
        DecodeCase{"StatusOfWrongLengthOnModelThree", 3, "IF" + kStatus + "0;", IF,
            {0, {"", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}}},
        DecodeCase{"StatusOnModelOneAtAnyLength", 1,
            "IF00007000000"
            "00010"
            "-0100"
            "1"
            "0"
            "2"
            "15"
            "0"
            "2"
            "1"
            "0"
            "1"
            "0"
            "05"
            "1;",
            IF,
            {1, {"00007000000", "10", "-100", "1", "0", "2", "15", "0", "2", "1", "0", "1", "0", "5", "1"}}},
        DecodeCase{"OtherBandStatus", 3, "OI" + kStatus + ";", OI, {1, {"00014195000", "10", "150", "1"}}},
        DecodeCase{"MemoryTransmitPart", 3,
            "MR1215"
            "00144500000"
            "2"
            "1"
            "0"
            "10"
            "08"
            "120"
            "0"
            "3"
            "000600000"
            "05"
            "3"
            "REPEATER;",
            [] { return MR(1); },
            {1,
                {"00144500000", "REPEATER", "2", "15", "2", "1", "0", "10", "8", "120", "0", "3", "600000",
                    "5", "3"}}},
        DecodeCase{"MemoryReceivePartUntouched", 3, "MR1215001445000002101080120003;", [] { return MR(0); },
            {0, {"", "", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}}},
        DecodeCase{"MemoryPartTwoIsDropped", 3, "MR2215001445000002101080120003;", [] { return MR(0); },
            {0, {"", "", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}}},
        DecodeCase{"MemoryOnModelOne", 1,
            "MR0 15"
            "00144500000"
            "2"
            "1"
            "0"
            "12;",
            [] { return MR(0); },
            {1, {"00144500000", "", "0", "15", "2", "1", "0", "12", "0", "0", "0", "0", "0", "0", "0"}}},
        DecodeCase{"MenuOnModelThree", 3, "EX0120012VALUE;", EX, {1, {"12", "0", "1", "2", "VALUE"}}},
        DecodeCase{"MenuOnModelOne", 1, "EX01274;", EX, {1, {"12", "74", "0", "0", "untouched"}}},
        DecodeCase{"MenuTextIsCutToItsField", 3, "EX0120012ABCDEFGHIJKLMNOPQRSTUVWXYZ;", EX,
            {1, {"12", "0", "1", "2", "ABCDEFGHIJKLMNOPQRS"}}},
        DecodeCase{"FilterTextIsCutToItsField", 3, "FD0123456789ABCDEF;", FD, {1, {"012345678"}}},
        DecodeCase{"TypeByteAsBits", 3, "TY2A0;", TY, {1, {"0", "1", "0", "1", "0", "1", "0", "0", "0"}}},
        DecodeCase{"TypeLowerCaseHex", 3, "TYa11;", TY, {1, {"1", "0", "0", "0", "0", "1", "0", "1", "1"}}},
        DecodeCase{
            "TypeBadHexLeavesZeros", 3, "TY2G0;", TY, {1, {"0", "0", "0", "0", "0", "1", "0", "0", "0"}}},
        DecodeCase{"AttenuatorPairsOnModelThree", 3, "RA1234;", [] { return Plain(&CCadrel::RcvDataRA); },
            {1, {"12", "34"}}},
        DecodeCase{
            "AttenuatorOnModelOne", 1, "RA01;", [] { return Plain(&CCadrel::RcvDataRA); }, {1, {"1", "0"}}},
        DecodeCase{
            "BusyOnModelOneHasNoSub", 1, "BY11;", [] { return Plain(&CCadrel::RcvDataBY); }, {1, {"1", "0"}}},
        DecodeCase{"ChannelOnModelOneHasNoBank", 1, "MC 15;", [] { return Plain(&CCadrel::RcvDataMC); },
            {1, {"0", "15"}}},
        DecodeCase{
            "BlankDigitIsMinusSixteen", 3, "MD ;", [] { return Plain(&CCadrel::RcvDataMD); }, {1, {"-16"}}},
        DecodeCase{"MissingDigitIsMinusFortyEight", 3, "BY1;", [] { return Plain(&CCadrel::RcvDataBY); },
            {1, {"1", "-48"}}},
        DecodeCase{"NumberStopsAtOtherCharacters", 3, "PL050X99;", [] { return Plain(&CCadrel::RcvDataPL); },
            {1, {"50", "0"}}},
        DecodeCase{"HugeNumberSaturates", 3, "OF99999999999999999999;",
            [] { return Plain(&CCadrel::RcvDataOF); }, {1, {"2147483647"}}},
        DecodeCase{"ShiftSign", 1, "IS+0120;", IS, {1, {"+", "120"}}},
        DecodeCase{"PacketClusterSpot", 3,
            "PK00014025000"
            "JA1XYZ      "
            "CQ DX UP 2          "
            "12345;",
            PK, {1, {"00014025000", "JA1XYZ      ", "CQ DX UP 2          ", "12345"}}},
        DecodeCase{"AutoModeEntry", 3,
            "AS10500007000000"
            "3;",
            AS, {1, {"1", "5", "00007000000", "3"}}},
        DecodeCase{"NoAutoModeEntryEmptiesText", 3, "", AS, {0, {"0", "0", "", "0"}}},
        DecodeCase{"NewerAnswerWins", 3, "MD1;MD2;", [] { return Plain(&CCadrel::RcvDataMD); }, {1, {"2"}}},
        DecodeCase{
            "ModelTwoGetterServesNothing", 2, "BC1;", [] { return Plain(&CCadrel::RcvDataBC); }, {0, {"0"}}},
        DecodeCase{"ModelOneGetterOfModelThreeCommand", 1, "AL2;", [] { return Plain(&CCadrel::RcvDataAL); },
            {0, {"0"}}},
        DecodeCase{"AnswerLongerThanAnyIsDropped", 3, "MD1;MD" + std::string(300, '2') + ";",
            [] { return Plain(&CCadrel::RcvDataMD); }, {1, {"1"}}},
        DecodeCase{
            "EmptyAnswersAreSkipped", 3, ";;MD3;", [] { return Plain(&CCadrel::RcvDataMD); }, {1, {"3"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IdentityTest, IdentityAnswersSetTheModelCodeWhileItIsUnknown)
{
    // The number names the model: 19 is model 3, 18 and 17 are model 1, 15 is model 2. For 16 the
    // model stays 0, and the getter then returns 0.
    const struct {
        const char* answer;
        int model;
        int getterResult;
    } cases[] = {{"ID019;", 3, 1}, {"ID018;", 1, 1}, {"ID017;", 1, 1}, {"ID015;", 2, 1}, {"ID016;", 0, 0}};
    for (const auto& c : cases) {
        Probe::Reset(0);
        Probe::Feed(c.answer);
        EXPECT_EQ(cadrel::State().model, c.model) << c.answer;
        UINT identity = 99;
        EXPECT_EQ(link.RcvDataID(&identity), c.getterResult) << c.answer;
    }
}

// A known model changes only to another known one: an identity that names
// no model (noise, a stray answer) neither takes the model away nor
// replaces the identity stored.
TEST(IdentityTest, AnIdentityNamingNoModelLeavesAKnownModel)
{
    // In the last row the stray 000 between two good identities changes nothing, yet the 018 after
    // it still moves the model from 3 to 1 and replaces the stored 19.
    const struct {
        const char* answers;
        int model;
        UINT identity;
    } cases[] = {
        {"ID019;ID000;", 3, 19},
        {"ID019;ID016;", 3, 19},
        {"ID018;ID999;", 1, 18},
        {"ID015;ID000;", 2, 15},
        {"ID019;ID000;ID018;", 1, 18},
    };
    for (const auto& c : cases) {
        Probe::Reset(0);
        Probe::Feed(c.answers);
        EXPECT_EQ(cadrel::State().model, c.model) << c.answers;
        UINT identity = 99;
        EXPECT_EQ(link.RcvDataID(&identity), 1) << c.answers;
        EXPECT_EQ(identity, c.identity) << c.answers;
    }
}

TEST(IdentityTest, ModelCodeZeroSilencesEveryGetter)
{
    Probe::Reset(3);
    Probe::Feed("MD2;");
    // The model is set directly because Reset would also empty the store, and the MD2 answer has
    // to survive for the last check.
    cadrel::State().model = 0;
    Probe::Feed("MD3;");
    UINT mode = 9;
    EXPECT_EQ(link.RcvDataMD(&mode), 0);
    EXPECT_EQ(mode, 0u);
    // An ID answer is still parsed while the model is 0; that is how the link gets out of this
    // state. The mode then reads 2 and not 3, so the MD3 fed in between was dropped, not kept for
    // later.
    Probe::Feed("ID019;");
    EXPECT_EQ(link.RcvDataMD(&mode), 1) << "the answer stored before model 0 is still there";
    EXPECT_EQ(mode, 2u);
}

TEST(CharacterCheckTest, RejectedAnswersAreNeitherStoredNorAnnounced)
{
    Recorder window;
    // Control characters below the space (0x01, 0x1F) are refused for any type shown, and 0x7F
    // passes. 0xB0 depends on the market type. The mode digit stands before the odd character, so
    // a stored second answer reads as 2 and a refused one leaves the 1 of the first.
    const struct {
        const char* type; // the stored TY answer, or none
        std::string answers;
        int expectStored;
    } cases[] = {
        {nullptr, "MD1;MD2\x01;", 1},
        {nullptr, "MD1;MD2\xB0;", 1},
        {"TY010;", "MD1;MD2\xB0;", 2}, // market type 6 accepts
        {"TY0A0;", "MD1;MD2\xB0;", 2}, // market type 7 accepts
        {"TY0C0;", "MD1;MD2\xB0;", 1}, // market type 4 rejects
        {"TY0A0;", "MD1;MD2\x1F;", 1},
        {nullptr, "MD1;MD2\x7F;", 2},
    };
    for (const auto& c : cases) {
        Probe::Reset(3);
        // The check reads the market type from the store, so the TY answer has to be fed before
        // the answers under test.
        if (c.type)
            Probe::Feed(c.type);
        link.WinMsgSendReg(window.Handle());
        Probe::Feed(c.answers);
        UINT mode = 0;
        link.RcvDataMD(&mode);
        EXPECT_EQ(static_cast<int>(mode), c.expectStored) << c.answers;
        const auto messages = window.Take();
        // Refusal must stop the notice as well as the storing: two messages when both answers
        // pass, one when the second is refused.
        EXPECT_EQ(messages.size(), c.expectStored == 2 ? 2u : 1u) << c.answers;
    }
}

// 8-bit characters pass only for market types 5 to 9: a TY answer with last
// digit 0 whose low four bits are 1 (type 6), 2 (5), 6 (8), 9 (9) or 10 (7).
// Every other low value (types 1 to 4) and the last digits 1 and 2 (types 10
// and 11) keep them out.
TEST(CharacterCheckTest, EightBitCharactersPassForMarketTypes5To9Only)
{
    const std::set<int> eightBit = {1, 2, 6, 9, 10};
    const std::string answer = "\xB0\xFF";
    // Runs through all 48 pairs of low value and last digit. "TY3A0;" is type 7 and lets the
    // answer pass, but "TY3A1;" is type 10 and does not, although the low value is the same. The
    // high digit 3 stays fixed, as it has no part in the type.
    for (int low = 0; low < 16; ++low) {
        for (const char lastDigit : {'0', '1', '2'}) {
            const std::string type = std::string("TY3") + "0123456789ABCDEF"[low] + lastDigit + ";";
            Probe::Reset(3);
            Probe::Feed(type);
            // The conditional binds last: 1 when the last digit is 0 and the low value is in the
            // set, otherwise 0.
            const long expected = lastDigit == '0' && eightBit.count(low) ? 1 : 0;
            EXPECT_EQ(Probe::CommandCheck(reinterpret_cast<const BYTE*>(answer.c_str())), expected) << type;
        }
    }
}

// No reset is needed: these texts are plain ASCII, so a market type left over from another test
// cannot change the outcome.
TEST(CharacterCheckTest, StaticChecks)
{
    EXPECT_EQ(Probe::CommandCheck(reinterpret_cast<const BYTE*>("")), 1);
    EXPECT_EQ(Probe::CommandCheck(reinterpret_cast<const BYTE*>("FA 0~")), 1);
    EXPECT_EQ(Probe::CommandCheck(reinterpret_cast<const BYTE*>("FA\t0")), 0);
    EXPECT_EQ(Probe::NumericCheck(reinterpret_cast<const BYTE*>("0123456789")), 1);
    EXPECT_EQ(Probe::NumericCheck(reinterpret_cast<const BYTE*>("12a")), 0);
    // The digits must be in a writable array, because the conversion also turns them to upper case
    // in place. Each digit gives four characters, A as 1010 and 5 as 0101, so the output needs
    // eight bytes and one for the terminating zero.
    char hex[] = "a5";
    char out[9] = {};
    EXPECT_EQ(Probe::Hex2BinayChar(hex, out), out);
    EXPECT_STREQ(out, "10100101");
    EXPECT_STREQ(hex, "A5");
    // A character that is no hex digit makes the conversion return a null pointer instead of the
    // output buffer.
    char bad[] = "1x";
    EXPECT_EQ(Probe::Hex2BinayChar(bad, out), nullptr);
}

// The expected messages are compared whole and in order, with both parameters; an empty list means
// that nothing may be posted.
struct NoticeCase {
    const char* name;
    int model;
    const char* answer;
    std::vector<Message> expected;
};

void PrintTo(const NoticeCase& c, std::ostream* out)
{
    *out << c.name;
}

class NoticeTest : public ::testing::TestWithParam<NoticeCase> { };

TEST_P(NoticeTest, PostsTheCommandsMessage)
{
    const NoticeCase& c = GetParam();
    Probe::Reset(c.model);
    Recorder window;
    // Registering has to come before the feed, since an answer parsed with no window registered is
    // stored without a notice.
    link.WinMsgSendReg(window.Handle());
    Probe::Feed(c.answer);
    EXPECT_EQ(window.Take(), c.expected);
}

// Some notices are held back until their getter runs, others are posted each time. On model 3
// "SM20012;SM20013;SM10001;" gives one message for index 2 and one for index 1, because each index
// is held back by itself, while model 1 posts both of its meter answers. "MC105;" after "DC01;"
// packs bank 1 in the low half and channel 5 in the high half of wParam, with control band 1 in
// lParam. BY differs: its second digit goes to lParam, so a missing one shows as -48.
INSTANTIATE_TEST_SUITE_P(Answers, NoticeTest,
    ::testing::Values(NoticeCase{"GainModelOne", 1, "AG100;", {{0x1001, 0, 0}}},
        NoticeCase{"GainModelThreeSub", 3, "AG1100;", {{0x1001, 1, 0}}},
        NoticeCase{"GainModelThreeReceiverTwo", 3, "AG2100;", {}},
        NoticeCase{"GainModelTwo", 2, "AG100;", {}}, NoticeCase{"GainModelZero", 0, "AG0100;", {}},
        NoticeCase{"SquelchModelThreeMain", 3, "SQ0050;", {{0x104B, 0, 0}}},
        NoticeCase{"SquelchModelTwo", 2, "SQ050;", {}},
        NoticeCase{"MeterModelOne", 1, "SM0012;SM0013;", {{0x104A, 0, 0}, {0x104A, 0, 0}}},
        NoticeCase{
            "MeterModelThreeOncePerIndex", 3, "SM20012;SM20013;SM10001;", {{0x104A, 2, 0}, {0x104A, 1, 0}}},
        NoticeCase{"MeterModelThreeIndexFour", 3, "SM40012;", {}},
        NoticeCase{"MeterModelTwo", 2, "SM0012;", {}},
        NoticeCase{"AutoRepeaterSub", 3, "AR110;", {{0x1059, 1, 0}}},
        NoticeCase{"AutoRepeaterDigitTwo", 3, "AR210;", {}},
        NoticeCase{"AutoRepeaterAnyModel", 1, "AR010;", {{0x1059, 0, 0}}},
        NoticeCase{"MemoryTransmitPart", 1, "MR1 15;", {{0x102A, 1, 0}}},
        NoticeCase{"MemoryPartTwo", 3, "MR2015;", {}}, NoticeCase{"BusyDigits", 3, "BY10;", {{0x1009, 1, 0}}},
        NoticeCase{"BusyNoSecondDigit", 1, "BY0;", {{0x1009, 0, -48}}},
        NoticeCase{"BusyBadFirstDigit", 3, "BY21;", {}},
        NoticeCase{"FrequencyOnce", 3, "FA00014195000;FA00014195001;", {{0x1014, 0, 0}}},
        NoticeCase{"WrongLengthFrequencyStillAnnounced", 3, "FB0001;", {{0x1015, 0, 0}}},
        NoticeCase{"MeterTypeOnce", 1, "RM10005;RM10006;", {{0x1041, 0, 0}}},
        NoticeCase{"UnknownLetters", 3, "ZZ123;", {}},
        NoticeCase{"SendOnlyCommandLettersAreNotAnnounced", 3, "CH0;", {}},
        NoticeCase{"AnnouncedWithoutSlot", 3, "UP;", {{0x1052, 0, 0}}},
        NoticeCase{"OtherBandStatusOfWrongLength", 3, "OI1;", {{0x1068, 0, 0}}},
        NoticeCase{"TfSet", 3, "TS1;", {{0x1064, 0, 0}}},
        NoticeCase{"InOrder", 3, "MD1;PS1;AI2;", {{0x1026, 1, 0}, {0x1038, 0, 0}, {0x1002, 0, 0}}},
        // Band-bound answers carry their own fields (the second in the high
        // half) and the control band of the last DC answer before them.
        NoticeCase{"BandAnswersFollowTheLastControlBand", 3, "DC01;FR0;MC105;DC00;FR2;",
            {{0x1010, WPARAM{1} << 32, 1}, {0x1018, 0, 1}, {0x1025, 1 | WPARAM{5} << 32, 1}, {0x1010, 0, 0},
                {0x1018, 2, 0}}},
        // In satellite mode the SA answer's control band counts; once it is
        // left, the DC answer's again.
        NoticeCase{"SatelliteControlBand", 3, "DC00;SA1001000;MD4;SA0001000;MD1;",
            {{0x1010, 0, 0}, {0x1044, 0, 0}, {0x1026, 4, 1}, {0x1044, 0, 0}, {0x1026, 1, 0}}},
        // A band the radio does not have is a line error: the answer is
        // dropped and moves nothing.
        NoticeCase{"ControlBandOutOfRange", 3, "DC01;DC07;DC;DC 0;FT1;",
            {{0x1010, WPARAM{1} << 32, 1}, {0x101A, 1, 1}}},
        NoticeCase{"SatelliteBandOutOfRange", 3, "DC01;SA1009000;SA9000000;MD4;",
            {{0x1010, WPARAM{1} << 32, 1}, {0x1026, 4, 1}}},
        NoticeCase{"ChannelModelOne", 1, "MC 05;", {{0x1025, WPARAM{5} << 32, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The store tells for each answer the band it came for: the band the
// answers on the line belonged to then.
TEST(AnswerBandTest, TheStoredAnswerKeepsTheBandItCameFor)
{
    Probe::Reset(3);
    // DC01 makes 1 the current band, so FR0 and MD3 are stored for band 1. After DC00 the new MD1
    // replaces MD3 and carries band 0, while the FR answer is not fed again and keeps its 1. The
    // DC answer counts for the band it has just named.
    Probe::Feed("DC01;FR0;MD3;DC00;MD1;");
    EXPECT_EQ(link.AnswerBand("FR"), 1);
    EXPECT_EQ(link.AnswerBand("MD"), 0);
    EXPECT_EQ(link.AnswerBand("DC"), 0);
    EXPECT_EQ(link.AnswerBand("FT"), -1) << "none stored";
}

// An answer naming a band no radio has leaves the stored band answer as the
// radio last gave it: far from the bands and just past them ("/" is the
// character before "0"), in each field that names a band or the satellite
// state.
TEST(AnswerBandTest, AnAnswerNamingNoBandLeavesTheStoredOne)
{
    // Each stray comes after a good DC and a good SA answer and before an MD answer. DC20 fails on
    // its first digit and DC02 on its second; SA2000000, SA1020000 and SA1002000 fail on their
    // first, third and fourth. Most of the SA strays start with 1, so storing one would show as
    // satellite mode switched on.
    for (const char* stray :
        {"DC99;", "DC;", "DC~~;", "DC 1;", "SA1009000;", "SA~001000;", "DC/0;", "DC20;", "DC0/;", "DC02;",
            "SA/000000;", "SA2000000;", "SA10/0000;", "SA1020000;", "SA100/000;", "SA1002000;"}) {
        Probe::Reset(3);
        Probe::Feed(std::string("DC01;SA0000000;") + stray + "MD3;");
        // The 9 is no valid band, so reading 1 later proves that the getter delivered the stored
        // value.
        UINT ptt = 9, control = 9;
        EXPECT_EQ(link.RcvDataDC(&ptt, &control), 1) << stray;
        EXPECT_EQ(control, 1u) << stray;
        // The MD answer came after the stray, so its band shows that the current band did not move
        // either, not just the stored DC answer.
        EXPECT_EQ(link.AnswerBand("MD"), 1) << stray;
        UINT on = 9, channel = 0, pttBand = 0, controlBand = 9, trace = 0, reverse = 0, channelMode = 0;
        BYTE name[10] = {};
        EXPECT_EQ(
            link.RcvDataSA(&on, &channel, &pttBand, &controlBand, &trace, &reverse, &channelMode, name), 1);
        EXPECT_EQ(on, 0u) << stray;
    }
}

TEST(NoticeTest, NoWindowNoNoticeButTheAnswerIsStored)
{
    Probe::Reset(3);
    // The window exists but is not registered with the link yet.
    Recorder window;
    Probe::Feed("FA00014195000;");
    EXPECT_EQ(window.Take().size(), 0u);
    EXPECT_EQ(FA(), (Got{1, {"00014195000"}}));
    // Nothing was announced, so the first notice after registering goes out.
    link.WinMsgSendReg(window.Handle());
    Probe::Feed("FA00014195000;");
    EXPECT_EQ(window.Take().size(), 1u);
}

TEST(OnceFlagTest, EachGetterRearmsItsOwnNotice)
{
    using Getter = std::function<void()>;
    // The other getter is a close neighbour of the right one, so a flag shared by mistake would
    // show: FA against FB, and for the meter index 2 against index 1 of the same command.
    const struct {
        const char* answer;
        Getter getter;
        Getter otherGetter;
    } cases[] = {
        {"FA00014195000;", [] { FA(); }, [] { FB(); }},
        {"FB00014195000;", [] { FB(); }, [] { FA(); }},
        {"FC00014195000;",
            [] {
                // The text itself is not looked at; the call is made for its effect on the notice.
                BYTE f[20];
                link.RcvDataFC(f);
            },
            [] { FA(); }},
        {"RM10005;", [] { Plain(&CCadrel::RcvDataRM); }, [] { FA(); }},
        {"SM20005;", [] { SM(2); }, [] { SM(1); }},
    };
    for (const auto& c : cases) {
        Probe::Reset(3);
        Recorder window;
        link.WinMsgSendReg(window.Handle());
        Probe::Feed(c.answer);
        EXPECT_EQ(window.Take().size(), 1u) << c.answer;
        // The first notice has been delivered but the answer not fetched, and it is the fetching
        // that counts, so the same answer again stays silent.
        Probe::Feed(c.answer);
        EXPECT_EQ(window.Take().size(), 0u) << c.answer << ": held back until fetched";
        c.otherGetter();
        Probe::Feed(c.answer);
        EXPECT_EQ(window.Take().size(), 0u) << c.answer << ": another getter does not re-arm it";
        // The reset at the top of the loop is the last one, so this notice can come only from the
        // getter's own re-arming.
        c.getter();
        Probe::Feed(c.answer);
        EXPECT_EQ(window.Take().size(), 1u) << c.answer;
    }
}

TEST(OnceFlagTest, GetterWithoutAnAnswerStillRearms)
{
    Probe::Reset(3);
    Recorder window;
    link.WinMsgSendReg(window.Handle());
    // FA expects eleven digits. This answer has four, so it is announced but not stored, and the
    // getter returns 0. If the getter re-armed the notice only on success, one short answer would
    // silence FA until a good one had been fetched.
    Probe::Feed("FA0001;"); // announced, not stored
    EXPECT_EQ(window.Take().size(), 1u);
    EXPECT_EQ(FA().result, 0);
    Probe::Feed("FA0001;");
    EXPECT_EQ(window.Take().size(), 1u);
}

TEST(DirectModeTest, MenuAndTerminalAnswersSwitchItOnModelThree)
{
    // On model 3 a menu 55 answer with value 1 turns direct mode on, and a menu 56 answer turns it
    // off again; TC 0 and TC 1 do the same. Model 1 ignores both ways. The last row must stay
    // last, because the check after the loop reads the MD2 it leaves in the store.
    const struct {
        int model;
        const char* answers;
        bool direct;
    } cases[] = {
        {3, "EX05500001;", true},
        {3, "EX05500001;EX0560000;", false},
        {3, "EX05500000;", false},
        {1, "EX05500001;", false},
        {3, "TC 0;", true},
        {3, "TC 0;TC 1;", false},
        {1, "TC 0;", false},
        {3, "TC 0;MD2;", true},
    };
    for (const auto& c : cases) {
        Probe::Reset(c.model);
        Probe::Feed(c.answers);
        EXPECT_EQ(cadrel::State().status.direct.load(), c.direct) << c.model << " " << c.answers;
    }
    // Feed calls the parser itself, so direct mode being on does not divert the rest of the text
    // to the terminal.
    UINT mode = 0;
    EXPECT_EQ(link.RcvDataMD(&mode), 1) << "answers after the switch in the same text are parsed";
    EXPECT_EQ(mode, 2u);
}

// In direct mode a read is terminal text, but for the radio's own reports
// it ends with: the TNC handing the line back (TC 1) and the power going off
// or on, with the answers that follow them to the end of the read. Those are
// stored and announced after the text before them. A report split between
// reads is still one; a tail that may be one waits for the next read, and is
// text when the line goes quiet.
TEST(DirectModeTest, ReportsEndingAReadAreTheRadiosNotTerminalText)
{
    // Offset 20 is the 0x14 in the 0x1014 that NoticeTest expects for FA; 56 is likewise the 0x38
    // of PS.
    constexpr UINT kAnswerFA = WM_LINK_ANSWER + 20;
    constexpr UINT kAnswerPS = WM_LINK_ANSWER + 56;
    constexpr UINT kAnswerTC = WM_LINK_ANSWER + 78;
    constexpr UINT kText = WM_LINK_RAWDATA;
    // Stands for no stored power answer, since 0 is a real one (power off).
    constexpr int kNone = -1;
    constexpr bool kQuiet = true;
    // A report counts only if whole answers follow it to the end of the read. "PS0;P" is therefore
    // held entire: "S1;" completes it to two reports, but "lease" turns all of it into the text
    // "PS0;Please". A frequency before the report is text, and "PS0;FA07010000;" is text
    // throughout because FA has eight digits instead of eleven. TC 0 and PS2 are not among the
    // reports.
    const struct {
        std::vector<std::string> reads;
        bool lineGoesQuiet;
        const char* text; // terminal text announced
        int power; // stored power answer
        bool direct; // direct mode after the reads
        std::vector<UINT> notices;
    } cases[] = {
        {{"last words\r\nPS0;"}, false, "last words\r\n", 0, true, {kText, kAnswerPS}},
        {{"PS0;"}, false, "", 0, true, {kAnswerPS}},
        {{"PS1;"}, false, "", 1, true, {kAnswerPS}},
        {{"PS0;PS1;"}, false, "", 1, true, {kAnswerPS, kAnswerPS}},
        {{"cmd:TC 1;"}, false, "cmd:", kNone, false, {kText, kAnswerTC}},
        {{"TC 1;"}, false, "", kNone, false, {kAnswerTC}},
        {{"bye\rPS0;TC 1;"}, false, "bye\r", 0, false, {kText, kAnswerPS, kAnswerTC}},
        // Split between reads.
        {{"T", "C 1;"}, false, "", kNone, false, {kAnswerTC}},
        {{"TC", " 1;"}, false, "", kNone, false, {kAnswerTC}},
        {{"last words\r\nP", "S0;"}, false, "last words\r\n", 0, true, {kText, kAnswerPS}},
        {{"PS0", ";"}, false, "", 0, true, {kAnswerPS}},
        {{"PS0;P", "S1;"}, false, "", 1, true, {kAnswerPS, kAnswerPS}},
        {{"TC 1;FA0000", "7010000;"}, false, "", kNone, false, {kAnswerTC, kAnswerFA}},
        {{"PS1;FA0000", "7010000;"}, false, "", 1, true, {kAnswerPS, kAnswerFA}},
        // Followed by the radio's answers in the same read.
        {{"TC 1;FA00007010000;"}, false, "", kNone, false, {kAnswerTC, kAnswerFA}},
        {{"bye\rTC 1;FA00007010000;"}, false, "bye\r", kNone, false, {kText, kAnswerTC, kAnswerFA}},
        {{"PS1;FA00007010000;"}, false, "", 1, true, {kAnswerPS, kAnswerFA}},
        // A held tail the next read or a quiet line shows to be text.
        {{"hello T", "oday\r\n"}, false, "hello Today\r\n", kNone, true, {kText}},
        {{"hello P"}, kQuiet, "hello P", kNone, true, {kText}},
        {{"PS0"}, kQuiet, "PS0", kNone, true, {kText}},
        {{"PS0;P"}, kQuiet, "PS0;P", kNone, true, {kText}},
        {{"PS0;P", "lease"}, false, "PS0;Please", kNone, true, {kText}},
        {{"PS1;FA0000"}, kQuiet, "PS1;FA0000", kNone, true, {kText}},
        // Anywhere else, and any other answer, it is text.
        {{"PS0;more"}, false, "PS0;more", kNone, true, {kText}},
        {{"TC 1;more"}, false, "TC 1;more", kNone, true, {kText}},
        {{"TC 0;"}, false, "TC 0;", kNone, true, {kText}},
        {{"PS2;"}, false, "PS2;", kNone, true, {kText}},
        {{"xFA00007010000;"}, false, "xFA00007010000;", kNone, true, {kText}},
        {{"FA00007010000;TC 1;"}, false, "FA00007010000;", kNone, false, {kText, kAnswerTC}},
        {{"PS0;FA07010000;"}, false, "PS0;FA07010000;", kNone, true, {kText}},
    };
    for (const auto& c : cases) {
        const std::string name = ::testing::PrintToString(c.reads) + (c.lineGoesQuiet ? " quiet" : "");
        Probe::Reset(3);
        // Switches direct mode on through the parser. This happens before the window is
        // registered, so the notice of this answer is not in the expected list.
        Probe::Feed("TC 0;");
        Recorder window;
        link.WinMsgSendReg(window.Handle());
        Probe::HandReads(c.reads, c.lineGoesQuiet);
        // Just the message numbers are compared, which fixes the order of text and reports but
        // leaves their parameters to NoticeTest.
        std::vector<UINT> notices;
        for (const Message& m : window.Take())
            notices.push_back(m.message);
        EXPECT_EQ(notices, c.notices) << name;
        BYTE text[1024];
        link.RcvDataDirect(text);
        EXPECT_EQ(Text(text), c.text) << name;
        UINT power = 9;
        // The power value has meaning only when the getter returned 1; otherwise the row must
        // expect kNone.
        const int stored = link.RcvDataPS(&power);
        EXPECT_EQ(stored == 1 ? static_cast<int>(power) : kNone, c.power) << name;
        EXPECT_EQ(cadrel::State().status.direct.load(), c.direct) << name;
    }
}

TEST(DirectModeTest, TerminalKeepsTheLastCharactersAndAnnouncesOnce)
{
    Probe::Reset(3);
    Recorder window;
    link.WinMsgSendReg(window.Handle());
    // The two parts make 1500 characters, but the terminal keeps the last 1023, which with the
    // terminating zero fill the 1024 bytes of the getter's buffer. The oldest 477 go, leaving 273
    // of the 750 "a" and all of the "b".
    std::string first(750, 'a');
    std::string second(750, 'b');
    Probe::FeedDirect(first);
    Probe::FeedDirect(second);
    // Two feeds give one message, as the text of the first had not been taken when the second
    // came.
    EXPECT_EQ(window.Take(), (std::vector<Message>{{WM_LINK_RAWDATA, 0, 0}}));
    BYTE text[1024];
    EXPECT_EQ(link.RcvDataDirect(text), 1);
    const std::string got = Text(text);
    EXPECT_EQ(got, std::string(273, 'a') + second);
    // Taking the text empties the terminal. A second call still returns 1, with an empty text, so
    // the result does not tell whether there was anything to read.
    EXPECT_EQ(link.RcvDataDirect(text), 1);
    EXPECT_EQ(Text(text), "");
    Probe::FeedDirect("more");
    EXPECT_EQ(window.Take().size(), 1u) << "taking the text re-arms the notice";
}

TEST(DirectModeTest, TerminalTextIsNotLostWhileTheGetterCopies)
{
    Probe::Reset(3);
    std::atomic<bool> done{false};
    std::size_t taken = 0;
    // The size is read under storeMutex because the main thread takes text from the same buffer at
    // the same time.
    const auto buffered = [] {
        std::lock_guard lock(cadrel::State().storeMutex);
        return cadrel::State().status.terminal.size();
    };
    std::thread reader([&] {
        for (int i = 0; i < 2000; ++i) {
            // Stay below the buffer's limit, which drops the oldest text by design.
            while (buffered() > 1000)
                std::this_thread::yield();
            Probe::FeedDirect("x");
        }
        done = true;
    });
    BYTE text[1024];
    while (!done) {
        link.RcvDataDirect(text);
        taken += std::strlen(reinterpret_cast<char*>(text));
    }
    reader.join();
    // The reader may add text between the loop's last take and its setting of done, so one more
    // take after the join is needed to collect it.
    link.RcvDataDirect(text);
    taken += std::strlen(reinterpret_cast<char*>(text));
    // Each feed adds one character, so a smaller sum means text lost between copying and emptying,
    // and a larger one means text handed out twice.
    EXPECT_EQ(taken, 2000u);
}

TEST(StoreSharingTest, GetterNeverSeesHalfAnAnswer)
{
    Probe::Reset(3);
    const std::string a = "IF" + kStatus + ";";
    std::string b = a;
    // Turns each "1" of the fields into "0" and skips the letters "IF" and the final ";". The
    // length stays the same, which matters because model 3 does not store a status of another
    // length.
    std::replace(b.begin() + 2, b.end() - 1, '1', '0');
    std::atomic<bool> done{false};
    std::thread reader([&] {
        for (int i = 0; i < 20000; ++i)
            Probe::Feed(i % 2 ? a : b);
        done = true;
    });
    int mixed = 0;
    while (!done) {
        const Got got = IF();
        // Values 3 and 11 are RIT and split: both 1 in one answer and both 0 in the other. If they
        // differ, the getter has mixed two answers. The result is checked first because the getter
        // returns 0 until the first answer is stored.
        if (got.result == 1 && (got.values[3] == "1") != (got.values[11] == "1"))
            ++mixed;
    }
    reader.join();
    EXPECT_EQ(mixed, 0);
}

// The getter must copy the answer and re-arm the notice as one step. If it copied 4999, then 5000
// arrived while the notice was still held back, and only then it re-armed, nothing would announce
// 5000 and lastSeen would stay behind.
TEST(StoreSharingTest, NoOnceNoticeIsLostBetweenCopyAndClear)
{
    Probe::Reset(3);
    Recorder window;
    link.WinMsgSendReg(window.Handle());
    // Every new frequency is either announced or already seen by the getter
    // that re-armed the notice.
    std::atomic<bool> done{false};
    std::thread reader([&] {
        for (int i = 1; i <= 5000; ++i) {
            char answer[32];
            // Padding to eleven digits gives the length that FA needs to be stored; i = 1 becomes
            // "FA00000000001;".
            std::snprintf(answer, sizeof answer, "FA%011d;", i);
            Probe::Feed(answer);
        }
        done = true;
    });
    std::string lastSeen;
    // done is tested before the count, and it is set after the last feed. Once it is seen as true
    // no more notices can be posted, so an empty queue then really is the end.
    while (!done || platform::PendingMessageCount() > 0) {
        for (const Message& m : window.Take()) {
            (void)m;
            // Fetching per message re-arms the notice for the next frequency. Many frequencies may
            // pass unannounced in between; what counts is that the last one is seen.
            lastSeen = FA().values[0];
        }
    }
    reader.join();
    EXPECT_EQ(lastSeen, "00000005000");
}

} // namespace
