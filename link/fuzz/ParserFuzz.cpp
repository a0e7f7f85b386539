// Feeds arbitrary received bytes through the reader thread's accumulation to
// the answer parser (or, in direct mode, to the terminal text), then reads
// every kind of stored answer back.
//
// First byte: bits 0-1 the model code, bit 2 direct mode. The rest is what
// the line delivers, cut into reads whose sizes come from the input's last
// bytes (each read at most what the reader's buffer has room for, as the
// reader asks for no more); then the line goes quiet.
#include "link/Accumulator.h"
#include "link/Cadrel.h"
#include "link/LinkState.h"
#include "platform/MessageQueue.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <vector>

namespace {

class FuzzLink : public CCadrel {
public:
    using CCadrel::HandOnQuietLine;
    using CCadrel::HandOnRead;
    using CCadrel::StatusBlock;

    void ReadEverything()
    {
        BYTE texts[4][64];
        UINT n[16];
        for (UINT i = 0; i < 5; ++i) {
            RcvDataAG(i, &n[0]);
            RcvDataSQ(i, &n[0]);
            RcvDataAR(i, &n[0], &n[1]);
            RcvDataSM(i, &n[0]);
            RcvDataMR(i, &n[0], &n[1], texts[0], &n[2], &n[3], &n[4], &n[5], &n[6], &n[7], &n[8], &n[9],
                &n[10], &n[11], &n[12], texts[1]);
        }
        RcvDataIF(texts[0], &n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6], &n[7], &n[8], &n[9], &n[10],
            &n[11], &n[12], &n[13]);
        RcvDataOI(texts[0], &n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6], &n[7], &n[8], &n[9], &n[10],
            &n[11], &n[12], &n[13]);
        RcvDataEX(&n[0], &n[1], &n[2], &n[3], texts[0]);
        RcvDataPK(texts[0], texts[1], texts[2], texts[3]);
        RcvDataSA(&n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6], texts[0]);
        RcvDataAS(&n[0], &n[1], texts[0], &n[2]);
        RcvDataFA(texts[0]);
        RcvDataFB(texts[0]);
        RcvDataFC(texts[0]);
        RcvDataFD(texts[0]);
        RcvDataIS(texts[0], &n[0]);
        RcvDataTY(&n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6], &n[7], &n[8]);
        RcvDataSU(&n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6], &n[7], &n[8], &n[9], &n[10]);
        RcvDataMU(&n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6], &n[7], &n[8], &n[9]);
        BYTE terminal[1024];
        RcvDataDirect(terminal);
        GetType();
        for (UINT which = 0; which < 4; ++which)
            GetRcvBand(which, 0);
    }
};

class Sink : public platform::MessageReceiver {
public:
    void OnWindowMessage(UINT, WPARAM, LPARAM) override { }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Sink sink;
    static const HWND window = platform::RegisterWindow(&sink);
    static FuzzLink link;
    if (size == 0)
        return 0;
    cadrel::LinkState& state = cadrel::State();
    state.ClearStatus();
    state.model = data[0] & 3;
    link.WinMsgSendReg(window);
    auto* status = static_cast<cadrel::StatusBlock*>(FuzzLink::StatusBlock());
    status->direct = (data[0] & 4) != 0;
    FuzzedDataProvider line(data + 1, size - 1);
    cadrel::Accumulator accumulator;
    while (line.remaining_bytes() > 0) {
        const std::size_t wanted = line.ConsumeIntegralInRange<std::size_t>(1, accumulator.Room());
        std::vector<char> read = line.ConsumeBytes<char>(wanted);
        if (read.empty())
            break;
        FuzzLink::HandOnRead(accumulator, read.data(), read.size(), status);
    }
    // Then the line goes quiet: a tail held back in direct mode is shown.
    FuzzLink::HandOnQuietLine(accumulator, status);
    platform::DeliverPostedMessages(100000);
    link.ReadEverything();
    return 0;
}
