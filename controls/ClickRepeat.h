#pragma once
// How a held click repeats, the same in every window: a held key or
// frequency digit acts again after kFirstRepeatMs, then every kRepeatMs.
constexpr unsigned kFirstRepeatMs = 300;
constexpr unsigned kRepeatMs = 100;
