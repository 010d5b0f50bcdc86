/*
 * Plays its members on one timeline by turning its own progress into a time for each of them. The
 * base class drives it through Show, ShowStart and LeaveLoop, which walk the members in order of
 * start or in reverse. Members are moved here by Seek and Reset, not by Advance, so their delay
 * has to be part of their start.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"

namespace Engine {

Sequence::Sequence(const Referable& target) : Tween(target, 0) {
    _ease = Ease::Linear;
}

void Sequence::Insert(double seconds, Tween& tween) {
    if (tween._inSequence || &tween == this) throw Error("a tween can join only one sequence, and not itself");
    if (std::isinf(tween.TotalSeconds())) throw Error("an endless tween cannot join a sequence");

    // Inserted at 1 with a delay of 0.5, three loops of 2 seconds run from 1.5 to 7.5.
    const double start = std::max(seconds, 0.0) + tween._delay;
    const Member member{&tween, start, start + tween.TotalSeconds()};
    _members.insert(std::ranges::upper_bound(_members, start, {}, &Member::start), member);
    _seconds = std::max(_seconds, member.end);
    tween._inSequence = true;
    ++_revision;
}

/// Stops as soon as a member's callback steers or ends the sequence.
template <class Visit>
void Sequence::ForEachMember(bool backwards, Visit visit) {
    const unsigned revision = _revision;
    for (std::size_t i = 0; i < _members.size() && !WasInterrupted(revision); ++i) {
        // A copy, because a callback may insert a member and so move the vector's elements.
        const Member member = _members[backwards ? _members.size() - 1 - i : i];
        if (member.tween && member.tween->IsAlive()) visit(*member.tween, member);
    }
}

void Sequence::Show(float progress) {
    const double time = progress * _seconds;
    ForEachMember(time < std::exchange(_shown, time), [time](Tween& tween, const Member& member) {
        if (time < member.start) {
            if (tween._isUnderWay) tween.Reset();
        } else if (time < member.end) {
            tween.Seek(time - member.start);
        } else if (!tween._isComplete) {
            // A long step can jump over a member's whole span; this still brings it to its end,
            // callbacks included.
            tween.Seek(tween.TotalSeconds());
        }
    });
}

// Backwards, so that the first member to touch a value has the last word on it.
void Sequence::ShowStart() {
    _shown = 0;
    ForEachMember(true, [](Tween& tween, const Member&) { tween.Reset(); });
}

void Sequence::LeaveLoop(bool atEnd) {
    const unsigned revision = _revision;
    Show(atEnd ? 1 : 0);
    // Repeat begins the next loop at the opposite end, so the members are put there; Yoyo goes on
    // from where it turned.
    if (_loopMode == LoopMode::Repeat && !WasInterrupted(revision)) atEnd ? ShowStart() : ShowEnd();
}

// Without callbacks: going backwards into a loop passes none of its moments.
void Sequence::ShowEnd() {
    _shown = _seconds;
    ForEachMember(false, [](Tween& tween, const Member&) {
        tween._time = tween.TotalSeconds();
        // Two Yoyo loops give index 1, which is mirrored, so that member ends at its start.
        tween._loop = std::max(tween._loops, 1) - 1;
        tween._isUnderWay = tween._isComplete = true;
        tween._isFresh = tween._isSettingOff = false;
        const bool endsAtStart = tween.IsMirrored(tween._loop);
        if (auto* inner = dynamic_cast<Sequence*>(&tween)) return endsAtStart ? inner->ShowStart() : inner->ShowEnd();
        tween.Show(endsAtStart ? 0 : 1);
    });
}

void Sequence::OnKilled() {
    for (const Member& member : _members) {
        if (member.tween) member.tween->Kill();
    }
}

}  // namespace Engine
