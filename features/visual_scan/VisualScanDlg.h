#pragma once
// The visual scan window: sweeps a row of channels around the frequency of
// one VFO and draws each channel's signal level as a column. The sweep runs
// on the engine's worker thread (ScanEngine.h); everything here runs on the
// user-interface thread, which draws what the worker reports.
#include "features/visual_scan/ScanEngine.h"
#include "features/visual_scan/ScanGraph.h"
#include "link/Cadrel.h"
#include "platform/SideWindow.h"

#include <QImage>
#include <array>
#include <map>
#include <memory>
#include <optional>

class CFrequencyBox;
class QComboBox;
class QPainter;
class QSlider;

class CVisualScanDlg : public platform::CSideWindow {
public:
    explicit CVisualScanDlg(QWidget* parent);
    ~CVisualScanDlg() override;

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    // Enter outside a button presses the default button, Start.
    void OnOK() override;
    // Close and Esc: menu 15 back, the main window told to destroy this one.
    // Nothing while Close is disabled (a sweep runs).
    void OnCancel() override;
    // The frequency box's dial mode takes the clicks first.
    BOOL PreTranslateMessage(QObject* target, QEvent* event) override;
    void OnTimer(UINT id) override;

    // The exports' entries. View: the window was just created, or is shown
    // again (menu 15 held at 0 once more).
    void OnView(bool created);
    void StopScan();
    // Stops a sweep of a radio that no longer answers: the centre is given
    // back when it answers again.
    void StopScanUnanswered();
    void MsgEX(int menu, int subItem, int p3, int p4, const char* value);
    void MsgDC(int pttBand, int controlBand);
    void MsgFR(int vfo);
    void MsgSC(int scanState);
    void MsgTX();
    void MsgRX();

    // For tests and the snapshot: the graph as drawn, the sweep's state, and
    // the frequency box.
    QImage Graph() const;
    // Paints the graph as last drawn, in window coordinates.
    void PaintGraph(QPainter& painter) const;
    visual_scan::SweepState State() const;
    CFrequencyBox* FrequencyBox() const { return m_pFreqBox; }
    std::int64_t EntryFrequency() const;
    // A click in the window's client area.
    void OnLButtonDown(const QPoint& point);

private:
    // Stops the sweep; the centre is written back when the radio answers,
    // else kept until it does.
    void EndSweep(bool radioAnswers);
    void BindControls();
    void DeleteBindedControls();
    void ResetOrgItemPos();
    void CreateFrequencyBox();
    void StartWorker();
    void InitScanState();
    void InitCombos();
    void FillStepList(int controlBand);
    void HoldMenu15();
    void LookForMenu15(bool timeUp);
    void EndHoldMenu15(std::optional<int> value);
    void GiveBackMenu15();
    void SetMenu15Off();

    // What the window waits for from the radio. The program goes on
    // meanwhile: a timer looks for the answer in the link's store, and the
    // window takes no input until the wait ends.
    enum class Awaiting { Nothing, Menu15, ResetPause, Frequency };
    void Await(Awaiting what, int looks);
    void StopAwaiting();
    void AbandonWaits();

    void ChooseScannedVfo();
    void ShowControlBand();
    void ResetScan();
    void LookForVfoFrequency(bool timeUp);
    std::optional<std::int64_t> StoredVfoFrequency() const;
    void EndResetScan(std::optional<std::int64_t> frequency);
    void SetRange();
    void ShowRange();
    void DrawGraph();
    void DrawChannel(int channel, bool show);
    void MoveSlider(int position);
    int MiddleChannel() const;
    std::int64_t SelectedStepHz() const;

    void OnButtonSet();
    void OnButtonBand(bool up);
    bool TakeBandSelection(int& selection);
    void OnSelchangeBand();
    void OnSelchangeStep();
    void OnSelchangeSpan();
    void OnSelchangeInterval();
    void OnSelchangeGraph();
    void OnButtonStart();
    void OnButtonPause();
    void Resume();
    bool MayStart();
    void PutReceiverBack();
    void ShowSweepState(visual_scan::SweepState state);
    void OnHScroll(int position);
    void OnChannel(WPARAM channel, LPARAM show);
    void OnPassEnd(WPARAM sweep);

    QWidget* Control(int id) const { return m_controls.at(id); }
    QComboBox* Combo(int id) const;

    std::unique_ptr<CCadrel> m_pCadrel;
    // Declared after the link: destroyed (and its worker joined) first.
    std::unique_ptr<visual_scan::ScanEngine> m_pEngine;
    std::map<int, QWidget*> m_controls;
    QWidget* m_pGraphView = nullptr;
    QSlider* m_pSlider = nullptr;
    CFrequencyBox* m_pFreqBox = nullptr;
    // The span and the channel levels the graph was last drawn with; the
    // view paints them.
    int m_drawnSpan = 0;
    std::array<int, visual_scan::kMaxChannels> m_drawnLevels{};

    visual_scan::GraphStyle m_style = visual_scan::GraphStyle::Bars;
    int m_lastSlider = 0;
    int m_pttBand = 0;
    int m_controlBand = 0;
    int m_rxVfo[2] = {0, 0}; // the receive VFO code of the main and the sub band
    int m_menu61A = 0, m_menu61E = 0, m_menu62E = 0;
    bool m_transmitting = false;
    // Whether the window holds menu item 15 at 0, and the value it read.
    bool m_menu15Held = false;
    std::optional<int> m_menu15Saved;
    // The stored EX answer's item when the read of menu 15 began: asked
    // again after it, for the other windows.
    std::array<UINT, 4> m_menuShown{};
    bool m_bandChanging = false;
    Awaiting m_awaiting = Awaiting::Nothing;
    int m_looksLeft = 0;
    int m_frequencyQueries = 0;
    // A reset asked for while menu 15 is read follows the read.
    bool m_resetDue = false;
};
