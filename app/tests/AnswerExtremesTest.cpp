// Every answer the link stores, with the most extreme fields its layout can
// carry, goes through the panel's dispatch into the panel and every open side
// window. A radio may send any of them: nothing may overflow, index outside a
// table or end the program (the sanitizer build checks the arithmetic), the
// panel goes on answering, and what the panel writes in reply stays a
// handful of commands.
#include "app/PanelIds.h"
#include "app/tests/PanelLinkFixture.h"
#include "link/CommandTable.h"
#include "link/RadioCodes.h"
#include "tools/radiosim/testing/RefusalCheck.h"

#include <algorithm>
#include <string>

namespace {

// How the fields of one generated answer are filled.
enum class Extreme {
    Nines, // every digit 9, numbers as wide as the field (an open number past the int range)
    Negative, // numbers "-" and nines, digits the lowest character the link takes
    TopCharacters, // digits the highest printable character
    Missing, // nothing after the letters (and the index): digits read as NUL; blanks where the length is
             // fixed
};

constexpr Extreme kExtremes[] = {Extreme::Nines, Extreme::Negative, Extreme::TopCharacters, Extreme::Missing};

// The most commands one answer (or one batch of them) may make the panel
// write: a menu item answer makes the MULTI window read its list anew.
constexpr std::size_t kMostCommandsAnAnswerAsks = 32;

// Wider than the int range, whatever sign.
constexpr std::size_t kOpenNumberDigits = 12;

std::string Repeat(char c, std::size_t count)
{
    return std::string(count, c);
}

// The characters of one field of the given width (0: up to the end).
std::string FieldText(const cadrel::Field& field, Extreme extreme)
{
    const std::size_t width = field.width == 0 ? kOpenNumberDigits : field.width;
    switch (field.kind) {
    case cadrel::FieldKind::Digit:
        return {extreme == Extreme::Nines ? '9' : extreme == Extreme::Negative ? ' ' : '~'};
    case cadrel::FieldKind::Pair:
        return extreme == Extreme::Nines ? "99" : extreme == Extreme::Negative ? "  " : "~~";
    case cadrel::FieldKind::HexBits:
        return extreme == Extreme::Nines ? "FF" : extreme == Extreme::Negative ? "00" : "~~";
    case cadrel::FieldKind::Number:
    case cadrel::FieldKind::NumberRest:
    case cadrel::FieldKind::Text:
    case cadrel::FieldKind::TextRest: {
        const std::size_t size = field.size == 0 ? width : std::min<std::size_t>(width, field.size - 1u);
        if (extreme == Extreme::Negative)
            return "-" + Repeat('9', size - 1);
        return Repeat(
            extreme == Extreme::TopCharacters && field.kind == cadrel::FieldKind::TextRest ? '~' : '9', size);
    }
    }
    return {};
}

// The answer of a layout with every field filled the given way, for entry
// `entry` of an indexed layout.
std::string ExtremeAnswer(
    const cadrel::Command& command, const cadrel::Layout& layout, Extreme extreme, int entry)
{
    const char gap = extreme == Extreme::Negative || extreme == Extreme::Missing ? ' ' : '9';
    std::string fields;
    const auto put = [&](std::size_t pos, const std::string& text) {
        if (fields.size() < pos + text.size())
            fields.resize(pos + text.size(), gap);
        fields.replace(pos, text.size(), text);
    };
    if (extreme != Extreme::Missing)
        for (const cadrel::Field& field : layout.fields)
            put(field.pos, FieldText(field, extreme));
    if (layout.length != 0)
        fields.resize(layout.length, gap);
    if (layout.indexPos >= 0)
        put(static_cast<std::size_t>(layout.indexPos), std::string(1, static_cast<char>('0' + entry)));
    return std::string(command.letters.data(), 2) + fields + ";";
}

// Answers that change what the link is talking to or whether the radio is
// on: sent after the others, so that those reach a panel that is on.
bool Disruptive(const cadrel::Command& command)
{
    return command.Is("ID") || command.Is("PS");
}

// The side windows the panel opens from its menus.
constexpr int kSideWindowMenus[] = {ID_RADIO_MENU, ID_RADIO_MULTI, ID_DSP_RX_FILTER, ID_SCAN_SCAN_GROUP,
    ID_MEMORY_M_GROUP, ID_RADIO_AGC, ID_DSP_AUDIO_EDITOR_DESIGN, ID_DSP_AUDIO_EDITOR_SAMPLES,
    ID_MODE_AUTO_MODE_FREQ, ID_LINK_SETUP, ID_SCAN_VISUAL_SCAN, ID_TX_RX_KEYING};

class AnswerExtremesTest : public PanelLinkTest, public ::testing::WithParamInterface<int> {
protected:
    void OpenEverySideWindow()
    {
        // The radio menu and the visual scan open only while P.C.T. is off
        // (the radio of identity 18 has no P.C.T.).
        if (GetParam() == kIdentityFull) {
            ASSERT_TRUE(sim->Operate("CM0;"));
        }
        sim->Inject("CM0;");
        HandleAnswersSoFar();
        for (int id : kSideWindowMenus)
            panel->OnMenuCommand(id);
        HandleAnswersSoFar();
    }

    // A getter reads the latest answer: each answer is handled before the
    // next is sent. An RF gain no radio reports follows the answers: once
    // the link holds it, every answer before it has been posted.
    void Send(const std::string& answers)
    {
        SCOPED_TRACE(answers);
        sim->ClearTranscript();
        if (answers.rfind("ID", 0) == 0) {
            // A model the link does not know stores no gain: the wait asks
            // the radio's identity, which puts the model back.
            sim->Inject(answers);
        } else {
            sentinel = sentinel % 9 + 1;
            sim->Inject(answers + "RG90" + std::to_string(sentinel) + ";");
            ASSERT_TRUE(RunUntil([&] {
                UINT gain = 0;
                return panel->m_pCadrel->RcvDataRG(&gain) == 1 && gain == 900 + sentinel;
            }));
        }
        HandleAnswersSoFar();
        ASSERT_TRUE(panel->IsLinkOpen());
        // An answer may make the panel ask again, once, what it names; an
        // answer whose handling asks for itself would keep the line busy
        // for ever, which an empty queue alone does not show.
        const Commands asked = PanelCommands();
        EXPECT_LE(asked.size(), kMostCommandsAnAnswerAsks) << ::testing::PrintToString(asked);
    }

    // The radio's own answer to the query of one entry of the command, which
    // puts back what its extremes changed; empty for a query that takes more
    // than the entry's index, and for TX, whose query keys the transmitter.
    std::string RadioAnswer(const cadrel::Command& command, int model, int entry)
    {
        const cadrel::Form* query = command.QueryFor(model);
        const std::string letters(command.letters.data(), 2);
        if (query == nullptr || command.Is("TX"))
            return {};
        const bool indexed = command.AnswerFor(model)->indexPos >= 0;
        const bool bare = query->pattern == letters + ";";
        const bool byIndex = indexed && query->pattern.rfind(letters + "{0:1", 0) == 0
            && std::count(query->pattern.begin(), query->pattern.end(), '{') == 1;
        if (!bare && !byIndex)
            return {};
        const std::string answer
            = sim->Query(letters + (byIndex ? std::string(1, static_cast<char>('0' + entry)) : "") + ";");
        return answer.rfind(letters, 0) == 0 ? answer : std::string();
    }

    // The answers of every command whose disruptiveness is `disruptive`, in
    // the order of the link's table.
    template <class Each> void ForEveryAnswer(int model, bool disruptive, Each each)
    {
        for (const cadrel::Command& command : cadrel::Commands()) {
            const cadrel::Layout* layout = command.AnswerFor(model);
            if (layout != nullptr && Disruptive(command) == disruptive)
                for (int entry = 0; entry < std::max(command.entries, 1); ++entry)
                    if (each(command, *layout, entry); HasFatalFailure())
                        return;
        }
    }

    // Each answer's extremes reach the open windows, then the radio's own
    // answer, so that the next command meets the state the radio reports.
    void SendExtremes(int model, bool disruptive)
    {
        ForEveryAnswer(
            model, disruptive, [&](const cadrel::Command& command, const cadrel::Layout& layout, int entry) {
                std::string previous;
                for (Extreme extreme : kExtremes)
                    if (std::string answer = ExtremeAnswer(command, layout, extreme, entry);
                        answer != previous)
                        Send(previous = answer);
                if (const std::string own = RadioAnswer(command, model, entry); !own.empty())
                    Send(own);
                // What the panel asked on the way has been answered too.
                HandleAnswersSoFar();
            });
    }

    // The windows read what the link holds when they open: every answer of
    // one extreme is stored before they open anew.
    void OpenWindowsOnExtremes(int model)
    {
        for (Extreme extreme : kExtremes) {
            std::string answers;
            ForEveryAnswer(
                model, false, [&](const cadrel::Command& command, const cadrel::Layout& layout, int entry) {
                    answers += ExtremeAnswer(command, layout, extreme, entry);
                });
            Send(answers);
            HandleAnswersSoFar();
            panel->DestroySideWindows();
            OpenEverySideWindow();
        }
    }

    UINT sentinel = 0;
};

TEST_P(AnswerExtremesTest, EveryAnswerAtItsExtremesReachesThePanelAndEverySideWindow)
{
    radiosim::SimulatorOptions options;
    options.identity = GetParam();
    Start(options);
    ConnectAndWaitForRead();
    // Answers no radio sends make the panel ask back for what they name: the
    // menu item 999 9 9 9, which the radio refuses.
    radiosim::ExpectRefusal("EX9999999;");
    // The receive filter draws its passband in USB.
    sim->Operate("MD2;");
    const int model = GetParam() == 19 ? 3 : 1;
    OpenEverySideWindow();
    SendExtremes(model, false);
    OpenWindowsOnExtremes(model);
    SendExtremes(model, true);
}

INSTANTIATE_TEST_SUITE_P(Models, AnswerExtremesTest, ::testing::Values(19, 18),
    [](const ::testing::TestParamInfo<int>& info) { return "Identity" + std::to_string(info.param); });

} // namespace
