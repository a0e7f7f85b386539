#pragma once
// The receive filter window: draws the main receiver's passband over a
// frequency grid and steps its two settings. It only displays what the main
// program hands it; its buttons send a set command and change nothing here.
#include "features/rx_filter/FilterTables.h"
#include "link/Cadrel.h"
#include "platform/SideWindow.h"

#include <QImage>
#include <map>
#include <memory>

class QPainter;

class CFilterDlg : public platform::CSideWindow {
public:
    CFilterDlg(QWidget* parent, int dataFilter);

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    void OnOK() override { } // Enter never closes the window

    // A value the radio reported: stored and redrawn when it differs.
    void SetControlBand(int controlBand);
    void SetMode(int mode);
    void SetWidth(int width);
    void SetShift(int shift);
    void SetHighCut(int index);
    void SetLowCut(int index);
    void SetDataFilter(int dataFilter);

    // The graph as it is drawn, in client coordinates (made on request: the
    // window paints it straight to the screen).
    QImage Graph() const;
    // Paints the graph area in client coordinates: the background, and once
    // a value has come, the grid and the passband.
    void PaintGraph(QPainter& painter) const;

private:
    void BindControls();
    void DeleteBindedControls();
    void ResetOrgItemPos();
    void ReadControlBand();
    void Change(int& member, int value);
    void Redraw();
    void UpdateLabels();
    void SetText(int id, const QString& text);
    void ShowSides(const rx_filter::Sides& sides);
    void QueryUndrawnWidth();
    void OnButton(rx_filter::Button button);
    void Send(const char* rw, rx_filter::Command command);

    std::unique_ptr<CCadrel> m_pCadrel;
    std::map<int, QWidget*> m_controls;
    QWidget* m_pGraphView = nullptr; // shows the graph, under the scale labels
    rx_filter::FilterValues m_values;
    bool m_graphDrawn = false; // a value has come: the grid shows
    // The CW width whose passband the drawing has no rule for, queried once.
    int m_queriedWidth = rx_filter::kUnknown;
};
