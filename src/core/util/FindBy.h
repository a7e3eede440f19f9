#pragma once

#include <algorithm>
#include <iterator>

// The first element of a list whose `member` equals the value, or null.
template <class List, class Value, class Member>
auto* FindBy(List& list, Member member, const Value& value) {
  const auto found = std::ranges::find(list, value, member);
  return found == std::end(list) ? nullptr : &*found;
}
