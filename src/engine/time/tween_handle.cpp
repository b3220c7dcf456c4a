/*
 * Turns calls on a value handle into calls on the tween the runner holds, looking up slot and
 * generation anew each time, so a stale or empty handle finds null. Plain setters skip a missing
 * or dead tween silently, while the calls that build a sequence log what is gone. Each chaining
 * call returns a copy of the same handle, and the sequence versions keep the sequence type.
 */
#include "engine/time/tween_handle.h"

#include "engine/time/internal/sequence.h"
#include "engine/time/internal/tween_manager.h"

namespace engine {

Tween* TweenHandle::Get() const {
  return TweenManager::Get().Find(_slot, _generation);
}

// A dead tween stays in its slot until the runner compacts, so a non-null Get is not enough for
// the setters.
Tween* TweenHandle::Live() const {
  Tween* t = Get();
  return t && t->IsActive() ? t : nullptr;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
  if (Tween* t = Live()) t->SetEase(ease);
  return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
  if (Tween* t = Live()) t->SetDelay(seconds);
  return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
  if (Tween* t = Live()) t->SetLoops(loops, type);
  return *this;
}

TweenHandle TweenHandle::SetUpdate(bool unscaledTime) const {
  if (Tween* t = Live()) t->SetUpdate(unscaledTime);
  return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
  if (Tween* t = Live()) t->SetRelative(relative);
  return *this;
}

// There is room for one callback only: a second call replaces the first.
TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
  if (Tween* t = Live()) t->OnComplete(std::move(callback));
  return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
  if (Tween* t = Live()) t->OnUpdate(std::move(callback));
  return *this;
}

void TweenHandle::Kill(bool complete) const {
  // Get is enough here because Tween::Kill checks for a dead tween itself.
  if (Tween* t = Get()) t->Kill(complete);
}

bool TweenHandle::IsActive() const {
  const Tween* t = Get();
  return t && t->IsActive();
}

WaitUntil TweenHandle::WaitForCompletion() const {
  // The handle is captured by value and looked up at every poll, so the wait may outlive this
  // object and also ends once the slot is freed. An empty handle ends it at the first poll.
  return WaitUntil([h = *this] {
    const Tween* t = h.Get();
    return !t || !t->IsActive() || t->IsComplete();  // a child of a sequence completes while still held
  });
}

float TweenHandle::Duration(bool includeLoops) const {
  const Tween* t = Get();
  return t ? t->Duration(includeLoops) : 0;
}

int TweenHandle::Loops() const {
  const Tween* t = Get();
  return t ? t->Loops() : 0;
}

Node* TweenHandle::target() const {
  const Tween* t = Get();
  return t ? t->target() : nullptr;
}

// --- sequences ---------------------------------------------------------------

Sequence* SequenceHandle::GetSequence() const {
  return static_cast<Sequence*>(Get());  // only the runner makes sequence handles, from sequences
}

namespace {
// Finds the sequence and the tween to add, logging what is missing; null when nothing can be added.
Sequence* ForAdding(Sequence* s, const TweenHandle& tween, Tween* found, const char* what) {
  if (!s) {
    Sequence::LogGone(what, "sequence");
    return nullptr;
  }
  // An empty handle passes on purpose: Sequence::Adopt then reports that no tween was given, while
  // a handle whose tween was freed is reported here as gone.
  if (tween != TweenHandle() && !found) {
    Sequence::LogGone(what, "tween");
    return nullptr;
  }
  return s;
}
}  // namespace

SequenceHandle SequenceHandle::Append(TweenHandle tween) const {
  // Get rather than Live, so a dead tween that is still held reaches Adopt, which logs it and
  // leaves the sequence unchanged.
  Tween* t = tween.Get();
  if (Sequence* s = ForAdding(GetSequence(), tween, t, "Append")) s->Append(t);
  return *this;
}

SequenceHandle SequenceHandle::Join(TweenHandle tween) const {
  Tween* t = tween.Get();
  if (Sequence* s = ForAdding(GetSequence(), tween, t, "Join")) s->Join(t);
  return *this;
}

SequenceHandle SequenceHandle::Insert(float atPosition, TweenHandle tween) const {
  Tween* t = tween.Get();
  // A negative position is raised to 0 by the sequence.
  if (Sequence* s = ForAdding(GetSequence(), tween, t, "Insert")) s->Insert(atPosition, t);
  return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
  if (Sequence* s = GetSequence())
    s->AppendInterval(seconds);
  else
    Sequence::LogGone("AppendInterval", "sequence");
  return *this;
}

// With a child at 0 to 2, an interval of 1 moves it to 1 to 3, and a Join right after it starts at
// 0. Zero or negative seconds change nothing.
SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
  if (Sequence* s = GetSequence())
    s->PrependInterval(seconds);
  else
    Sequence::LogGone("PrependInterval", "sequence");
  return *this;
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> callback) const {
  if (Sequence* s = GetSequence())
    s->AppendCallback(std::move(callback));
  else
    Sequence::LogGone("AppendCallback", "sequence");
  return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float atPosition, std::function<void()> callback) const {
  if (Sequence* s = GetSequence())
    s->InsertCallback(atPosition, std::move(callback));
  else
    Sequence::LogGone("InsertCallback", "sequence");
  return *this;
}

SequenceHandle SequenceHandle::SetEase(Ease ease) const {
  // The qualified name is needed: a plain SetEase would call this method again without end. The
  // handle the base returns equals this one, so it is dropped, and returning *this lets Append
  // follow in the chain.
  TweenHandle::SetEase(ease);
  return *this;
}

SequenceHandle SequenceHandle::SetDelay(float seconds) const {
  TweenHandle::SetDelay(seconds);
  return *this;
}

SequenceHandle SequenceHandle::SetLoops(int loops, LoopType type) const {
  TweenHandle::SetLoops(loops, type);
  return *this;
}

SequenceHandle SequenceHandle::SetUpdate(bool unscaledTime) const {
  TweenHandle::SetUpdate(unscaledTime);
  return *this;
}

SequenceHandle SequenceHandle::OnComplete(std::function<void()> callback) const {
  TweenHandle::OnComplete(std::move(callback));
  return *this;
}

SequenceHandle SequenceHandle::OnUpdate(std::function<void()> callback) const {
  // Runs after the timeline moved in that frame, so children already show their new values; it
  // stays silent during the delay.
  TweenHandle::OnUpdate(std::move(callback));
  return *this;
}

}  // namespace engine
