#pragma once
// The mouse moves per dial step, "DialWait" in the profile's "Setting"
// section: read one way for the setup window that offers it and for the
// dials of the panel and the frequency box. A value outside the offered
// 0 to 9 reads as the default.
namespace dial_wait {

constexpr int kChoices = 10; // 0 to 9
constexpr int kDefault = 5;

int Read();

} // namespace dial_wait
