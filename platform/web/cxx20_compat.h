#pragma once
// Emscripten 3.1.6, as Debian ships it, pairs clang 14 with the C++ library of LLVM 13, which
// lacks std::bit_cast and std::jthread; the compiler's own builtin does the first, and a thread
// that joins when it goes the second (the browser build runs the engine on one thread; the
// tool's deep solver, compiled into the same library, names jthread for its helpers). Included
// before every source of the browser build (web/CMakeLists.txt).

#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From> constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
} // namespace std
#endif

#if !defined(__cpp_lib_jthread)
#include <thread>
#include <utility>
namespace std {
class jthread {
  public:
    jthread() noexcept = default;
    template <class Function, class... Arguments>
    explicit jthread(Function&& function, Arguments&&... arguments)
        : thread_(std::forward<Function>(function), std::forward<Arguments>(arguments)...) {}
    jthread(jthread&&) noexcept = default;
    jthread& operator=(jthread&& other) noexcept {
        if (thread_.joinable()) thread_.join();
        thread_ = std::move(other.thread_);
        return *this;
    }
    ~jthread() {
        if (thread_.joinable()) thread_.join();
    }
    bool joinable() const noexcept { return thread_.joinable(); }
    void join() { thread_.join(); }

  private:
    std::thread thread_;
};
} // namespace std
#endif
