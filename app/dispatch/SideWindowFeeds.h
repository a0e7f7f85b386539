#pragma once
// The side windows an answer of the answer table reaches (the table's
// answers are fetched and shown by dispatch/AnswerDispatch.cpp, then handed
// on here).
#include "platform/Types.h"

#include <span>

// Hands an answer's fields, in the answer's order, to each side window that
// shows them.
using AnswerFeed = void (*)(std::span<const UINT> fields);

// The feed of an answer of the table; nullptr when it reaches no side window.
AnswerFeed SideWindowFeedOf(const char* letters);
