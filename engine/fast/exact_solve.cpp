#include "engine/fast/exact_solve.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "engine/fast/kernel.h"

namespace flipdom::fast {
namespace {

// The table's buckets, zeroed (no position matches an all-zero entry's check but the one whose
// hash is 0, whose bounds would then read as "nothing known"). The zeroed pages come from the
// system as the search first touches them, so a large table costs nothing to set up.
struct DeepMemory {
    explicit DeepMemory(uint64_t megabytes)
        : count(std::bit_floor(megabytes * 1024 * 1024 / sizeof(DeepBucket))),
          block(std::calloc(count + 1, sizeof(DeepBucket)), &std::free) {
        if (!block) throw std::bad_alloc();
        // calloc promises 16-byte alignment: the buckets start at the next cache line, within
        // the one bucket of room allocated beyond them.
        void* start = block.get();
        size_t room = (count + 1) * sizeof(DeepBucket);
        buckets = static_cast<DeepBucket*>(
            std::align(alignof(DeepBucket), count * sizeof(DeepBucket), start, room));
    }
    uint64_t count;
    std::unique_ptr<void, decltype(&std::free)> block;
    DeepBucket* buckets;
};

// The table a solve of n empty squares is given: what the options allow, but no more than such
// a solve can use (a megabyte at 18 empty squares, doubling with each one more: measured on
// the FFO test positions, a larger table saves no nodes, and its pages cost their first touch).
uint64_t tableMegabytes(const Board& board, const ExactOptions& options) {
    const uint64_t useful = uint64_t{1} << std::clamp(emptyCount(board) - 18, 0, 20);
    return std::min<uint64_t>(useful, static_cast<uint64_t>(std::clamp(options.hashMegabytes,
                                                                       SmallestHash, LargestHash)));
}

// Sets the stop flag at the deadline, or earlier when told that the search is over.
class Alarm {
  public:
    Alarm(DeepShared& shared, std::optional<std::chrono::milliseconds> limit) : shared_(shared) {
        if (limit) thread_ = std::thread([this, limit] { ring(*limit); });
    }
    ~Alarm() {
        {
            const std::lock_guard lock(mutex_);
            over_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

  private:
    void ring(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        if (!wake_.wait_for(lock, limit, [this] { return over_; }))
            __atomic_store_n(&shared_.stop, true, __ATOMIC_RELAXED);
    }

    DeepShared& shared_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool over_ = false;
    std::thread thread_;
};

// The first complete answer any thread gives; the others are stopped then.
class FirstAnswer {
  public:
    explicit FirstAnswer(DeepShared& shared) : shared_(shared) {}
    void offer(const DeepAnswer& a) {
        const std::lock_guard lock(mutex_);
        nodes_ += a.nodes;
        if (a.complete && !answer_.complete) {
            answer_ = a;
            __atomic_store_n(&shared_.stop, true, __ATOMIC_RELAXED);
        }
    }
    ExactResult result() const {
        ExactResult r{
            .value = answer_.value, .move = {}, .nodes = nodes_, .complete = answer_.complete};
        if (answer_.complete && answer_.move >= 0)
            r.move = {static_cast<int16_t>(answer_.move / 8 + 1),
                      static_cast<int16_t>(answer_.move % 8 + 1)};
        return r;
    }

  private:
    DeepShared& shared_;
    std::mutex mutex_;
    DeepAnswer answer_{0, -1, 0, false};
    uint64_t nodes_ = 0;
};

// The helper threads 1..count, each running work(its number), joined when it goes.
class Helpers {
  public:
    template <class Work> Helpers(int count, Work work) {
        for (int t = 1; t <= count; ++t) threads_.emplace_back(work, t);
    }
    ~Helpers() {
        for (std::thread& t : threads_) t.join();
    }
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

  private:
    std::vector<std::thread> threads_;
};

} // namespace

ExactResult solveExact(const Board& board, Side side, const ExactOptions& options) {
    assert(options.threads >= 1);
    DeepMemory memory(tableMegabytes(board, options));
    DeepShared shared{memory.buckets, memory.count - 1, false, options.threads, {}, {}};
    const Kernel& kernel = bestKernel();
    FirstAnswer first(shared);
    {
        const Alarm alarm(shared, options.timeLimit);
        const Helpers helpers(options.threads - 1, [&](int t) {
            first.offer(kernel.solveDeep({board, side, &shared, t}));
        });
        first.offer(kernel.solveDeep({board, side, &shared, 0}));
    }
    return first.result();
}

} // namespace flipdom::fast
