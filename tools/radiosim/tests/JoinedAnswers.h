#pragma once
// The radio's answers to a call of Radio::Receive or Radio::Tick as one text,
// as they would follow each other on the line.
#include <string>
#include <vector>

namespace radiosim_test {

inline std::string Joined(const std::vector<std::string>& chunks)
{
    std::string text;
    for (const auto& chunk : chunks)
        text += chunk;
    return text;
}

} // namespace radiosim_test
