#pragma once
// How the fields of an answer, fetched with the link's getter, reach the
// exports of the side windows: the shape of a getter, and Feed, which hands
// the fields to exports that take all of them in order. An export that takes
// another number of fields than its answer has does not compile.
#include "link/Cadrel.h"
#include "platform/Types.h"

#include <cstddef>
#include <span>
#include <utility>

// The shape of a getter: how many fields it fills and whether it first takes
// an index (a receiver or a memory part, the notification's wParam).
template <class Getter> struct GetterShape;
template <class... Fields> struct GetterShape<int (CCadrel::*)(Fields*...)> {
    static constexpr std::size_t fields = sizeof...(Fields);
    static constexpr bool indexed = false;
};
template <class... Fields> struct GetterShape<int (CCadrel::*)(UINT, Fields*...)> {
    static constexpr std::size_t fields = sizeof...(Fields);
    static constexpr bool indexed = true;
};

namespace field_feed {

template <class... Params> constexpr std::size_t Arity(void (*)(Params...))
{
    return sizeof...(Params);
}

template <auto Forward, std::size_t... Field>
void ForwardFields(std::span<const UINT> fields, std::index_sequence<Field...>)
{
    Forward(static_cast<int>(fields[Field])...);
}

} // namespace field_feed

// Hands the fields of the answer that Getter fetches to each window's export
// in turn. The answer's relay passes exactly those fields; fields of another
// count (a table row whose letters name another answer) reach no window
// rather than being read past their end.
template <auto Getter, auto... Forwards> void Feed(std::span<const UINT> fields)
{
    constexpr std::size_t kFields = GetterShape<decltype(Getter)>::fields;
    static_assert(((field_feed::Arity(Forwards) == kFields) && ...),
        "a side window's export must take all the fields of its answer");
    if (fields.size() != kFields)
        return;
    (field_feed::ForwardFields<Forwards>(fields, std::make_index_sequence<kFields>{}), ...);
}
