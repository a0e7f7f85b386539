#pragma once
// Stand-in for the outside packet-cluster library, whose tune window is not
// part of this system. It gives the program the three functions it calls and
// does nothing with them: no window is shown and the values are dropped. The
// program relies on no result and no effect of these calls.
#include <cstdint>

class QWidget;

// Called on every CM answer with the answer's value.
void ZarvicView(QWidget* parent, int value);
// Called on every packet-cluster spot: its frequency and its three text fields
// (up to 12, 20 and 5 characters).
void ZarvicMsgPK(std::int64_t frequencyHz, char* second, char* third, char* fourth);
// Called when the program closes every side window.
void ZarvicDestroy();
