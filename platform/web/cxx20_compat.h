#pragma once
// Emscripten 3.1.6, as Debian ships it, pairs clang 14 with the C++ library of LLVM 13, which
// lacks std::bit_cast; the compiler's own builtin does the same. Included before every source
// of the browser build (web/CMakeLists.txt).

#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From> constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
} // namespace std
#endif
