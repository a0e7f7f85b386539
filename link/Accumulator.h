#pragma once
// The reader thread's text between reads: what the line gave so far and has
// not been handed on yet.
#include "platform/Types.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace cadrel {

// The most the reader holds, and so the most one read asks for.
constexpr std::size_t kReadBufferChars = 1023;

// Received text not yet handed on: a bounded buffer of at most kReadBufferChars.
class Accumulator {
public:
    std::size_t Room() const { return kReadBufferChars - size_; }
    void Clear() { size_ = 0; }
    bool Full() const { return size_ == kReadBufferChars; }
    bool Empty() const { return size_ == 0; }
    std::size_t Size() const { return size_; }
    void Append(const char* text, std::size_t count)
    {
        // Received text ends at a NUL byte.
        count = strnlen(text, std::min(count, Room()));
        std::memcpy(buffer_ + size_, text, count);
        size_ += count;
        buffer_[size_] = '\0';
    }
    const BYTE* Text() const { return reinterpret_cast<const BYTE*>(buffer_); }
    // Drops all but the last count characters.
    void KeepLast(std::size_t count)
    {
        count = std::min(count, size_);
        std::memmove(buffer_, buffer_ + size_ - count, count);
        size_ = count;
        buffer_[size_] = '\0';
    }
    // Moves every complete answer (up to the last ";") into work; keeps the tail.
    bool TakeAnswers(char* work)
    {
        const char* last = static_cast<const char*>(memrchr(buffer_, ';', size_));
        if (last == nullptr)
            return false;
        const std::size_t taken = static_cast<std::size_t>(last - buffer_) + 1;
        std::memcpy(work, buffer_, taken);
        work[taken] = '\0';
        size_ -= taken;
        std::memmove(buffer_, buffer_ + taken, size_);
        buffer_[size_] = '\0';
        return true;
    }

private:
    char buffer_[kReadBufferChars + 1] = {};
    std::size_t size_ = 0;
};

} // namespace cadrel
