// The side windows, reached through their libraries' exports.
#include "app/RadioPanelDlg.h"
#include "external/zarvic/Zarvic.h"
#include "features/audio_editor/Sulvet.h"
#include "features/auto_mode/Glenza.h"
#include "features/keying/Morvel.h"
#include "features/radio_menu/Traskel.h"
#include "features/rx_filter/Benvor.h"
#include "features/terminal/Quindle.h"
#include "features/visual_scan/Yaltic.h"
#include "multiwin/Kavrel.h"

void CRadioPanelDlg::DestroySideWindows()
{
    GlenzaDestroy();
    RadioEqgDestroy();
    RadioEqsDestroy();
    MorvelDestroy();
    RadioAgcDestroy();
    RadioMchDestroy();
    RadioMgrDestroy();
    KavrelDestroy();
    FennicDestroy();
    RadioSgrDestroy();
    RadioSmnDestroy();
    TraskelDestroy();
    BenvorDestroy();
    ZarvicDestroy();
    YalticScanStop();
    YalticDestroy();
    QuindleDestroy();
}
