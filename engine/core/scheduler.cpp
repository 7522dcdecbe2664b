/*
 * Resumes suspended coroutines and makes delayed calls when their time comes. start runs a
 * sequence up to its first wait; the awaiter then stores the coroutine to wake in the sequence's
 * slot and queues the slot with its generation. Each run wakes next-frame waits, game-time waits,
 * real-time waits and conditions, in that order, and then makes the delayed calls. Queue entries
 * are not removed when a sequence stops or a call is cancelled; a changed generation or a missing
 * call id makes them void when they surface.
 */
#include "engine/core/scheduler.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/type.hpp"

namespace orca {
namespace {
Scheduler* g_current = nullptr;
// Summed frame deltas may fall a hair short of a wait: float deltas carry about 1e-9 s of
// rounding each (five frames of 0.01 s come to 1.9e-9 s less than a wait of 0.05 s), far below
// any frame's length.
constexpr double kEpsilon = 1e-6;
}  // namespace

// Schedulers nest: the newest becomes current and its destructor brings back the one before, so
// they must be destroyed in reverse order of creation.
Scheduler::Scheduler() : previous_(g_current) {
  g_current = this;
  seqs_.emplace_back();  // slot 0 means "no sequence"
}

Scheduler::~Scheduler() {
  for (auto& s : seqs_)
    if (s.active && s.root) s.root.destroy();
  g_current = previous_;
}

Scheduler& Scheduler::current() { return *g_current; }

SequenceHandle Scheduler::start(Component* owner, Co co) {
  if (!co.valid()) return {};
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(seqs_.size());
    seqs_.emplace_back();
  }
  Seq& s = seqs_[slot];
  s.root = co.release();
  s.owner = owner;
  s.leaf = s.root;
  s.active = true;
  s.stopRequested = false;
  ++live_;
  SequenceHandle h{slot, s.gen};
  // The owner must hold the handle before the first resume, because a sequence that never waits
  // finishes inside resume, and finish takes the handle out again.
  if (owner) owner->sequences.push_back(h);
  resume(slot);
  return h;
}

bool Scheduler::running(SequenceHandle h) const {
  // A slot is reused after its sequence ends, so the generation must match too: a handle {3, 1}
  // stops counting as running once slot 3 moves on to generation 2.
  return h.slot && h.slot < seqs_.size() && seqs_[h.slot].active && seqs_[h.slot].gen == h.gen;
}

void Scheduler::stop(SequenceHandle h) {
  if (!running(h)) return;
  Seq& s = seqs_[h.slot];
  // A coroutine frame cannot be destroyed while it is executing, so a sequence that stops itself
  // is only flagged here and resume finishes it.
  if (s.resuming) {
    s.stopRequested = true;  // ends when it next suspends
    return;
  }
  finish(h.slot);
}

void Scheduler::finish(uint32_t slot) {
  Seq& s = seqs_[slot];
  Co::Handle root = s.root;
  Component* owner = s.owner;
  // The error is kept in the promise, which lives in the coroutine frame, so it is copied out
  // before the frame is destroyed.
  std::exception_ptr error = root && root.done() ? root.promise().error : nullptr;
  s.root = {};
  s.leaf = {};
  s.condition = nullptr;
  s.active = false;
  s.owner = nullptr;
  // Voids every handle and queued wait that still names this slot.
  ++s.gen;
  --live_;
  freeSlots_.push_back(slot);
  if (owner) {
    auto& v = owner->sequences;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const SequenceHandle& x) { return x.slot == slot; }),
            v.end());
  }
  // Destroying the frame runs the destructors of its locals, which may call back into the
  // scheduler, so the slot is already fully released by now.
  if (root) root.destroy();
  if (error && Engine::exists()) Engine::get().reportException(owner, "timed sequence", error);
}

void Scheduler::resume(uint32_t slot) {
  Seq& s = seqs_[slot];
  // Resumes can nest, since a sequence may start another. Restoring the outer slot afterwards
  // makes the outer sequence's next wait register under its own slot.
  uint32_t prev = resumingSlot_;
  resumingSlot_ = slot;
  s.resuming = true;
  std::coroutine_handle<> leaf = s.leaf;
  // Cleared before resuming, because the next wait stores its own handle here; clearing it
  // afterwards would lose that one.
  s.leaf = {};
  leaf.resume();
  Seq& after = seqs_[slot];  // the vector may have grown
  after.resuming = false;
  resumingSlot_ = prev;
  if (after.root.done() || after.stopRequested) finish(slot);
}

uint32_t Scheduler::currentSlot() const { return resumingSlot_; }

void Scheduler::Heap::merge(std::vector<Timed>& staged) {
  // Rebuilding the heap takes linear time, so it is chosen when the staged entries exceed a
  // quarter of the heap: 30 joining 100 rebuild it, 10 are pushed singly.
  if (staged.size() * 4 > v.size()) {
    v.insert(v.end(), staged.begin(), staged.end());
    std::make_heap(v.begin(), v.end(), later);
  } else {
    for (auto& t : staged) push(t);
  }
  staged.clear();
}

void Scheduler::pushTimed(Heap& heap, std::vector<Timed>& staged, Timed t) {
  if (running_) staged.push_back(t);
  else heap.push(t);
}

void Scheduler::waitGame(double seconds, std::coroutine_handle<> h) {
  uint32_t slot = currentSlot();
  seqs_[slot].leaf = h;
  // The wait counts from the clock of the current run, not from when the last wait fell due. With
  // frames of 0.02 s, a loop waiting 0.05 s wakes at 0.06 and is next due at 0.11.
  pushTimed(game_heap_, stagedGame_, {game_ + seconds, slot, seqs_[slot].gen});
}

void Scheduler::waitReal(double seconds, std::coroutine_handle<> h) {
  uint32_t slot = currentSlot();
  seqs_[slot].leaf = h;
  pushTimed(real_heap_, stagedReal_, {real_ + seconds, slot, seqs_[slot].gen});
}

void Scheduler::waitFrame(std::coroutine_handle<> h) {
  uint32_t slot = currentSlot();
  seqs_[slot].leaf = h;
  nextFrame_.emplace_back(slot, seqs_[slot].gen);
}

void Scheduler::waitCondition(std::function<bool()> c, std::coroutine_handle<> h) {
  uint32_t slot = currentSlot();
  seqs_[slot].leaf = h;
  seqs_[slot].condition = std::move(c);
  conditions_.emplace_back(slot, seqs_[slot].gen);
}

void Scheduler::runHeap(Heap& heap, double now) {
  auto wake = [&](const Timed& t) {
    const Seq& s = seqs_[t.slot];
    // Skips entries whose sequence has ended or whose slot now serves another one.
    if (s.active && s.gen == t.gen && s.leaf) resume(t.slot);
  };
  // A few due entries come off the heap one by one; when many are due at once, splitting the
  // vector in one pass is cheaper than popping each.
  for (int popped = 0; !heap.empty() && heap.top().due <= now + kEpsilon; ++popped) {
    if (popped == 64) {
      // Entries not yet due move to the front and stay as the heap; the due tail is copied out and
      // sorted, since partitioning loses time order. Waits made while waking go to the staging
      // list, so the heap stays unchanged meanwhile.
      auto mid = std::partition(heap.v.begin(), heap.v.end(),
                                [&](const Timed& t) { return t.due > now + kEpsilon; });
      std::vector<Timed> due(mid, heap.v.end());
      heap.v.erase(mid, heap.v.end());
      std::make_heap(heap.v.begin(), heap.v.end(), Heap::later);
      std::stable_sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) { return a.due < b.due; });
      for (const Timed& t : due) wake(t);
      return;
    }
    Timed t = heap.top();
    heap.pop();
    wake(t);
  }
}

void Scheduler::run(double gameTime, double realTime) {
  game_ = gameTime;
  real_ = realTime;
  running_ = true;

  std::vector<std::pair<uint32_t, uint32_t>> frame;
  // Swapping empties the list first, so a sequence that waits for a frame again is queued for the
  // next run instead of being resumed twice in this one.
  frame.swap(nextFrame_);
  for (auto [slot, gen] : frame)
    if (seqs_[slot].active && seqs_[slot].gen == gen && seqs_[slot].leaf) resume(slot);

  runHeap(game_heap_, game_);
  runHeap(real_heap_, real_);

  if (!conditions_.empty()) {
    std::vector<std::pair<uint32_t, uint32_t>> conds;
    conds.swap(conditions_);
    for (auto [slot, gen] : conds) {
      Seq& s = seqs_[slot];
      if (!s.active || s.gen != gen || !s.leaf) continue;
      bool ready = false;
      try {
        ready = s.condition();
      } catch (...) {
        Component* owner = s.owner;
        finish(slot);
        if (Engine::exists()) Engine::get().reportException(owner, "wait condition", std::current_exception());
        continue;
      }
      if (ready) {
        // Cleared before the resume, since the sequence may install a new condition while it runs.
        seqs_[slot].condition = nullptr;
        resume(slot);
      } else {
        conditions_.emplace_back(slot, gen);
      }
    }
  }
  runCalls(game_);
  running_ = false;
  game_heap_.merge(stagedGame_);
  real_heap_.merge(stagedReal_);
  for (auto& c : stagedCalls_) callHeap_.push(c);
  stagedCalls_.clear();
}

uint64_t Scheduler::invoke(Component* c, std::string op, double delay, double interval) {
  uint64_t id = nextCallId_++;
  // The liveness slot and generation are stored beside the pointer so that runCalls can tell
  // whether the owner still exists before touching it.
  calls_[id] = Call{c, c ? c->liveSlot() : 0, c ? c->liveGen() : 0, std::move(op), interval, nullptr};
  pushCall({game_ + std::max(0.0, delay), order_++, id});
  return id;
}

void Scheduler::after(double seconds, std::function<void()> fn) {
  uint64_t id = nextCallId_++;
  calls_[id] = Call{nullptr, 0, 0, {}, -1, std::move(fn)};
  pushCall({game_ + std::max(0.0, seconds), order_++, id});
}

void Scheduler::cancelInvokes(const Component* c) {
  // The heap entry stays behind; runCalls drops it when its id is no longer found, and ids are not
  // reused.
  std::erase_if(calls_, [&](auto& kv) { return kv.second.owner == c; });
}

void Scheduler::cancelInvokes(const Component* c, std::string_view op) {
  std::erase_if(calls_, [&](auto& kv) { return kv.second.owner == c && kv.second.op == op; });
}

bool Scheduler::invoking(const Component* c, std::string_view op) const {
  // A one-shot call is erased before its operation runs, so from inside that operation it no
  // longer counts; a repeating one still does.
  for (auto& [id, call] : calls_)
    if (call.owner == c && call.op == op) return true;
  return false;
}

void Scheduler::pushCall(CallEntry e) {
  if (running_) stagedCalls_.push_back(e);
  else callHeap_.push(e);
}

void Scheduler::runCalls(double now) {
  while (!callHeap_.empty() && callHeap_.top().due <= now + kEpsilon) {
    CallEntry e = callHeap_.top();
    callHeap_.pop();
    auto it = calls_.find(e.id);
    if (it == calls_.end()) continue;
    // A copy, because the callback may add or cancel calls and so invalidate the iterator.
    Call call = it->second;
    if (call.fn) {
      calls_.erase(it);
      call.fn();
      continue;
    }
    if (!Tracked::alive(call.liveSlot, call.liveGen)) {
      calls_.erase(it);
      continue;
    }
    if (call.interval >= 0) {
      // The next time counts from the due time, so lateness does not add up: a call due at 1.0
      // with interval 0.1, made at 1.05, is next due at 1.1. It is queued before the operation
      // runs, which lets the operation cancel its own repetition.
      pushCall({e.due + std::max(call.interval, 1e-6), order_++, e.id});
    } else {
      calls_.erase(it);
    }
    const Operation* op = call.owner->type() ? call.owner->type()->op(call.op) : nullptr;
    if (!op) {
      log("Delayed call failed: " + call.owner->className() + " has no operation '" + call.op + "'");
      continue;
    }
    try {
      op->call(*call.owner, {});
    } catch (...) {
      if (Engine::exists()) Engine::get().reportException(call.owner, call.op.c_str(), std::current_exception());
    }
  }
}

// Awaiters.
void WaitSeconds::await_suspend(std::coroutine_handle<> h) { Scheduler::current().waitGame(seconds, h); }
void WaitRealtime::await_suspend(std::coroutine_handle<> h) { Scheduler::current().waitReal(seconds, h); }
void NextFrame::await_suspend(std::coroutine_handle<> h) { Scheduler::current().waitFrame(h); }
// The condition is moved into the slot, where run tests it until it holds.
void WaitUntil::await_suspend(std::coroutine_handle<> h) {
  Scheduler::current().waitCondition(std::move(condition), h);
}

}  // namespace orca
