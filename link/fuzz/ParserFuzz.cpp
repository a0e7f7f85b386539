// Feeds arbitrary received bytes to the answer parser (or, in direct mode, to
// the terminal text), then reads every kind of stored answer back.
//
// First byte: bits 0-1 the model code, bit 2 direct mode. The rest is what
// one read of the reader thread would hand over.
#include "link/Cadrel.h"
#include "link/LinkState.h"
#include "platform/MessageQueue.h"

#include <cstdint>
#include <string>

namespace {

class FuzzLink : public CCadrel {
public:
    using CCadrel::ConstituteData;
    using CCadrel::DirectDataIO;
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
    // As the reader hands text over: at most 1023 characters, up to a NUL.
    std::string text(reinterpret_cast<const char*>(data + 1), std::min<std::size_t>(size - 1, 1023));
    text.resize(std::char_traits<char>::length(text.c_str()));
    if (data[0] & 4) {
        FuzzLink::DirectDataIO(reinterpret_cast<const BYTE*>(text.c_str()), FuzzLink::StatusBlock());
    } else {
        text.resize(text.rfind(';') == std::string::npos ? 0 : text.rfind(';') + 1);
        FuzzLink::ConstituteData(reinterpret_cast<const BYTE*>(text.c_str()), FuzzLink::StatusBlock());
    }
    platform::DeliverPostedMessages(100000);
    link.ReadEverything();
    return 0;
}
