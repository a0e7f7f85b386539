#pragma once
// The MENU window: the radio's numbered menu on the left, the selected
// item's values (or the remote-control IDs, the DTMF memory or the
// callsigns) on the right, and the menu bank below. It shows what the radio
// reports: a pick sends an EX command, and the controls change when the
// answer comes back through OnExAnswer or OnBankAnswer.
#include "features/radio_menu/MenuItemTable.h"
#include "link/Cadrel.h"
#include "platform/SideWindow.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class CEditEx;
class CListBoxEx;
class QAbstractButton;
class QComboBox;

class CMenuSettingsDlg : public platform::CSideWindow {
public:
    explicit CMenuSettingsDlg(QWidget* parent);

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    void OnOK() override { } // Enter never closes the window
    BOOL PreTranslateMessage(QObject* target, QEvent* event) override;

    // Answers and state the main program hands over.
    void OnExAnswer(UINT menu, UINT sub, UINT p3, UINT p4, const char* value);
    void OnBankAnswer(int bank);
    void OnClusterTune(int value);
    void OnScan(int value);
    void OnTnc(int value);
    void OnTransmit();
    void OnReceive();
    void SetNimbaParams(int transceiverDefine, int repeaterMode, int remoteControl);
    void SetScrollLock(int lock);

private:
    // The full address of an item as EX carries it.
    struct Address {
        UINT menu = 0, sub = 0, p3 = 0, p4 = 0;
    };
    // A DTMF memory text the radio reported, and the channel it belongs to
    // (none before the first answer).
    struct DtmfText {
        QString text;
        std::optional<UINT> channel;
    };

    void BindControls();
    void DeleteBindedControls();
    void ResetOrgItemPos();
    void ReadTypeAndBank();
    void QueryFirstItem();

    void FillMenuList();
    void FillValueList(int row);
    void OnMenuListSelChange();
    void OnValueListSelChange();
    void OnIdListSelChange();
    void OnChannelSelChange();
    void OnUpdateDtmfCode();
    void OnUpdateDtmfName();
    void WriteDtmfText(
        CEditEx* edit, const DtmfText& shown, UINT part, const std::function<bool(const QString&)>& allowed);
    void OnUpdateNewCallsign();
    void OnSetCallsign();
    void OnBank(int bank);

    // True when the selected row is listed, is of that kind, and names the
    // current item: only then may a pick write to the radio.
    bool SelectedRowIsCurrent(menu_table::RowKind kind) const;
    void ShowAnswer(bool changed, UINT part, const char* value);
    void ShowPanel(std::optional<menu_table::RowKind> panel);
    void ShowDtmfAnswer(bool changed, UINT part, const QString& text);
    void StoreNimbaValue(const char* value);
    bool BankChangeAllowed() const;
    void EnableBank(bool enable);
    void ApplyBankRule();
    void ShowBankChecks(bool a, bool b);
    // 1 when the link sent the write.
    int Send(const Address& address, const QString& text);
    void Query(const Address& address);
    // Puts the text back into the edit with the caret at its end.
    static void Restore(CEditEx* edit, const QString& text);

    menu_table::Conditions m_conditions; // TY bit 7 and the market type, read at opening
    int m_nTransmit = 0;
    int m_nClusterTune = 0;
    int m_nScan = 0;
    int m_nTnc = 1;
    int m_nTransceiverDefine = 0;
    int m_nRepeaterMode = 0;
    int m_nRemoteControl = 0;
    Address m_current; // the item of the last EX answer
    bool m_bWaitCursor = false;
    int m_nScrollLock = 0;
    int m_nBank = 0;
    DtmfText m_dtmfCode; // the texts the radio last reported for the DTMF memory
    DtmfText m_dtmfName;
    QString m_newCallsign; // the new callsign's last accepted text

    std::unique_ptr<CCadrel> m_pCadrel;
    std::map<int, QWidget*> m_controls;
    CListBoxEx* m_pItems = nullptr;
    CListBoxEx* m_pValues = nullptr;
    CListBoxEx* m_pIds = nullptr;
    QComboBox* m_pChannel = nullptr;
    CEditEx* m_pDtmfName = nullptr;
    CEditEx* m_pDtmfCode = nullptr;
    CEditEx* m_pOldCall = nullptr;
    CEditEx* m_pNewCall = nullptr;
    QAbstractButton* m_pBankA = nullptr;
    QAbstractButton* m_pBankB = nullptr;
};
