#pragma once
// The audio filter design window: the user picks a filter type, the cut-off
// frequencies and the stop-band attenuation; the window designs the filter,
// draws its response, saves and loads designs (".udd" files) and writes the
// coefficients to the radio's receive or transmit equalizer.
#include "features/audio_editor/FilterDesign.h"
#include "link/Cadrel.h"
#include "platform/SideWindow.h"

#include <map>
#include <memory>

class QAbstractButton;
class QLabel;
class QMenuBar;
class QScrollBar;

class CAudioDesignDlg : public platform::CSideWindow {
public:
    explicit CAudioDesignDlg(QWidget* parent);

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    // Enter on Write or Close clicks that button (the frame does it);
    // anywhere else it does nothing.
    void OnOK() override { }

    const sulvet::DesignParams& Params() const { return m_params; }
    const sulvet::Coefficients& Coefficients() const { return m_dCoef; }

    // Loads a design file; a file that cannot be read (not a regular file,
    // or larger than a design file can be) says so and changes nothing.
    void LoadDesignFile(const QString& path);
    // Saves the design; the file is replaced only when it was written whole,
    // and a failure says so.
    void SaveDesignFile(const QString& path);

private:
    void BindControls();
    void BuildMenu();
    void DeleteBindedControls();
    void ResetOrgItemPos();
    void OnMenuCommand(int id);
    void OnHScroll(int bar, UINT code, int position);
    void OnTypeButton(sulvet::FilterType type);
    // The design, bars, labels and buttons from the parameters.
    void ShowParams();
    // F2's bar and label, which only the band types use.
    void EnableF2(bool enable);
    void Recalculate();
    void WriteToRadio();
    void OnFileOpen();
    void OnFileSave();
    QAbstractButton* TypeButton(sulvet::FilterType type) const;
    QScrollBar* BarOf(int id) const;
    QLabel* LabelOf(int id) const;

    std::unique_ptr<CCadrel> m_pCadrel;
    std::map<int, QWidget*> m_controls;
    QWidget* m_pClient = nullptr; // the area under the menu bar
    QMenuBar* m_pMenuBar = nullptr;
    sulvet::DesignParams m_params;
    sulvet::Coefficients m_dCoef{};
    bool m_bReady = false;
    QWidget* m_pGraphView = nullptr; // paints the response of m_dCoef
};
