// The multi-function library's functions while their windows are closed:
// values handed to a closed window change nothing, the readers give what a
// closed window gives, and destroying a window that does not exist is harmless.
#include "multiwin/Kavrel.h"
#include "platform/testing/SideWindowCalls.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

using testing_env::ExpectEachLeavesNoWindow;
using testing_env::ExpectNoWindowLeft;
using testing_env::NamedCall;
using testing_env::RunEach;

// Every function that hands an answer or a value to a window.
const NamedCall kValueCalls[] = {
    {"KavrelMsgAL", [] { KavrelMsgAL(3); }},
    {"KavrelMsgCG", [] { KavrelMsgCG(50); }},
    {"KavrelMsgCN", [] { KavrelMsgCN(12); }},
    {"KavrelMsgEX", [] { KavrelMsgEX(23, 0, 0, 0, "1"); }},
    {"KavrelMsgID", [] { KavrelMsgID(19); }},
    {"KavrelMsgKS", [] { KavrelMsgKS(20); }},
    {"KavrelMsgMD", [] { KavrelMsgMD(5); }},
    {"KavrelMsgMG", [] { KavrelMsgMG(50); }},
    {"KavrelMsgML", [] { KavrelMsgML(4); }},
    {"KavrelMsgNL", [] { KavrelMsgNL(5); }},
    {"KavrelMsgNR", [] { KavrelMsgNR(2); }},
    {"KavrelMsgOF", [] { KavrelMsgOF(600000); }},
    {"KavrelMsgPC", [] { KavrelMsgPC(100); }},
    {"KavrelMsgPL", [] { KavrelMsgPL(40, 60); }},
    {"KavrelMsgQC", [] { KavrelMsgQC(17); }},
    {"KavrelMsgRL", [] { KavrelMsgRL(8); }},
    {"KavrelMsgSD", [] { KavrelMsgSD(300); }},
    {"KavrelMsgTN", [] { KavrelMsgTN(39); }},
    {"KavrelMsgVD", [] { KavrelMsgVD(1500); }},
    {"KavrelMsgVG", [] { KavrelMsgVG(5); }},
    {"KavrelFreqChg", [] { KavrelFreqChg(12); }},
    {"KavrelMsgDC", [] { KavrelMsgDC(0, 1); }},
    {"KavrelBandWritten", KavrelBandWritten},
    {"KavrelMsgMU", [] { KavrelMsgMU(1, 0, 0, 0, 0, 0, 0, 0, 0, 1); }},
    {"KavrelMsgSU", [] { KavrelMsgSU(1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0); }},
    {"KavrelMsgGT", [] { KavrelMsgGT(7); }},
    {"RadioAgcMsgMD", [] { RadioAgcMsgMD(4); }},
    {"KavrelSetSmn", [] { KavrelSetSmn("SAT1"); }},
    {"KavrelMsgPS", [] { KavrelMsgPS(1); }},
    {"KavrelSetMemVal",
        [] { KavrelSetMemVal(14195000, 2, 3, 14295000, 2, 3, 0, 0, 0, 1, 2, 3, 0, 4, "NAME", 1); }},
    {"KavrelOfferMemModes", [] { KavrelOfferMemModes(kSubBandMemoryModes); }},
    {"KavrelAwaitMemTransmit", [] { KavrelAwaitMemTransmit(); }},
    {"KavrelSetMemTransmit", [] { KavrelSetMemTransmit(14295000, 2, 3); }},
};

// The last test closes the windows opened from kViewCalls only through this table, so a window
// viewed there without an entry here would stay open and fail its ExpectNoWindowLeft check.
const NamedCall kDestroyCalls[] = {
    {"KavrelDestroy", KavrelDestroy},
    {"RadioMchDestroy", RadioMchDestroy},
    {"RadioMgrDestroy", RadioMgrDestroy},
    {"RadioSgrDestroy", RadioSgrDestroy},
    {"RadioSmnDestroy", RadioSmnDestroy},
    {"RadioAgcDestroy", RadioAgcDestroy},
    {"FennicDestroy", FennicDestroy},
};

// In the same order as kDestroyCalls.
const NamedCall kViewCalls[] = {
    {"KavrelView", [] { KavrelView(nullptr, 2); }},
    {"RadioMchView", [] { RadioMchView(nullptr); }},
    {"RadioMgrView", [] { RadioMgrView(nullptr); }},
    {"RadioSgrView", [] { RadioSgrView(nullptr); }},
    {"RadioSmnView", [] { RadioSmnView(nullptr); }},
    {"RadioAgcView", [] { RadioAgcView(nullptr); }},
    {"FennicView", [] { FennicView(nullptr); }},
};

// The readers as for a closed window: KavrelGetMemVal zeroes every output
// (the fields go straight into a record, as the program passes them) and
// KavrelGetSmn leaves its buffer alone.
void ExpectReadersAsClosed()
{
    // Each output starts with a value the reader has to replace: the name holds text, the thirteen
    // numbers hold 9 and both frequencies are non-zero. If they started at zero, a reader that
    // wrote nothing would pass as well.
    MemoryChannelRecord record;
    std::strcpy(record.name, "OLDNAME");
    for (int* field : {&record.rxMode, &record.rxStep, &record.txMode, &record.txStep, &record.offset,
             &record.shift, &record.reverse, &record.toneNo, &record.ctcssNo, &record.dcsCode,
             &record.toneType, &record.group, &record.lockout})
        *field = 9;
    std::int64_t rxFreq = 14195000;
    std::int64_t txFreq = 14295000;

    // The outputs are matched by position alone and most are int pointers, so two swapped
    // arguments still compile. A swap would not show here either, because each number is expected
    // to be zero; the round trips in MemoryTest are what depend on the order.
    KavrelGetMemVal(&rxFreq, &record.rxMode, &record.rxStep, &txFreq, &record.txMode, &record.txStep,
        &record.offset, &record.shift, &record.reverse, &record.toneNo, &record.ctcssNo, &record.dcsCode,
        &record.toneType, &record.group, record.name, &record.lockout);

    EXPECT_EQ(rxFreq, 0);
    EXPECT_EQ(txFreq, 0);
    // The braces copy the fields as they are at this point, so this loop has to stay after the
    // call.
    for (int field : {record.rxMode, record.rxStep, record.txMode, record.txStep, record.offset, record.shift,
             record.reverse, record.toneNo, record.ctcssNo, record.dcsCode, record.toneType, record.group,
             record.lockout})
        EXPECT_EQ(field, 0);
    // The name counts as cleared once its first byte is the terminator, which has to replace the O
    // of OLDNAME.
    EXPECT_STREQ(record.name, "");

    // This reader follows the opposite rule to the one above: with no window the caller's text has
    // to survive, so the buffer starts with something recognisable.
    char smn[10] = "KEEP";
    KavrelGetSmn(smn);
    EXPECT_STREQ(smn, "KEEP");
}

TEST(KavrelExports, ReadersOfClosedWindowsGiveZeroesOrNothing)
{
    ExpectReadersAsClosed();
}

TEST(KavrelExports, ValuesForClosedWindowsChangeNothing)
{
    // A setter that created its window on demand would leave one behind and fail here.
    ExpectEachLeavesNoWindow(kValueCalls);
}

TEST(KavrelExports, DestroyWithoutWindowIsHarmlessEvenTwice)
{
    ExpectEachLeavesNoWindow(kDestroyCalls);
    // The second pass meets whatever state the first one left, so a destroy function that forgets
    // to note that its window is gone would show only here.
    ExpectEachLeavesNoWindow(kDestroyCalls);
}

TEST(KavrelExports, DestroyingEveryViewedWindowLeavesThemClosed)
{
    // All seven windows are open together before the first is destroyed, so closing one must not
    // rely on the others being closed already.
    RunEach(kViewCalls);
    RunEach(kDestroyCalls);
    ExpectNoWindowLeft();
    // Unlike in the first test, the windows have existed by now. A reader that still held on to a
    // destroyed window would show here instead of giving zeroes.
    ExpectReadersAsClosed();
}

} // namespace
