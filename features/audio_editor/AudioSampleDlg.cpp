/*
 * Lets the user pick a ready-made filter by its response picture and sends it to the receive or
 * transmit equalizer. OnInitDialog creates the link, registers the pictures and makes the controls
 * before it fills the family list. Choosing a family then puts new pictures on the same five
 * buttons. OnOK turns the list position and the checked button into a family and a preset number,
 * from which PresetText gives the words to send. Those numbers count from 1, while the list counts
 * from 0.
 */
#include "features/audio_editor/AudioSampleDlg.h"

#include "controls/ButtonEx.h"
#include "controls/DialogBuilder.h"
#include "features/audio_editor/AudioSampleIds.h"
#include "features/audio_editor/EqualizerWrite.h"
#include "features/audio_editor/SamplePresets.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QIcon>

namespace {

const platform::SideWindowSpec kSpec
    = {IDD_AUDIO_SAMPLES, "Audio Editor - Samples", QSize(704, 321), "Eqg", kAudioSamplesHelpContext};

// A radio button drawn as a push button: it stays down while it is the chosen one.
constexpr DWORD kPictureRadio = BS_AUTORADIOBUTTON | BS_PUSHLIKE;

// WS_GROUP on SAMPLE 1 and on RX EQ. starts a new radio group, which keeps the choice of preset
// apart from the choice of equalizer.
const ControlSpec kControls[] = {
    {.id = IDC_EQG_SAMPLE1,
        .kind = ControlKind::RadioButton,
        .caption = "SAMPLE 1",
        .rect = {11, 4, 221, 137},
        .style = kPictureRadio | WS_GROUP | WS_TABSTOP},
    {.id = IDC_EQG_SAMPLE1 + 1,
        .kind = ControlKind::RadioButton,
        .caption = "SAMPLE 2",
        .rect = {239, 4, 221, 137},
        .style = kPictureRadio},
    {.id = IDC_EQG_SAMPLE1 + 2,
        .kind = ControlKind::RadioButton,
        .caption = "SAMPLE 3",
        .rect = {467, 4, 221, 137},
        .style = kPictureRadio},
    {.id = IDC_EQG_SAMPLE1 + 3,
        .kind = ControlKind::RadioButton,
        .caption = "SAMPLE 4",
        .rect = {11, 147, 221, 137},
        .style = kPictureRadio},
    {.id = IDC_EQG_SAMPLE1 + 4,
        .kind = ControlKind::RadioButton,
        .caption = "SAMPLE 5",
        .rect = {239, 147, 221, 137},
        .style = kPictureRadio},
    {.id = IDC_EQG_TYPE_FRAME, .kind = ControlKind::Frame, .caption = "&Type", .rect = {468, 147, 125, 63}},
    {.id = IDC_EQG_FAMILY, .kind = ControlKind::ComboBox, .rect = {479, 172, 102, 22}, .style = WS_TABSTOP},
    {.id = IDC_EQG_SET_FRAME, .kind = ControlKind::Frame, .caption = "&Set", .rect = {600, 147, 87, 63}},
    {.id = IDC_EQG_RX,
        .kind = ControlKind::RadioButton,
        .caption = "RX EQ.",
        .rect = {609, 168, 66, 14},
        .style = WS_GROUP | WS_TABSTOP},
    {.id = IDC_EQG_TX, .kind = ControlKind::RadioButton, .caption = "TX EQ.", .rect = {609, 189, 66, 14}},
    {.id = IDOK, .kind = ControlKind::Button, .caption = "&Write", .rect = {600, 215, 87, 23}},
    {.id = IDCANCEL, .kind = ControlKind::Button, .caption = "&Close", .rect = {600, 261, 87, 23}},
};

} // namespace

CAudioSampleDlg::CAudioSampleDlg(QWidget* parent) : CSideWindow(kSpec, parent)
{
}

BOOL CAudioSampleDlg::OnInitDialog()
{
    CSideWindow::OnInitDialog();
    ApplyMainWindowFont();
    m_pCadrel = std::make_unique<CCadrel>();
    sulvet::RegisterPresetPictures();
    BindControls();
    PresetButton(1)->setChecked(true);
    Item<QAbstractButton>(IDC_EQG_RX)->setChecked(true);
    m_pFamily->clear();
    for (const char* name : sulvet::kFamilyNames)
        m_pFamily->addItem(QString::fromLatin1(name));
    m_pFamily->setCurrentIndex(0);
    // The list's activated signal reports only the user's own choices, so setCurrentIndex does not
    // bring up the first family's pictures; this call does.
    OnSelChangeFamily();
    ResetOrgItemPos();
    return TRUE;
}

BOOL CAudioSampleDlg::DestroyWindow()
{
    m_pCadrel.reset();
    DeleteBindedControls();
    return CSideWindow::DestroyWindow();
}

void CAudioSampleDlg::BindControls()
{
    m_controls = MakeControls(kControls, this);
    m_pFamily = Item<QComboBox>(IDC_EQG_FAMILY);
    QObject::connect(m_pFamily, &QComboBox::activated, this, [this] { OnSelChangeFamily(); });
    ConnectCloseButtons();
}

void CAudioSampleDlg::DeleteBindedControls()
{
    // Cleared first because the list is one of the controls deleted next.
    m_pFamily = nullptr;
    DeleteControls(m_controls);
}

void CAudioSampleDlg::ResetOrgItemPos()
{
    PlaceControls(kControls, m_controls);
    ResetWindowPos();
}

void CAudioSampleDlg::OnSelChangeFamily()
{
    // With nothing selected the index is -1, which gives family 0; PresetPicture then returns 0
    // and the buttons lose their icons.
    const int family = m_pFamily->currentIndex() + 1;
    for (int preset = 1; preset <= kEqgSampleButtons; ++preset) {
        QAbstractButton* button = PresetButton(preset);
        const int picture = sulvet::PresetPicture(family, preset);
        if (auto* picturing = dynamic_cast<CButtonEx*>(button); picturing && picture)
            picturing->LoadIconA(static_cast<UINT>(picture));
        else
            button->setIcon(QIcon());
    }
    // A choice made in the previous family is not carried over.
    PresetButton(1)->setChecked(true);
}

int CAudioSampleDlg::CheckedPreset() const
{
    for (int preset = 1; preset <= kEqgSampleButtons; ++preset) {
        if (PresetButton(preset)->isChecked())
            return preset;
    }
    return 0;
}

QAbstractButton* CAudioSampleDlg::PresetButton(int preset) const
{
    // Preset 1 is button 3070 and preset 5 is 3074; preset 6 would already be the family list,
    // 3075.
    return Item<QAbstractButton>(IDC_EQG_SAMPLE1 + preset - 1);
}

void CAudioSampleDlg::OnOK()
{
    const bool tx = Item<QAbstractButton>(IDC_EQG_TX)->isChecked();
    // Cancel is the default button, so a second Enter does not write.
    if (platform::MessageBox(this, tx ? "Set to TX Filter OK?" : "Set to RX Filter OK?", "Audio Editor Sample",
            platform::MB_OKCANCEL | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2)
        != IDOK)
        return;
    // With no button checked the preset is 0, for which PresetText returns nothing, and no write
    // is tried.
    const auto text = sulvet::PresetText(m_pFamily->currentIndex() + 1, CheckedPreset());
    if (!text || !m_pCadrel)
        return;
    if (!sulvet::WriteEqualizer(*m_pCadrel, tx, *text))
        SayRadioWentAway(sulvet::kEqualizerNotWrittenText);
}
