/*
 * Keeps started routines in reusable slots and drives them through their waits. Start and the two
 * tick methods resume a routine; while it runs, its awaits call back into Suspend, EnterChild and
 * LeaveChild, which record in the slot what it waits for and which frame to continue. When control
 * returns, Resume reads that record and either leaves the routine waiting or frees it. Lists refer
 * to routines by slot and generation, so entries of ended ones can stay behind and are skipped.
 */
#include "engine/time/routines.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/platform/debug_log.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/time/game_clock.h"

namespace engine {

namespace {
// Frame times are sums of float steps; a wait that is due within this much counts as due.
constexpr double kDueSlack = 1e-5;
// A routine chaining ever-shorter waits must still hand the frame back.
constexpr int kMaxCatchUps = 100000;
}  // namespace

Routines& Routines::Get() {
  static Routines* routines = new Routines();
  return *routines;
}

Routines::Routines() = default;

// Once the frame is released from the parameter, nothing else owns it until a slot does, so the
// refusal below has to destroy it by hand.
RoutineHandle Routines::Start(Routine routine, Component* owner) {
  Routine::Handle h = routine.Release();
  if (!h) {
    Debug::LogWarning("StartRoutine: the routine is empty (already started or moved from)");
    return {};
  }
  if (owner && (!owner->node() || !owner->node()->activeInHierarchy())) {
    std::string name = owner->node() ? owner->node()->name : std::string("?");
    Debug::LogWarning("Routine couldn't be started because the node '" + name + "' is inactive");
    h.destroy();
    return {};
  }
  std::uint32_t index;
  if (!_free.empty()) {
    index = _free.back();
    _free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(_slots.size());
    _slots.emplace_back();
  }
  Slot& s = _slots[index];
  s.root = s.leaf = h;
  s.owner = owner;
  s.inUse = true;
  s.frame = Time::frameCount();
  h.promise().slot = index;
  if (owner) _byOwner[owner].push_back({index, s.generation});
  ++_running;
  // The handle is copied before the first run, because a routine that ends without waiting frees
  // its slot and changes the generation. The caller then gets a handle that is set but not
  // running.
  RoutineHandle out{index, s.generation};
  _order.push_back({index, s.generation});
  // a routine started from inside a catching-up one counts its waits from now
  const bool hadBase = std::exchange(_hasWaitBase, false);
  Resume(index);
  _hasWaitBase = hadBase;
  return out;
}

Routines::Slot* Routines::Find(RoutineHandle h) {
  return const_cast<Slot*>(static_cast<const Routines*>(this)->Find(h));
}

// A handle matches only while its generation does. If slot 3 was handed out with generation 1 and
// then freed, it now has generation 2, and the old handle finds nothing even when the slot is in
// use again. Generation 0 marks the empty handle.
const Routines::Slot* Routines::Find(RoutineHandle h) const {
  if (h.generation == 0 || h.slot >= _slots.size()) return nullptr;
  const Slot& s = _slots[h.slot];
  return s.inUse && s.generation == h.generation ? &s : nullptr;
}

// Needs no range check, since entries are made from existing slots and the slot list never
// shrinks.
bool Routines::Live(const Entry& e) const {
  const Slot& s = _slots[e.slot];
  return s.inUse && s.generation == e.generation && !s.stopped;
}

bool Routines::OwnerGone(const Slot& s) const {
  // Deactivation stops routines through the scene hook; this also catches those of a disabled component.
  return s.owner && !s.owner->node()->activeInHierarchy();
}

// Also false for a routine that is already marked stopped but still on the call stack.
bool Routines::Stop(RoutineHandle handle) {
  Slot* s = Find(handle);
  if (!s || s->stopped) return false;
  StopSlot(handle.slot);
  return true;
}

bool Routines::StopOwned(RoutineHandle handle, const Component* owner) {
  const Slot* s = Find(handle);
  if (!s || s->owner != owner) return false;
  return Stop(handle);
}

void Routines::StopAll(const Component* owner) {
  if (!owner) return;
  auto it = _byOwner.find(owner);
  if (it == _byOwner.end()) return;
  // a copy: routines started meanwhile are not this owner's old ones, and stopping edits the list
  const std::vector<Entry> mine = it->second;
  for (const Entry& e : mine)
    if (Live(e)) StopSlot(e.slot);
}

bool Routines::IsRunning(RoutineHandle handle) const {
  const Slot* s = Find(handle);
  return s && !s->stopped;
}

void Routines::StopSlot(std::uint32_t index) {
  Slot& s = _slots[index];
  if (!s.inUse || s.stopped) return;
  s.stopped = true;
  if (!s.busy) Free(index);  // a routine on the call stack is freed when it next suspends
}

// Releases a slot in use whose routine is not on the call stack. The index joins the free list
// only after the frame is destroyed, so a routine started by a frame destructor can't land in this
// slot halfway through.
void Routines::Free(std::uint32_t index) {
  Slot& s = _slots[index];
  Routine::Handle root = s.root;
  if (s.owner) {
    auto it = _byOwner.find(s.owner);
    if (it != _byOwner.end()) {
      std::vector<Entry>& list = it->second;
      auto pos = std::find_if(list.begin(), list.end(), [&](const Entry& e) {
        return e.slot == index && e.generation == s.generation;
      });
      if (pos != list.end()) list.erase(pos);
      if (list.empty()) _byOwner.erase(it);
    }
  }
  s.root = s.leaf = {};
  s.owner = nullptr;
  s.predicate = nullptr;
  s.wait = WaitKind::None;
  s.inUse = s.busy = s.stopped = false;
  // On wrap-around 0 is skipped, because it would make a valid handle look empty.
  if (++s.generation == 0) s.generation = 1;
  --_running;
  root.destroy();  // frame destructors may stop or start other routines: the slot is already released
  _free.push_back(index);
}

// Runs the routine from its innermost frame to its next wait or its end. The wait kind is cleared
// first, so finding None afterwards means that no wait registered itself. The slot reference stays
// good even if the routine starts others, as the deque grows without moving its elements.
void Routines::Resume(std::uint32_t index) {
  Slot& s = _slots[index];
  s.wait = WaitKind::None;
  s.predicate = nullptr;
  s.busy = true;
  s.leaf.resume();
  s.busy = false;
  // The root is tested, not the leaf, because a nested routine ending doesn't end the started one.
  // A routine stopped while it ran is freed here as well.
  if (s.stopped || s.root.done()) {
    Free(index);
  } else if (s.wait == WaitKind::None) {
    Debug::LogError("Routine awaited something that is not a routine wait; stopping it");
    Free(index);
  }
}

double Routines::WaitBase() const {
  return _hasWaitBase ? _waitBase : Time::time();
}

void Routines::ResumeCatchingUp(std::uint32_t index, double now) {
  for (int i = 0; i < kMaxCatchUps; ++i) {
    Slot& s = _slots[index];
    const bool timed = s.wait == WaitKind::GameTime;
    // The slack may let a wait through slightly early, so the base is capped at now to keep it out
    // of the future.
    const double due = std::min(s.until, now);
    const std::uint32_t generation = s.generation;
    _hasWaitBase = timed;
    _waitBase = due;
    Resume(index);
    _hasWaitBase = false;
    const Slot& after = _slots[index];
    if (!timed || !after.inUse || after.generation != generation || after.stopped) return;
    // only a later, already due game-time wait runs on in this frame (a zero wait still yields a frame)
    if (after.wait != WaitKind::GameTime || after.until <= due || now < after.until - kDueSlack) return;
    if (OwnerGone(after)) {
      StopSlot(index);
      return;
    }
  }
}

// Tells whether the wait is over. It may free the slot when a condition stops its routine or
// throws a standard exception, and then returns false.
bool Routines::Ready(std::uint32_t index, double now, double real) {
  Slot& s = _slots[index];
  switch (s.wait) {
    case WaitKind::GameTime:
      return now >= s.until - kDueSlack;
    case WaitKind::RealTime:
      return real >= s.until - kDueSlack;
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Until:
    case WaitKind::While: {
      // An empty condition ends the wait for both kinds, since calling an empty std::function
      // would throw.
      if (!s.predicate) return true;
      // Marked busy so that a condition which stops its own routine only sets the flag; freeing
      // the slot right away would destroy the function during its call.
      s.busy = true;
      bool holds = false;
      try {
        holds = s.predicate();
      } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine stopped by an exception in its wait condition: ") + e.what());
        s.stopped = true;
      }
      s.busy = false;
      if (s.stopped) {  // the condition stopped its own routine
        Free(index);
        return false;
      }
      return s.wait == WaitKind::Until ? holds : !holds;
    }
    // End-of-frame waits land here too; TickEndOfFrame resumes those.
    default:
      return false;
  }
}

// The clocks are read once, so all routines in this stage are measured against the same moment.
void Routines::Tick() {
  const long frame = Time::frameCount();
  const double now = Time::time();
  const double real = Time::realtimeSinceStartup();
  const size_t n = _order.size();  // routines started during the stage run from their first wait on
  for (size_t i = 0; i < n; ++i) {
    // Copied, because a resumed routine may start another and make the vector reallocate.
    const Entry e = _order[i];
    if (!Live(e)) continue;
    Slot& s = _slots[e.slot];
    if (OwnerGone(s)) {
      StopSlot(e.slot);
      continue;
    }
    // A wait begun in this frame is not examined until a later one, even if it is already due.
    if (s.frame >= frame || !Ready(e.slot, now, real)) continue;
    ResumeCatchingUp(e.slot, now);
  }
  // Dropped only after the loop, so the positions being walked don't shift.
  std::erase_if(_order, [this](const Entry& e) { return !Live(e); });
}

// Routines resume in the order in which they began this wait. Entries of routines stopped since
// then fail the Live test.
void Routines::TickEndOfFrame() {
  _endOfFrameBatch.clear();
  std::swap(_endOfFrameBatch, _endOfFrame);  // waits made now belong to the next frame's end
  for (const Entry& e : _endOfFrameBatch) {
    if (!Live(e) || _slots[e.slot].wait != WaitKind::EndOfFrame) continue;
    if (OwnerGone(_slots[e.slot])) {
      StopSlot(e.slot);
      continue;
    }
    Resume(e.slot);
  }
  _endOfFrameBatch.clear();
}

// The leaf may be a nested frame. Its promise leads to the slot of the started routine, and
// storing it there makes the next resume continue in the nested frame directly.
void Routines::Suspend(Routine::Handle leaf, WaitKind kind, double until, std::function<bool()> predicate) {
  const std::uint32_t index = leaf.promise().slot;
  Slot& s = _slots[index];
  s.leaf = leaf;
  s.wait = kind;
  s.until = until;
  s.predicate = std::move(predicate);
  s.frame = Time::frameCount();
  if (kind == WaitKind::EndOfFrame) _endOfFrame.push_back({index, s.generation});
}

// The child takes over the parent's slot, so its own waits are recorded for the same started
// routine. If that routine was stopped while running, the child never begins: the no-op handle
// returns control to Resume, which destroys the chain.
std::coroutine_handle<> Routines::EnterChild(Routine::Handle parent, Routine::Handle child) {
  Routine::promise_type& cp = child.promise();
  cp.slot = parent.promise().slot;
  cp.parent = parent;
  Slot& s = _slots[cp.slot];
  if (s.stopped) return std::noop_coroutine();
  s.leaf = child;
  return child;
}

// Continues the parent, whose await then destroys the finished child. After an exception in the
// child the slot is already marked stopped, so the parent is not continued and the whole chain
// ends.
std::coroutine_handle<> Routines::LeaveChild(Routine::Handle child) {
  Routine::promise_type& p = child.promise();
  if (!p.parent || p.slot == Routine::kNoSlot) return std::noop_coroutine();  // the started routine ended
  Slot& s = _slots[p.slot];
  if (s.stopped) return std::noop_coroutine();
  s.leaf = p.parent;
  return p.parent;
}

// Only marks the slot, because the throwing frame is still on the call stack; Resume frees it
// afterwards. A frame without a slot fails the range check.
void Routines::Fail(std::uint32_t slot) {
  if (slot < _slots.size() && _slots[slot].inUse) _slots[slot].stopped = true;
}

// Passes repeat until one frees nothing. Slots and their generations are kept, so handles from
// before the reset stay dead. A routine on the call stack is passed over, as its frame can't be
// destroyed while it runs.
void Routines::Reset() {
  bool progress = true;
  while (progress) {  // frame destructors may start routines of their own
    progress = false;
    for (std::uint32_t i = 0; i < _slots.size(); ++i) {
      Slot& s = _slots[i];
      if (!s.inUse || s.busy) continue;
      s.stopped = true;
      Free(i);
      progress = true;
    }
  }
  std::erase_if(_order, [this](const Entry& e) { return !Live(e); });
  _endOfFrame.clear();
}

}  // namespace engine
