#include "external/zarvic/Zarvic.h"

void ZarvicView(QWidget* /*parent*/, int /*value*/)
{
}

void ZarvicMsgPK(std::int64_t /*frequencyHz*/, char* /*second*/, char* /*third*/, char* /*fourth*/)
{
}

void ZarvicDestroy()
{
}
