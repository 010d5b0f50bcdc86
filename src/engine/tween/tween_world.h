#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"

namespace Engine {

class Runtime;

/// Owns the runtime's tweens and advances them once a frame, in the order they were made.
class TweenWorld final : public Referable {
public:
    explicit TweenWorld(Runtime& runtime);

    /// The world of a component's runtime; for any other target, that of the current runtime.
    static TweenWorld& Of(const Referable& target);

    template <std::derived_from<Tween> T, class... Args>
    T& Make(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    void RestartAll(std::string_view id);
    void PlayAll(std::string_view id);
    void KillAll(const Referable& target);

    /// Paused tweens and those inside sequences count too.
    int LiveCount() const;

private:
    Tween& Adopt(std::unique_ptr<Tween> tween);
    void Update();
    void Sweep();
    template <class Visit>
    void ForEachAlive(Visit visit);

    Runtime& _runtime;
    std::vector<std::unique_ptr<Tween>> _tweens;  ///< the dead are freed only after an update: one may be running
};

}  // namespace Engine
