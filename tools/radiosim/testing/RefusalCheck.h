#pragma once
// Every test program linked with the simulated radio fails a test in which
// the radio refused a command on its line ("?;"), unless the test declared
// that refusal beforehand: a refused command is a command the program should
// not have sent (or a test that drives the radio wrongly).
//
//   radiosim::ExpectRefusal("AM;"); // this model has no AM command
#include <string>

namespace radiosim {

// The running test expects the radio to refuse `command` (its exact text,
// with the ";"), any number of times.
void ExpectRefusal(const std::string& command);

} // namespace radiosim
