/*
 * Plays tweens and sequences on a shared list, frame by frame. Progress and Sequence put an
 * Animation on the list, and the Tween handles share it. Advance moves the clock of each top-level
 * animation and has Seek bring it to that time; a sequence passes its own time down to its steps.
 * Killing and finishing only set flags, and the list is cleared of ended animations after the
 * frame's loop.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// A tween has `apply`; a sequence has `steps`; a callback in a sequence has only `onComplete`.
struct Animation {
  // The start counts from the beginning of a round, after the sequence's own delay.
  struct Step {
    double start;
    std::shared_ptr<Animation> animation;
  };

  // Only compared by address, never followed; whether the target still lives is asked of the
  // lifetime.
  const Tracked* target = nullptr;
  Lifetime lifetime;
  std::string id;
  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::function<void()> onBegin;
  std::function<void(float)> apply;
  std::function<void()> onComplete;
  std::vector<Step> steps;
  double lastAppendedAt = 0;

  // Used for top-level animations only; a step gets its time from its sequence.
  double elapsed = 0;
  // The round a sequence was last in, to notice when it enters another.
  int64_t round = 0;
  bool begun = false;
  bool finished = false;
  bool killed = false;
  bool nested = false;

  bool Active() const { return !finished && !killed && lifetime.Alive(); }
  double Length() const {
    // Delay is counted once: 0.5 and 3 loops of 1 second make 3.5.
    return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
  }

  // Plays on to a time, counted from the start of the delay.
  void Seek(double time);
  void SeekSteps(double time);
  void Rewind();
  void Kill();
};

namespace {

// Sums of frame times fall a hair short of round durations.
constexpr double kTimeTolerance = 1e-5;

std::vector<std::shared_ptr<Animation>> playing;

std::shared_ptr<Animation> Play(const Tracked& target) {
  const auto animation = playing.emplace_back(std::make_shared<Animation>());
  animation->target = &target;
  animation->lifetime = target.lifetime();
  return animation;
}

template <class Predicate>
void KillIf(Predicate matches) {
  // Steps are passed over, as they end with their sequence. Nothing is erased here, so a callback
  // may kill while Advance is walking the list.
  for (const auto& animation : playing) {
    if (!animation->nested && animation->Active() && matches(*animation)) animation->Kill();
  }
}

void CollectTargets(const Node& node, std::vector<const Tracked*>& targets) {
  targets.push_back(&node);
  for (const auto& component : node.components()) targets.push_back(component.get());
  for (const auto& child : node.children()) CollectTargets(*child, targets);
}

}  // namespace

void Animation::Seek(double time) {
  if (!Active() || time + kTimeTolerance < delay) return;
  // Runs after the delay, so the start value is read then. Rewind clears the flag, so a step in a
  // looping sequence reads it afresh each round.
  if (!std::exchange(begun, true) && onBegin) onBegin();

  // A duration of 0 ends at once, even when looping forever, and keeps the divisions below from
  // dividing by zero.
  const bool last = time + kTimeTolerance >= Length() || duration <= 0;
  const double played = std::max(time - delay, 0.0);
  // With a delay of 0.5 and a duration of 2, time 5 is 4.5 played: round 2, 0.5 into it.
  const int64_t newRound = last ? std::max(loops, 1) - 1 : static_cast<int64_t>(played / duration);
  const double inRound = last ? duration : played - static_cast<double>(newRound) * duration;
  if (apply) {
    const float t = last ? 1 : static_cast<float>(inRound / duration);
    // Odd rounds run backwards, so a yoyo of 2 loops ends at exactly 0.
    apply(Eased(ease, loopType == LoopType::Yoyo && newRound % 2 == 1 ? 1 - t : t));
  } else {
    // Steps cut off by the end of the round are played out first, so their callbacks still run. If
    // one frame skips several rounds, this happens once.
    if (std::exchange(round, newRound) != newRound) {
      SeekSteps(duration);
      for (const Step& step : steps) step.animation->Rewind();
    }
    SeekSteps(inRound);
  }

  // A callback above may have killed this animation or destroyed its target; then it must not
  // complete.
  if (!last || !Active()) return;
  finished = true;
  if (onComplete) onComplete();
}

void Animation::SeekSteps(double time) {
  for (size_t i = 0; i < steps.size() && Active(); ++i) {
    // A copy, because a callback may add steps and move the vector. A step whose start is still
    // ahead gets a negative time and waits.
    const Step step = steps[i];
    step.animation->Seek(time - step.start);
  }
}

void Animation::Rewind() {
  // The killed flag stays, so a killed step does not return in the next round.
  begun = finished = false;
  round = 0;
  for (const Step& step : steps) step.animation->Rewind();
}

void Animation::Kill() {
  killed = true;
  // Passed down so that a routine awaiting a step goes on too.
  for (const Step& step : steps) step.animation->Kill();
}

Tween Tween::SetEase(Ease ease) const {
  animation_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  animation_->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  animation_->loops = loops;
  animation_->loopType = type;
  return *this;
}

Tween Tween::SetId(std::string id) const {
  animation_->id = std::move(id);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  animation_->onComplete = std::move(callback);
  return *this;
}

Tween Tween::Insert(float atSeconds, const Tween& tween) const {
  // From here on Advance leaves it to the sequence, which keeps it alive.
  tween.animation_->nested = true;
  animation_->steps.push_back({atSeconds, tween.animation_});
  // The length is read now, so later changes to the tween do not count. At 0.5, a tween of 2
  // seconds stretches a sequence of 1 to 2.5.
  animation_->duration = std::max(animation_->duration, atSeconds + tween.animation_->Length());
  return *this;
}

Tween Tween::Append(const Tween& tween) const {
  animation_->lastAppendedAt = animation_->duration;
  return Join(tween);
}

Tween Tween::Join(const Tween& tween) const { return Insert(static_cast<float>(animation_->lastAppendedAt), tween); }

Tween Tween::AppendInterval(float seconds) const {
  // A Join after this starts together with the interval, not after it.
  animation_->lastAppendedAt = animation_->duration;
  animation_->duration += seconds;
  return *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
  // This animation is not on the playing list. Having no duration, it completes the first time its
  // start is reached.
  return Append(Tween(std::make_shared<Animation>()).OnComplete(std::move(callback)));
}

bool Tween::IsActive() const { return animation_ && animation_->Active(); }

void Tween::Kill() const {
  if (animation_) animation_->Kill();
}

Wait Tween::operator co_await() const {
  // The copied handle keeps the animation alive for the check after the list has dropped it.
  return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

namespace tween {

Tween Progress(const Tracked& target, float seconds, std::function<void(float)> apply, std::function<void()> onBegin) {
  const auto animation = Play(target);
  // Negative, infinite and NaN times become 0, which jumps to the end at the first Advance.
  animation->duration = std::isfinite(seconds) ? std::max(seconds, 0.f) : 0;
  animation->apply = std::move(apply);
  animation->onBegin = std::move(onBegin);
  return Tween(animation);
}

Tween Sequence(const Tracked& owner) { return Tween(Play(owner)); }

Tween After(const Tracked& owner, float seconds, std::function<void()> callback) {
  // For 2 seconds, the callback is a step at 2, the very end of the sequence.
  return Sequence(owner).AppendInterval(seconds).AppendCallback(std::move(callback));
}

void Kill(const Tracked& target) {
  KillIf([&](const Animation& animation) { return animation.target == &target; });
}

void Kill(std::string_view id) {
  KillIf([&](const Animation& animation) { return animation.id == id; });
}

void KillAllUnder(const Node& node) {
  std::vector<const Tracked*> targets;
  CollectTargets(node, targets);
  KillIf([&](const Animation& animation) { return std::ranges::find(targets, animation.target) != targets.end(); });
}

void Advance(double seconds) {
  // Tweens that a callback starts first play in the next frame.
  for (size_t i = 0, count = playing.size(); i < count; ++i) {
    // The reference holds even if a callback starts tweens and the list reallocates, as the
    // animation itself stays where it is.
    Animation& animation = *playing[i];
    if (!animation.nested) animation.Seek(animation.elapsed += seconds);
  }
  std::erase_if(playing, [](const auto& animation) { return animation->nested || !animation->Active(); });
}

}  // namespace tween
}  // namespace engine
