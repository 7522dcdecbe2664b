// Runs timed sequences and delayed calls. Waiting costs nothing per frame: due work sits in
// heaps ordered by time, and a frame only looks at their tops.
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <algorithm>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/coroutine.hpp"

namespace orca {

class Component;

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  static Scheduler& current();

  // Sequences.
  SequenceHandle start(Component* owner, Co co);
  void stop(SequenceHandle h);
  bool running(SequenceHandle h) const;
  size_t runningCount() const { return live_; }

  // Called by the awaiters from inside a running sequence.
  void waitGame(double seconds, std::coroutine_handle<> h);
  void waitReal(double seconds, std::coroutine_handle<> h);
  void waitFrame(std::coroutine_handle<> h);
  void waitCondition(std::function<bool()> c, std::coroutine_handle<> h);

  // Delayed calls of an operation by name; interval < 0 runs once.
  uint64_t invoke(Component* c, std::string op, double delay, double interval);
  void cancelInvokes(const Component* c);
  void cancelInvokes(const Component* c, std::string_view op);
  bool invoking(const Component* c, std::string_view op) const;

  // A plain callback after seconds of game time (engine use: delayed removals).
  void after(double seconds, std::function<void()> fn);

  // Runs everything due at the given clocks. Work registered while this runs waits for the
  // next call.
  void run(double gameTime, double realTime);
  void setClocks(double gameTime, double realTime) {
    game_ = gameTime;
    real_ = realTime;
  }

 private:
  struct Seq {
    Co::Handle root;
    Component* owner = nullptr;
    std::coroutine_handle<> leaf;
    std::function<bool()> condition;
    uint32_t gen = 1;
    bool active = false;
    bool resuming = false;
    bool stopRequested = false;
  };
  struct Timed {
    double due;
    uint32_t slot, gen;
  };
  // A min-heap on the due time, kept in a plain vector.
  struct Heap {
    std::vector<Timed> v;
    static bool later(const Timed& a, const Timed& b) { return a.due > b.due; }
    bool empty() const { return v.empty(); }
    const Timed& top() const { return v.front(); }
    void push(Timed t) {
      v.push_back(t);
      std::push_heap(v.begin(), v.end(), later);
    }
    void pop() {
      std::pop_heap(v.begin(), v.end(), later);
      v.pop_back();
    }
    void merge(std::vector<Timed>& staged);
  };
  struct Call {
    Component* owner;
    uint32_t liveSlot, liveGen;
    std::string op;
    double interval;
    std::function<void()> fn;  // plain callbacks
  };
  struct CallEntry {
    double due;
    uint64_t order;
    uint64_t id;
    bool operator>(const CallEntry& o) const { return due != o.due ? due > o.due : order > o.order; }
  };

  void resume(uint32_t slot);
  void finish(uint32_t slot);
  void runHeap(Heap& heap, double now);
  void runCalls(double now);
  void pushTimed(Heap& heap, std::vector<Timed>& staged, Timed t);
  void pushCall(CallEntry e);
  uint32_t currentSlot() const;

  std::vector<Seq> seqs_;
  std::vector<uint32_t> freeSlots_;
  size_t live_ = 0;
  uint32_t resumingSlot_ = 0;
  Heap game_heap_, real_heap_;
  // While `run` is going, new waits are staged here and join the heaps afterwards, so work
  // registered during a run waits for the next one.
  bool running_ = false;
  std::vector<Timed> stagedGame_, stagedReal_;
  std::vector<CallEntry> stagedCalls_;
  std::vector<std::pair<uint32_t, uint32_t>> nextFrame_, conditions_;
  std::priority_queue<CallEntry, std::vector<CallEntry>, std::greater<CallEntry>> callHeap_;
  std::unordered_map<uint64_t, Call> calls_;
  uint64_t nextCallId_ = 1;
  uint64_t order_ = 0;
  double game_ = 0, real_ = 0;
  Scheduler* previous_ = nullptr;
};

}  // namespace orca
