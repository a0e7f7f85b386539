// Must not compile: a side window's export that takes one field fed from an
// answer of two (DC). The build of this file is a test that expects the
// feed's message.
#include "app/dispatch/FieldFeed.h"
#include "app/dispatch/SideWindowFeeds.h"

namespace {

void ExportOfOneField(int)
{
}

} // namespace

const AnswerFeed kFeedOfTheWrongArity = Feed<&CCadrel::RcvDataDC, ExportOfOneField>;
