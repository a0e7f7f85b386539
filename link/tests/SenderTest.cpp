// Every sender: the bytes it puts on the line per model, its refusals, the
// clearing of answer slots by queries and the model-3 read-back.
#include "LinkTestSupport.h"

#include "platform/Time.h"

#include <gtest/gtest.h>

#include <functional>

using link_test::Open;
using link_test::Probe;
using link_test::ScriptedRadio;

namespace {

// Only reinterprets the pointer, without copying, so the text must outlive the call that reads it.
// The rows that build a std::string inside the call rely on this: the temporary lives until the
// full expression has ended, which is after the send function has returned.
const BYTE* T(const char* text)
{
    return reinterpret_cast<const BYTE*>(text);
}

// An open link on a radio that answers the identity query with 19.
class SenderFixture {
public:
    // A constructor cannot hold a fatal gtest assertion, because those return from the enclosing
    // function with a value-less return. The outcome is therefore kept in opened, and a test that
    // uses the fixture has to assert it before sending anything.
    SenderFixture()
    {
        // Scripted before Open runs, so that an identity query sent while opening already finds
        // its answer. No other command gets a scripted answer here; tests that need one pass it in
        // through Probe::Feed.
        radio.Answer("ID;", "ID019;");
        opened = Open(link, radio) == 1;
    }
    // Closing matters beyond this object. The port is shared between CCadrel objects, as the test
    // with several threads shows by sending through a second one that it never opens. A port left
    // open here would still be open for the next test, including the one that expects a closed
    // port to refuse everything.
    ~SenderFixture() { link.Close(); }

    // Runs the call and returns its result and every byte it wrote.
    std::pair<int, std::string> Run(const std::function<int(CCadrel&)>& call)
    {
        // Drops what earlier calls left behind, so the bytes returned belong to this call alone.
        radio.ClearReceived();
        // The result is taken before the marker is sent, so the marker's own success or failure
        // cannot influence it. The marker goes through ConnDirect because that call also gets
        // through in direct mode, where ordinary commands are refused. No expected string may
        // contain the marker character, or the wait could end too early.
        const int result = call(link);
        // A marker after the call shows when everything it wrote has arrived.
        link.ConnDirect(T("|"));
        // A lost marker must not look like a refusal. Returning empty bytes would match rows that
        // expect "", so a text that no row expects is returned and the comparison fails visibly.
        if (!radio.WaitForReceived("|"))
            return {result, "(marker lost)"};
        std::string bytes = radio.Received();
        // Removes the marker, which was sent last and so stands at the end: "AC;|" becomes "AC;",
        // and a refused call, which leaves just "|", becomes an empty string.
        bytes.pop_back();
        return {result, bytes};
    }

    // Declared ahead of the link, so it is constructed first and destroyed last; the link never
    // outlives the radio it talks to.
    ScriptedRadio radio;
    CCadrel link;
    bool opened = false;
};

// One call with the state it needs and the outcome it must have. The expected bytes also fix the
// expected return value: 0 when they are empty, 1 otherwise. A call that returns 1 but writes
// nothing, or writes something and returns 0, therefore fails its row.
struct SendCase {
    // Handed to Probe::Reset before the call. The same call can be accepted, shaped differently or
    // refused depending on it.
    int model;
    const char* before; // answers stored first
    // Appears only in the failure message, where it tells rows of the same command apart.
    const char* what;
    std::function<int(CCadrel&)> call;
    std::string expected; // "" = refused
};

// Wraps a member call in a lambda without captures, so the call is made when the row runs and not
// when the table is built. The commas between arguments cause no trouble for the macro because
// they sit inside the call's own parentheses. The parameter l hides a local of the same name, so
// the call goes to the link that Run passes in.
#define CALL(expr) [](CCadrel& l) { return l.expr; }

// Part, bank, channel, frequency, mode, lockout, tone type, tone, CTCSS, DCS, reverse, shift, offset, step,
// group, name.
const std::string kMemoryWrite = "MW1215"
                                 "00144500000"
                                 "210"
                                 "10"
                                 "08"
                                 "023"
                                 "03"
                                 "000600000"
                                 "05"
                                 "3"
                                 "REPEATER;";

// Rows do not depend on each other's order, since the state is reset before each one. Fixed-width
// fields are padded: AS with 3, 99, "7000000" and 2 gives 3, 99, 00007000000 and 2 run together.
// Many level settings on model 3 are followed by the bare query as a read-back, so 50 gives
// "PC050;PC;", while model 1 sends "PC005;" alone for 5. Limits are often tested from both sides,
// such as FW 9999, which is sent, and 10000, which is refused.
const SendCase kCases[] = {
    {3, "", "AC query", CALL(ConnAC("R", 0, 0, 0)), "AC;"},
    {3, "", "AC tuning 2 on model 3", CALL(ConnAC("W", 1, 1, 2)), "AC112;"},
    {1, "", "AC tuning 2 on model 1", CALL(ConnAC("W", 1, 1, 2)), ""},
    {1, "", "AC on model 1", CALL(ConnAC("W", 1, 0, 1)), "AC101;"},
    {3, "", "AG query of the sub receiver", CALL(ConnAG("R", 1, 0)), "AG1;"},
    {3, "", "AG set reads back", CALL(ConnAG("W", 1, 200)), "AG1200;AG1;"},
    {3, "", "AG level 256", CALL(ConnAG("W", 0, 256)), ""},
    {1, "", "AG query on model 1", CALL(ConnAG("R", 0, 0)), "AG;"},
    {1, "", "AG set on model 1", CALL(ConnAG("W", 0, 200)), "AG200;"},
    {1, "", "AG sub receiver on model 1", CALL(ConnAG("W", 1, 200)), ""},
    {3, "", "AI query", CALL(ConnAI("R", 0)), "AI;"},
    {3, "", "AI 0", CALL(ConnAI("W", 0)), "AI0;"},
    {1, "", "AI 1", CALL(ConnAI("W", 1)), ""},
    {2, "", "AI 2", CALL(ConnAI("W", 2)), "AI2;"},
    {3, "", "AL reads back", CALL(ConnAL("W", 4)), "AL004;AL;"},
    {3, "", "AL 5", CALL(ConnAL("W", 5)), ""},
    {1, "", "AL query on model 1", CALL(ConnAL("R", 0)), ""},
    {1, "", "AM query on model 1", CALL(ConnAM("R", 0)), "AM;"},
    {1, "", "AM set on model 1", CALL(ConnAM("W", 1)), ""},
    {3, "", "AM set", CALL(ConnAM("W", 1)), "AM1;"},
    {3, "", "AN 2", CALL(ConnAN("W", 2)), "AN2;"},
    {3, "", "AN 0", CALL(ConnAN("W", 0)), ""},
    {2, "", "AN query on model 2", CALL(ConnAN("R", 0)), "AN;"},
    {3, "", "AR query", CALL(ConnAR("R", 1, 0, 0)), "AR1;"},
    {3, "", "AR set", CALL(ConnAR("W", 1, 1, 5)), "AR115;"},
    {3, "", "AR value that does not fit", CALL(ConnAR("W", 1, 1, 12)), ""},
    {1, "", "AR on model 1", CALL(ConnAR("R", 0, 0, 0)), ""},
    {3, "", "AS query", CALL(ConnAS("R", 2, 15, T(""), 0)), "AS215;"},
    {3, "", "AS set", CALL(ConnAS("W", 3, 99, T("7000000"), 2)),
        "AS3990000700000"
        "02;"},
    {3, "", "AS group 4", CALL(ConnAS("W", 4, 0, T("7000000"), 2)), ""},
    {3, "", "BC manual", CALL(ConnBC("W", 2)), "BC2;"},
    {1, "", "BC manual on model 1", CALL(ConnBC("W", 2)), ""},
    {2, "", "BC query on model 2", CALL(ConnBC("R", 0)), ""},
    {3, "", "BD", CALL(ConnBD()), "BD;"},
    {1, "", "BD on model 1", CALL(ConnBD()), ""},
    {3, "", "BP reads back", CALL(ConnBP("W", 63)), "BP063;BP;"},
    {3, "", "BU", CALL(ConnBU()), "BU;"},
    {2, "", "BY", CALL(ConnBY()), "BY;"},
    {1, "", "CA", CALL(ConnCA("W", 1)), "CA1;"},
    {2, "", "CG 255 on model 2", CALL(ConnCG("W", 255)), "CG255;"},
    {3, "", "CG 101 on model 3", CALL(ConnCG("W", 101)), ""},
    {3, "", "CG reads back", CALL(ConnCG("W", 100)), "CG100;CG;"},
    {3, "", "CH down", CALL(ConnCH(1)), "CH1;"},
    {3, "", "CH 2", CALL(ConnCH(2)), ""},
    {3, "", "CI", CALL(ConnCI()), "CI;"},
    {3, "", "CM", CALL(ConnCM("W", 1)), "CM1;"},
    {1, "", "CN on model 1", CALL(ConnCN("W", 38)), "CN38;"},
    {3, "", "CN reads back", CALL(ConnCN("W", 1)), "CN01;CN;"},
    {3, "", "CN 39", CALL(ConnCN("W", 39)), ""},
    {2, "", "CT", CALL(ConnCT("W", 1)), "CT1;"},
    {3, "", "DC", CALL(ConnDC("W", 1, 0)), "DC10;"},
    {3, "", "DN 0 is bare", CALL(ConnDN(0)), "DN;"},
    {3, "", "DN 5", CALL(ConnDN(5)), "DN05;"},
    {3, "", "DN 100", CALL(ConnDN(100)), ""},
    {1, "", "DN on model 1 is always bare", CALL(ConnDN(55)), "DN;"},
    {3, "", "DQ", CALL(ConnDQ("R", 0)), "DQ;"},
    {1, "", "EX query on model 1", CALL(ConnEX("R", 12, 0, 0, 0, T(""))), "EX;"},
    {1, "", "EX set on model 1", CALL(ConnEX("W", 12, 74, 0, 0, T(""))), "EX0120074;"},
    {1, "", "EX menu 47 on model 1", CALL(ConnEX("W", 47, 0, 0, 0, T(""))), ""},
    {3, "", "EX query on model 3", CALL(ConnEX("R", 55, 0, 0, 0, T(""))), "EX0550000;"},
    {3, "", "EX set reads back", CALL(ConnEX("W", 55, 0, 0, 0, T("1"))), "EX05500001;EX0550000;"},
    {3, "", "EX text of 17", CALL(ConnEX("W", 55, 0, 0, 0, T("12345678901234567"))), ""},
    {3, "", "EX query menu that does not fit", CALL(ConnEX("R", 1000, 0, 0, 0, T(""))), ""},
    {3, "", "FA query", CALL(ConnFA("R", T(""))), "FA;"},
    {3, "", "FA leading blank", CALL(ConnFA("W", T(" 144000000"))), "FA00144000000;"},
    {3, "", "FA highest", CALL(ConnFA("W", T("99999999999"))), "FA99999999999;"},
    {3, "", "FA negative", CALL(ConnFA("W", T("-1"))), ""},
    {3, "", "FA twelve digits", CALL(ConnFA("W", T("123456789012"))), ""},
    {3, "", "FA empty", CALL(ConnFA("W", T(""))), ""},
    {3, "", "FA not a number", CALL(ConnFA("W", T("abc"))), ""},
    {3, "", "FA lower-case selector sets", CALL(ConnFA("r", T("7000000"))), "FA00007000000;"},
    {2, "", "FB on model 2", CALL(ConnFB("W", T("7000000"))), "FB00007000000;"},
    {3, "", "FC", CALL(ConnFC("W", T("435000000"))), "FC00435000000;"},
    {1, "", "FC on model 1", CALL(ConnFC("R", T(""))), ""},
    {2, "", "FD", CALL(ConnFD()), "FD;"},
    {1, "", "FD on model 1", CALL(ConnFD()), ""},
    {3, "", "FR call channel", CALL(ConnFR("W", 3)), "FR3;"},
    {1, "", "FR call channel on model 1", CALL(ConnFR("W", 3)), ""},
    {3, "", "FS", CALL(ConnFS("W", 1)), "FS1;"},
    {1, "", "FT", CALL(ConnFT("W", 2)), "FT2;"},
    {3, "", "FW", CALL(ConnFW("W", 9999)), "FW9999;"},
    {3, "", "FW 10000", CALL(ConnFW("W", 10000)), ""},
    {1, "", "GT 999 on model 1", CALL(ConnGT("W", 999)), "GT999;"},
    {2, "", "GT 256 on model 2", CALL(ConnGT("W", 256)), ""},
    {3, "", "GT reads back", CALL(ConnGT("W", 20)), "GT020;GT;"},
    {3, "", "GT 21", CALL(ConnGT("W", 21)), ""},
    {0, "", "ID on model 0", CALL(ConnID()), "ID;"},
    {3, "", "IF", CALL(ConnIF()), "IF;"},
    {0, "", "IF on model 0", CALL(ConnIF()), ""},
    {3, "", "IS query", CALL(ConnIS("R", T(" "), 0)), "IS;"},
    {1, "", "IS minus on model 1", CALL(ConnIS("W", T("-"), 120)), "IS-120;"},
    {2, "", "IS minus on model 2", CALL(ConnIS("W", T("-"), 120)), ""},
    {2, "", "IS plus 6000 on model 2", CALL(ConnIS("W", T("+"), 6000)), "IS+6000;"},
    {3, "", "IS on model 3", CALL(ConnIS("W", T(" "), 120)), "IS 0120;"},
    {3, "", "IS plus on model 3", CALL(ConnIS("W", T("+"), 120)), ""},
    {2, "", "KS 100 on model 2", CALL(ConnKS("W", 100)), "KS100;"},
    {3, "", "KS reads back", CALL(ConnKS("W", 10)), "KS010;KS;"},
    {3, "", "KS 61", CALL(ConnKS("W", 61)), ""},
    {3, "", "KY query", CALL(ConnKY("R", T(""))), "KY;"},
    {3, "", "KY padded", CALL(ConnKY("W", T("CQ"))), "KY CQ                      ;"},
    {3, "", "KY of 25", CALL(ConnKY("W", T("1234567890123456789012345"))), ""},
    {1, "", "LK on model 1", CALL(ConnLK("W", 2, 1)), "LK2;"},
    {3, "", "LK on model 3", CALL(ConnLK("W", 2, 1)), "LK21;"},
    {3, "", "LK 3", CALL(ConnLK("W", 3, 0)), ""},
    {2, "", "LM 4 on model 2", CALL(ConnLM("W", 4)), "LM4;"},
    {1, "", "LM 4 on model 1", CALL(ConnLM("W", 4)), ""},
    {3, "", "LT", CALL(ConnLT("W", 1)), "LT1;"},
    {1, "", "MC on model 1", CALL(ConnMC("W", 2, 15)), "MC 15;"},
    {3, "", "MC on model 3", CALL(ConnMC("W", 2, 15)), "MC215;"},
    {3, "", "MC query", CALL(ConnMC("R", 0, 0)), "MC;"},
    {3, "", "MD", CALL(ConnMD("W", 9)), "MD9;"},
    {3, "", "MD 10", CALL(ConnMD("W", 10)), ""},
    {0, "", "MD on model 0", CALL(ConnMD("R", 0)), ""},
    {3, "", "MF", CALL(ConnMF("W", 1)), "MF1;"},
    {2, "", "MG 255 on model 2", CALL(ConnMG("W", 255)), "MG255;"},
    {3, "", "MG reads back", CALL(ConnMG("W", 100)), "MG100;MG;"},
    {3, "", "ML reads back", CALL(ConnML("W", 9)), "ML009;ML;"},
    {3, "", "MO", CALL(ConnMO("W", 1)), "MO1;"},
    {1, "", "MR on model 1", CALL(ConnMR(1, 2, 15)), "MR1 15;"},
    {3, "", "MR on model 3", CALL(ConnMR(1, 2, 15)), "MR1215;"},
    {3, "", "MR part 2", CALL(ConnMR(2, 0, 0)), ""},
    {3, "", "MU query", CALL(ConnMU("R", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)), "MU;"},
    {3, "", "MU reads back", CALL(ConnMU("W", 1, 0, 1, 0, 1, 0, 1, 0, 1, 0)), "MU1010101010;MU;"},
    {3, "", "MU flag 2", CALL(ConnMU("W", 1, 0, 1, 0, 1, 0, 1, 0, 1, 2)), ""},
    {1, "", "MW on model 1",
        CALL(ConnMW(0, 2, 15, T("144500000"), 2, 1, 0, 12, 8, 120, 0, 3, 600000, 5, 3, T("REPEATER"))),
        "MW0 15"
        "00144500000"
        "2"
        "1"
        "0"
        "12 ;"},
    {3, "", "MW on model 3",
        CALL(ConnMW(1, 2, 15, T("144500000"), 2, 1, 0, 10, 8, 23, 0, 3, 600000, 5, 3, T("REPEATER"))),
        kMemoryWrite},
    {3, "", "MW name of 9",
        CALL(ConnMW(1, 2, 15, T("144500000"), 2, 1, 0, 10, 8, 23, 0, 3, 600000, 5, 3, T("REPEATERS"))), ""},
    {3, "", "MW reverse that does not fit",
        CALL(ConnMW(1, 2, 15, T("144500000"), 2, 1, 0, 10, 8, 23, 10, 3, 600000, 5, 3, T("R"))), ""},
    {3, "", "NB", CALL(ConnNB("W", 1)), "NB1;"},
    {2, "", "NL 255 on model 2", CALL(ConnNL("W", 255)), "NL255;"},
    {3, "", "NL reads back", CALL(ConnNL("W", 999)), "NL999;NL;"},
    {1, "", "NR", CALL(ConnNR("W", 2)), "NR2;"},
    {2, "", "NT", CALL(ConnNT("W", 1)), "NT1;"},
    {3, "", "OF", CALL(ConnOF("W", 59950000)), "OF059950000;"},
    {3, "", "OF above", CALL(ConnOF("W", 59950001)), ""},
    {3, "", "OI", CALL(ConnOI()), "OI;"},
    {1, "", "OI on model 1", CALL(ConnOI()), ""},
    {3, "", "OS", CALL(ConnOS("W", 3)), "OS3;"},
    {3, "", "PA", CALL(ConnPA("W", 1)), "PA1;"},
    {2, "", "PB 4 on model 2", CALL(ConnPB("W", 4)), "PB4;"},
    {3, "", "PC 0 on model 3", CALL(ConnPC("W", 0)), ""},
    {3, "", "PC reads back", CALL(ConnPC("W", 50)), "PC050;PC;"},
    {1, "", "PC 4 on model 1", CALL(ConnPC("W", 4)), ""},
    {1, "", "PC 5 on model 1, no read-back", CALL(ConnPC("W", 5)), "PC005;"},
    {2, "", "PC 9 on model 2", CALL(ConnPC("W", 9)), ""},
    {3, "", "PI", CALL(ConnPI(5)), "PI5;"},
    {3, "", "PI 6", CALL(ConnPI(6)), ""},
    {3, "", "PL reads back", CALL(ConnPL("W", 100, 50)), "PL100050;PL;"},
    {3, "", "PM", CALL(ConnPM("W", 5)), "PM5;"},
    {3, "", "PR", CALL(ConnPR("W", 1)), "PR1;"},
    {3, "", "PS 3 on model 3", CALL(ConnPS("W", 3)), "PS3;"},
    {1, "", "PS 2 on model 1", CALL(ConnPS("W", 2)), ""},
    {3, "", "QC reads back", CALL(ConnQC("W", 103)), "QC103;QC;"},
    {3, "", "QI", CALL(ConnQI()), "QI;"},
    {3, "", "QR", CALL(ConnQR("W", 1, 9)), "QR19;"},
    {3, "", "RA 99 on model 3", CALL(ConnRA("W", 99)), "RA99;"},
    {1, "", "RA 2 on model 1", CALL(ConnRA("W", 2)), ""},
    {2, "", "RA 3 on model 2", CALL(ConnRA("W", 3)), "RA03;"},
    {2, "", "RC", CALL(ConnRC()), "RC;"},
    {3, "SC0;", "RD 0 not scanning", CALL(ConnRD("W", 0)), "RD;"},
    {3, "SC1;", "RD 0 scanning", CALL(ConnRD("W", 0)), "RD;RD;"},
    {3, "SC0;", "RD 5 not scanning", CALL(ConnRD("W", 5)), "RD00005;"},
    {3, "SC1;", "RD 5 scanning", CALL(ConnRD("W", 5)), "RD00005;RD;"},
    {3, "", "RD 100000", CALL(ConnRD("W", 100000)), ""},
    {1, "", "RD on model 1 is bare", CALL(ConnRD("W", 5)), "RD;"},
    {1, "", "RD query on model 1", CALL(ConnRD("R", 0)), "RD;"},
    {2, "", "RD query on model 2", CALL(ConnRD("R", 0)), ""},
    {2, "", "RD set on model 2", CALL(ConnRD("W", 5)), ""},
    {1, "", "RG on model 1", CALL(ConnRG("W", 255)), "RG255;"},
    {3, "", "RG reads back", CALL(ConnRG("W", 255)), "RG255;RG;"},
    {3, "", "RL reads back", CALL(ConnRL("W", 9)), "RL09;RL;"},
    {3, "", "RM", CALL(ConnRM("W", 6)), "RM6;"},
    {3, "", "RT", CALL(ConnRT("W", 1)), "RT1;"},
    {2, "", "RU on model 2 is bare", CALL(ConnRU("W", 5)), "RU;"},
    {2, "", "RU query on model 2", CALL(ConnRU("R", 0)), "RU;"},
    {3, "SC0;", "RU on model 3", CALL(ConnRU("W", 99999)), "RU99999;"},
    {3, "", "RX", CALL(ConnRX()), "RX;"},
    {3, "", "SA without the name", CALL(ConnSA("W", 1, 9, 1, 1, 1, 1, 1, T("NAME"))), "SA1911111;"},
    {3, "", "SB", CALL(ConnSB("W", 1)), "SB1;"},
    {1, "", "SC 2 on model 1", CALL(ConnSC("W", 2)), ""},
    {3, "", "SC 6", CALL(ConnSC("W", 6)), "SC6;"},
    {2, "", "SD 950 on model 2", CALL(ConnSD("W", 950)), "SD0950;"},
    {3, "", "SD reads back", CALL(ConnSD("W", 1000)), "SD1000;SD;"},
    {1, "", "SH 20 on model 1", CALL(ConnSH("W", 20)), "SH20;"},
    {3, "", "SH 12 on model 3", CALL(ConnSH("W", 12)), ""},
    {2, "", "SH set on model 2", CALL(ConnSH("W", 1)), ""},
    {3, "", "SI", CALL(ConnSI(9, T("SAT1"))), "SI9SAT1;"},
    {3, "", "SI name of 9", CALL(ConnSI(9, T("SATELLITE"))), ""},
    {3, "", "SL", CALL(ConnSL("W", 11)), "SL11;"},
    {3, "", "SM index 2", CALL(ConnSM(2)), "SM2;"},
    {3, "", "SM index 4", CALL(ConnSM(4)), ""},
    {1, "", "SM on model 1", CALL(ConnSM(2)), "SM;"},
    {3, "", "SQ query", CALL(ConnSQ("R", 1, 0)), "SQ1;"},
    {3, "", "SQ reads back", CALL(ConnSQ("W", 0, 30)), "SQ0030;SQ0;"},
    {1, "", "SQ on model 1", CALL(ConnSQ("W", 0, 30)), "SQ030;"},
    {3, "", "SR", CALL(ConnSR(2)), "SR2;"},
    {3, "", "SR 3", CALL(ConnSR(3)), ""},
    {3, "", "SS", CALL(ConnSS("W", 2)), "SS2;"},
    {3, "", "ST", CALL(ConnST("W", 9)), "ST09;"},
    {3, "", "SU query with the first flag", CALL(ConnSU("R", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)), "SU1;"},
    {3, "", "SU reads back", CALL(ConnSU("W", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1)), "SU10000000001;SU1;"},
    {3, "", "SV", CALL(ConnSV()), "SV;"},
    {3, "", "TC query", CALL(ConnTC("R", 0, 0)), "TC;"},
    {3, "", "TC leave", CALL(ConnTC("W", 7, 1)), "\x03;\rTC 1;\r"},
    {3, "", "TC enter", CALL(ConnTC("W", 0, 0)), "\rTC 0;"},
    {3, "", "TC 2", CALL(ConnTC("W", 0, 2)), ""},
    {1, "", "TC on model 1", CALL(ConnTC("W", 0, 1)), ""},
    {3, "", "TD", CALL(ConnTD(9)), "TD09;"},
    {3, "", "TI", CALL(ConnTI()), "TI;"},
    {1, "", "TN on model 1", CALL(ConnTN("W", 39)), "TN39;"},
    {3, "", "TN reads back", CALL(ConnTN("W", 1)), "TN01;TN;"},
    {3, "", "TO 3 on model 3", CALL(ConnTO("W", 3)), "TO3;"},
    {2, "", "TO 3 on model 2", CALL(ConnTO("W", 3)), ""},
    {3, "", "TS", CALL(ConnTS("W", 1)), "TS1;"},
    {1, "", "TX", CALL(ConnTX()), "TX;"},
    {3, "", "TY", CALL(ConnTY()), "TY;"},
    {3, "", "UP 0 is bare", CALL(ConnUP(0)), "UP;"},
    {3, "", "UP 99", CALL(ConnUP(99)), "UP99;"},
    {1, "", "UP on model 1 is always bare", CALL(ConnUP(7)), "UP;"},
    {3, "", "UR right-justified", CALL(ConnUR(T("ABC"))), "UR" + std::string(125, ' ') + "ABC;"},
    {3, "", "UR of 129", CALL(ConnUR(T(std::string(129, 'A').c_str()))), ""},
    {1, "", "UT", CALL(ConnUT(T(std::string(128, 'F').c_str()))), "UT" + std::string(128, 'F') + ";"},
    {2, "", "UT on model 2", CALL(ConnUT(T("A"))), ""},
    {2, "", "VD 2700 on model 2", CALL(ConnVD("W", 2700)), "VD2700;"},
    {3, "", "VD reads back", CALL(ConnVD("W", 3000)), "VD3000;VD;"},
    {1, "", "VG on model 1", CALL(ConnVG("W", 9)), "VG009;"},
    {1, "", "VR", CALL(ConnVR(2)), "VR2;"},
    {1, "", "VR 3", CALL(ConnVR(3)), ""},
    {3, "", "VX", CALL(ConnVX("W", 1)), "VX1;"},
    {2, "", "XT query on model 2", CALL(ConnXT("R", 0)), ""},
    {3, "", "XT", CALL(ConnXT("W", 1)), "XT1;"},
};

TEST(SenderTest, EveryCommandInEveryForm)
{
    SenderFixture f;
    ASSERT_TRUE(f.opened);
    // The link is opened once and serves the whole table. The checks inside the loop are
    // non-fatal, so one wrong row does not hide the results of those after it.
    for (const SendCase& c : kCases) {
        // The reset has to come before the feed: it starts the row from a known state with its
        // model set, and the stored answer then belongs to that state. RD shows why the answer
        // matters: after "SC1;" a set is followed by a read-back, after "SC0;" it is not.
        Probe::Reset(c.model);
        Probe::Feed(c.before);
        const auto [result, bytes] = f.Run(c.call);
        EXPECT_EQ(bytes, c.expected) << "model " << c.model << ": " << c.what;
        // Derives the return value from the bytes, so "FW9999;" demands 1 and "" demands 0.
        EXPECT_EQ(result, c.expected.empty() ? 0 : 1) << "model " << c.model << ": " << c.what;
    }
}

TEST(SenderTest, ReadBackFollowsTenMillisecondsLater)
{
    SenderFixture f;
    ASSERT_TRUE(f.opened);
    Probe::Reset(3);
    // Taken before Run, so the measured span covers the set, the pause, the read-back and the
    // marker's arrival. That is why only a lower bound is checked: a slow machine lengthens the
    // span and cannot fail the test.
    const auto start = std::chrono::steady_clock::now();
    const auto [result, bytes] = f.Run(CALL(ConnPC("W", 50)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(10));
    EXPECT_EQ(bytes, "PC050;PC;");
    EXPECT_EQ(result, 1);
}

// Checks which stored answers a call clears, and as importantly which it leaves alone. A stale
// answer left in its slot would be taken for the reply to the new query.
TEST(SenderTest, QueriesEmptyTheirSlot)
{
    SenderFixture f;
    ASSERT_TRUE(f.opened);
    CCadrel& l = f.link;
    // Shared by the getters as a dump for their output. This test judges only their return values,
    // so it does not matter that RcvDataMR writes many fields into the same variable.
    UINT v = 0;
    BYTE text[20];
    // The AG and MR rows store two entries and query one, so they show that the other entry
    // survives. A query for receiver 7 leaves entry 1 in place, and the TI query leaves its slot
    // filled. The two PC rows make the same set of 60: model 3 reads back and so empties the slot,
    // model 1 does not and keeps the old answer.
    const struct {
        int model;
        const char* stored;
        std::function<int(CCadrel&)> query;
        std::function<int()> getter;
        // What the getter must return once the call has been made: 0 if the slot was emptied, 1 if
        // the answer is still there.
        int afterQuery;
    } cases[] = {
        {3, "PC050;", CALL(ConnPC("R", 0)), [&] { return l.RcvDataPC(&v); }, 0},
        {3, "AG0100;AG1100;", CALL(ConnAG("R", 1, 0)), [&] { return l.RcvDataAG(0, &v); }, 1},
        {3, "AG0100;AG1100;", CALL(ConnAG("R", 1, 0)), [&] { return l.RcvDataAG(1, &v); }, 0},
        {3, "AG0100;AG1100;", CALL(ConnAG("R", 7, 0)), [&] { return l.RcvDataAG(1, &v); }, 1},
        {3, "MR0215;MR1215;", CALL(ConnMR(1, 2, 15)),
            [&] { return l.RcvDataMR(0, &v, &v, text, &v, &v, &v, &v, &v, &v, &v, &v, &v, &v, &v, text); },
            1},
        {3, "MR0215;MR1215;", CALL(ConnMR(1, 2, 15)),
            [&] { return l.RcvDataMR(1, &v, &v, text, &v, &v, &v, &v, &v, &v, &v, &v, &v, &v, &v, text); },
            0},
        {3, "TI101;", CALL(ConnTI()), [&] { return l.RcvDataTI(&v, &v, &v); }, 1},
        {3, "PC050;", CALL(ConnPC("W", 60)), [&] { return l.RcvDataPC(&v); }, 0}, // by the read-back
        {1, "PC050;", CALL(ConnPC("W", 60)), [&] { return l.RcvDataPC(&v); }, 1},
    };
    for (const auto& c : cases) {
        Probe::Reset(c.model);
        Probe::Feed(c.stored);
        // Proves that the answer was stored in the first place. Without this, a 0 after the query
        // could just as well mean that the feed was never accepted.
        ASSERT_EQ(c.getter(), 1) << c.stored;
        f.Run(c.query);
        EXPECT_EQ(c.getter(), c.afterQuery) << c.stored;
    }
}

// A query empties what the plain getters read until its answer comes; the
// last known answer stays readable meanwhile (also through a read-back),
// and the answer replaces it.
TEST(SenderTest, TheLastKnownAnswerOutlivesAQuery)
{
    SenderFixture f;
    ASSERT_TRUE(f.opened);
    // Also a CCadrel, so the same getters can be run on it. It differs from the link in what it
    // reports while a query is open.
    CCadrel& known = LastKnownAnswers();
    // Written by the getters through their reference capture. It keeps its old value when a getter
    // finds nothing, so it may be compared only after a getter has returned 1.
    UINT v = 0;
    // The getter takes the object as a parameter, so one lambda reads both views. In the last row
    // 50 is stored and 60 is set: the read-back empties the link's slot while the last known value
    // stays 50, and once "PC060;" is fed both views give 60.
    const struct {
        const char* stored;
        std::function<int(CCadrel&)> query;
        std::function<int(CCadrel&)> getter;
        const char* answer;
        UINT before;
        UINT after;
    } cases[] = {
        {"PS1;", CALL(ConnPS("R", 0)), [&](CCadrel& l) { return l.RcvDataPS(&v); }, "PS0;", 1, 0},
        {"AI2;", CALL(ConnAI("R", 0)), [&](CCadrel& l) { return l.RcvDataAI(&v); }, "AI0;", 2, 0},
        {"AG0100;AG1120;", CALL(ConnAG("R", 1, 0)), [&](CCadrel& l) { return l.RcvDataAG(1, &v); }, "AG1130;",
            120, 130},
        {"PC050;", CALL(ConnPC("W", 60)), [&](CCadrel& l) { return l.RcvDataPC(&v); }, "PC060;", 50, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Probe::Reset(3);
        // Confirms that the reset also cleared the last known answers; otherwise a value from an
        // earlier test or row could satisfy the checks below.
        EXPECT_EQ(c.getter(known), 0) << "nothing known before the first answer";
        Probe::Feed(c.stored);
        f.Run(c.query);
        // Between query and answer the two views must disagree: the link has nothing, the last
        // known answers still give the old value. The second check is fatal because v means
        // nothing if its getter fails.
        EXPECT_EQ(c.getter(f.link), 0);
        ASSERT_EQ(c.getter(known), 1);
        EXPECT_EQ(v, c.before);
        // Plays the part of the radio's reply, which this fixture's radio does not send by itself
        // for these commands.
        Probe::Feed(c.answer);
        ASSERT_EQ(c.getter(known), 1);
        EXPECT_EQ(v, c.after);
        ASSERT_EQ(c.getter(f.link), 1);
        EXPECT_EQ(v, c.after);
    }
}

// For these commands the slot is emptied before the model is checked, so even a call that returns
// 0 and writes nothing discards the stored answer. Moving the model check ahead of the clearing
// would break this test.
TEST(SenderTest, SomeQueriesEmptyTheSlotEvenWhenTheModelRefusesThem)
{
    SenderFixture f;
    ASSERT_TRUE(f.opened);
    CCadrel& l = f.link;
    UINT v[15];
    BYTE text[20];
    const struct {
        const char* stored;
        std::function<int(CCadrel&)> query;
        std::function<int()> getter;
    } cases[] = {
        {"BY10;", CALL(ConnBY()), [&] { return l.RcvDataBY(&v[0], &v[1]); }},
        {"FD1234;", CALL(ConnFD()), [&] { return l.RcvDataFD(text); }},
        {"IF"
         "00014195000"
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
         "1;",
            CALL(ConnIF()),
            [&] {
                // Takes one text and fourteen numbers, v[0] to v[13], as many as the pieces that
                // follow the prefix in the answer above. The array must stay at least that long.
                return l.RcvDataIF(text, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9],
                    &v[10], &v[11], &v[12], &v[13]);
            }},
        {"RX0;", CALL(ConnRX()), [&] { return l.RcvDataRX(&v[0]); }},
        {"TX1;", CALL(ConnTX()), [&] { return l.RcvDataTX(&v[0]); }},
        {"TY2A0;", CALL(ConnTY()),
            [&] { return l.RcvDataTY(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]); }},
    };
    for (const auto& c : cases) {
        Probe::Reset(3);
        Probe::Feed(c.stored);
        ASSERT_EQ(c.getter(), 1) << c.stored;
        // The model is changed directly in the state and not through Probe::Reset, which would
        // start from a fresh state and wipe the very answer whose clearing is being tested. Model
        // 0 makes the call refuse.
        cadrel::State().model = 0;
        EXPECT_EQ(f.Run(c.query), std::make_pair(0, std::string())) << c.stored;
        // Back to the model under which the getter succeeded before, so that a 0 from it can come
        // only from the emptied slot and not from the changed model.
        cadrel::State().model = 3;
        EXPECT_EQ(c.getter(), 0) << c.stored;
    }
}

// The steps build on each other without a reset: direct mode is entered by an answer, ordinary
// commands bounce, the terminal command and raw text pass, and after leaving the same MD call goes
// out that was refused at the start.
TEST(SenderTest, DirectModeRefusesAllButTheTerminalCommand)
{
    SenderFixture f;
    ASSERT_TRUE(f.opened);
    Probe::Reset(3);
    // Direct mode is entered here by what the radio reports, without any call to ConnTC.
    Probe::Feed("TC 0;");
    ASSERT_TRUE(cadrel::State().status.direct);
    EXPECT_EQ(f.Run(CALL(ConnMD("W", 1))), std::make_pair(0, std::string()));
    EXPECT_EQ(f.Run(CALL(ConnID())), std::make_pair(0, std::string()));
    EXPECT_EQ(f.Run(CALL(ConnTC("R", 0, 0))), std::make_pair(1, std::string("TC;")));
    // Raw text arrives exactly as given, with no terminator or padding added. Run depends on this
    // for its marker.
    EXPECT_EQ(f.Run(CALL(ConnDirect(T("text")))), std::make_pair(1, std::string("text")));
    EXPECT_EQ(f.Run(CALL(ConnTC("W", 0, 1))), std::make_pair(1, std::string("\x03;\rTC 1;\r")));
    // Sending the command to leave is enough to end direct mode; no answer from the radio is fed
    // before this check.
    EXPECT_FALSE(cadrel::State().status.direct);
    EXPECT_EQ(f.Run(CALL(ConnMD("W", 1))), std::make_pair(1, std::string("MD1;")));
}

// Once the radio has answered that it is off, only its power, reporting and
// receive commands go out; a refused query still empties its slot, so that
// the answer from before the power-off does not pass for its answer; the
// radio's power-on lifts the refusal.
TEST(SenderTest, ARadioThatSaidItIsOffTakesOnlyPowerReportingAndReceive)
{
    SenderFixture f;
    ASSERT_TRUE(f.opened);
    CCadrel& l = f.link;
    Probe::Reset(3);
    // The order matters: the frequency must be stored while the radio still counts as on, and the
    // power answer then switches the state. The stored frequency is what the refused query has to
    // clear later.
    Probe::Feed("FA00014195000;PS0;");
    ASSERT_TRUE(RadioSaidOff());
    // Unlike the main table, these calls run one after another on the same state, without a reset
    // in between. A call added here sees whatever the ones before it left behind.
    const struct {
        const char* what;
        std::function<int(CCadrel&)> call;
        std::string expected; // "" = refused
    } cases[] = {
        {"a setting", CALL(ConnFA("W", T("7000000"))), ""},
        {"a query", CALL(ConnFA("R", T(""))), ""},
        {"the identity query", CALL(ConnID()), ""},
        {"the power query", CALL(ConnPS("R", 0)), "PS;"},
        {"switching it on", CALL(ConnPS("W", 1)), "PS1;"},
        {"reporting off", CALL(ConnAI("W", 0)), "AI0;"},
        {"receive", CALL(ConnRX()), "RX;"},
    };
    for (const auto& c : cases) {
        const auto [result, bytes] = f.Run(c.call);
        EXPECT_EQ(bytes, c.expected) << c.what;
        EXPECT_EQ(result, c.expected.empty() ? 0 : 1) << c.what;
    }
    // Leaves room for the eleven digits of an FA answer and a terminating zero.
    BYTE frequency[12] = {};
    // The frequency fed at the start is gone although no FA command ever reached the line, because
    // the refused query emptied the slot.
    EXPECT_EQ(l.RcvDataFA(frequency), 0);
    // The refusal is lifted by the radio's own report; the same FA query that was refused above
    // now goes out.
    Probe::Feed("PS1;");
    EXPECT_EQ(f.Run(CALL(ConnFA("R", T("")))), std::make_pair(1, std::string("FA;")));
}

TEST(SenderTest, ClosedPortRefusesEverything)
{
    // A bare link is used because the fixture would open the port. Model 3 accepts commands of
    // these kinds when the port is open, so the zeros come from the closed port and not from the
    // model.
    CCadrel link;
    Probe::Reset(3);
    EXPECT_EQ(link.ConnFA("W", T("7000000")), 0);
    EXPECT_EQ(link.ConnTC("W", 0, 1), 0);
    EXPECT_EQ(link.ConnID(), 0);
}

// Two threads send through two different CCadrel objects onto one line. Each command must arrive
// in one piece, which requires the sending to be serialised across objects and not merely within
// one.
TEST(SenderTest, CommandsFromSeveralThreadsNeverMix)
{
    SenderFixture f;
    ASSERT_TRUE(f.opened);
    Probe::Reset(1);
    f.radio.ClearReceived();
    // Fills the 128 characters of UR completely, so no padding is added and the expected command
    // is simply prefix, text and semicolon. Its length gives another command ample room to break
    // in, and the change from A to B would expose a piece that went missing or moved.
    const std::string ur = std::string(64, 'A') + std::string(64, 'B');
    std::thread a([&] {
        for (int i = 0; i < 200; ++i)
            f.link.ConnUR(T(ur.c_str()));
    });
    std::thread b([&] {
        // Never opened itself, yet its commands are expected on the line, since it shares the port
        // that the fixture opened.
        CCadrel other;
        for (int i = 0; i < 200; ++i)
            other.ConnKY("W", T("CQ CQ CQ DE TEST"));
    });
    a.join();
    b.join();
    const std::string urCommand = "UR" + ur + ";";
    // The sixteen characters of the text are followed by eight blanks, because KY pads its text to
    // 24.
    const std::string kyCommand = "KY CQ CQ CQ DE TEST        ;";
    ASSERT_TRUE(f.radio.WaitForReceived(std::string(), 100));
    // The threads having finished does not mean that the radio has received everything, so the
    // test waits for all 200 + 200 commands. A command that was refused or swallowed would leave
    // the count short and fail here.
    ASSERT_TRUE(link_test::WaitUntil([&] { return f.radio.Commands().size() >= 400; }));
    // Commands from the two threads may alternate in any order; only their wholeness is checked.
    // Interleaved bytes would produce a command equal to neither text.
    for (const auto& [command, at] : f.radio.Commands())
        ASSERT_TRUE(command == urCommand || command == kyCommand) << command;
}

} // namespace

TEST(SenderTest, AQueryIsAwaitedUntilItsAnswerIsStored)
{
    SenderFixture f;
    ASSERT_TRUE(f.opened);
    CCadrel& l = f.link;
    struct Case {
        int model;
        std::function<int(CCadrel&)> call;
        const char* letters;
        // Picks the entry for commands that keep several, such as the two receivers of AG; the
        // rows for other commands pass 0.
        UINT index;
        int awaited;
    };
    const Case cases[] = {
        {3, CALL(ConnFT("R", 0)), "FT", 0, 1},
        {3, CALL(ConnFT("W", 1)), "FT", 0, 0}, // a set asks for nothing
        {3, CALL(ConnAG("R", 1, 0)), "AG", 1, 1},
        {3, CALL(ConnAG("R", 1, 0)), "AG", 0, 0}, // the other receiver's entry
        {2, CALL(ConnXT("R", 0)), "XT", 0, 0}, // the model has no such query: nothing went out
    };
    for (const Case& c : cases) {
        Probe::Reset(c.model);
        // The reset must also forget open queries. The first row leaves an FT query unanswered,
        // and the second row would fail here if it were still counted.
        EXPECT_EQ(l.AwaitsAnswer(c.letters, c.index), 0);
        f.Run(c.call);
        EXPECT_EQ(l.AwaitsAnswer(c.letters, c.index), c.awaited) << c.letters;
    }
    Probe::Reset(3);
    // The radio has no scripted answer for FR, so the query stays open until the line below feeds
    // one.
    f.Run(CALL(ConnFR("R", 0)));
    Probe::Feed("FR1;");
    EXPECT_EQ(l.AwaitsAnswer("FR", 0), 0) << "the answer came";
}

// The radio's pace: an answer measures from the oldest of its command's
// queries still open (the radio answers them in order), and a report that
// answers no query measures nothing.
TEST(SenderTest, TheAnswerDelayRunsFromTheOldestQueryStillOpen)
{
    SenderFixture f;
    ASSERT_TRUE(f.opened);
    CCadrel& l = f.link;
    Probe::Reset(3);
    // Zero stands for no measurement yet.
    EXPECT_EQ(l.AnswerDelayMs(), 0u);
    constexpr unsigned kPauseMs = 200;
    // Opens the first of two queries. With the pause between them, the first answer tells the two
    // possible starting points apart: counted from this query the delay is at least 200 ms,
    // counted from the second it would normally be far shorter.
    f.Run(CALL(ConnPS("R", 0)));
    platform::Sleep(kPauseMs);
    f.Run(CALL(ConnPS("R", 0)));
    Probe::Feed("PS1;");
    EXPECT_GE(l.AnswerDelayMs(), kPauseMs);
    Probe::Feed("PS1;");
    // Kept only for comparison. Its size is not checked, because it depends on how quickly the
    // second answer followed its query.
    const unsigned second = l.AnswerDelayMs();
    // Makes a wrong measurement visible: if the report below were counted from the second query,
    // the delay would grow by at least this pause and no longer equal the value kept above.
    platform::Sleep(kPauseMs);
    Probe::Feed("PS1;"); // a report: no query open
    EXPECT_EQ(l.AnswerDelayMs(), second);
}
