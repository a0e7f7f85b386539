#pragma once
// The control library: styled controls, the panel key, the lamp and the bar
// meter.
#include "controls/ButtonEx.h"
#include "controls/CCButtonEx.h"
#include "controls/EditEx.h"
#include "controls/ListBoxEx.h"
#include "controls/StaticEx.h"
#include "controls/StaticFrameEx.h"
#include "controls/StaticLEDEx.h"
#include "controls/StaticMeterEx.h"
