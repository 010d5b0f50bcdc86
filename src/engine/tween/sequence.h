#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace Engine {

/// A tween made of others, each starting at its own moment.
class Sequence final : public Tween {
public:
    explicit Sequence(const Referable& target);

    /// Throws for a tween that is endless or already has its place in a sequence.
    void Insert(double seconds, Tween& tween);

private:
    struct Member {
        Ref<Tween> tween;
        double start = 0;
        double end = 0;
    };

    void Show(float progress) override;
    void ShowStart() override;
    void LeaveLoop(bool atEnd) override;
    void OnKilled() override;
    void ShowEnd();

    template <class Visit>
    void ForEachMember(bool backwards, Visit visit);

    std::vector<Member> _members;  ///< in order of start
    double _shown = 0;
};

}  // namespace Engine
