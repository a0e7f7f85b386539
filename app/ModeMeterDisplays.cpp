// Mode names as the mode texts show them.
#include "app/RadioPanelDlg.h"

#include <QString>
#include <iterator>

namespace {
constexpr const char* kModeNames[]
    = {"", " LSB", " USB", " CW", " FM", " AM", " FSK", " CW-R", " TUNE", " FSK-R"};
} // namespace

int CRadioPanelDlg::GetModeName(UINT mode, QString& text)
{
    const bool known = mode < std::size(kModeNames);
    text = known ? QString::fromLatin1(kModeNames[mode]) : QString();
    return known ? 1 : 0;
}
