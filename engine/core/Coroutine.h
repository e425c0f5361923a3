#pragma once
// C++20 coroutines from whichever header the standard library has: the standard <coroutine>,
// or, in the browser build's older libc++, <experimental/coroutine>, whose names are brought
// into std here so that the engine spells them one way.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
