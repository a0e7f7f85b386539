#pragma once
// Every test program linked with the simulated radio fails a test in which
// the radio refused a command, unless the test declared that refusal
// beforehand: one on its line ("?;") is a command the program should not
// have sent (or a test that drives the radio wrongly); a refused
// Simulator::Operate is a set-up step that did not happen.
//
//   radiosim::ExpectRefusal("FC;"); // this model has no sub receiver
#include <string>

namespace radiosim {

// The running test expects the radio to refuse `command` (its exact text,
// with the ";"), on its line or as an operation, any number of times.
void ExpectRefusal(const std::string& command);

} // namespace radiosim
