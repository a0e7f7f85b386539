/*
 * Reads DialWait from the profile, where -1 or 10 gives 5.
 */
#include "controls/DialWait.h"

#include "platform/Profile.h"

namespace dial_wait {

int Read()
{
    const int wait = platform::GetProfileInt("Setting", "DialWait", kDefault);
    return wait >= 0 && wait < kChoices ? wait : kDefault;
}

} // namespace dial_wait
