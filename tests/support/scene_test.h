#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/windowless_platform.h"
#include "engine/scene/runtime.h"

namespace Engine {

/// Runs small scenes in a real runtime without a window. The test fails on any error that it does not take.
/// Content is looked for among the files that the test wrote, and then in the game's assets.
class SceneTest : public testing::Test {
protected:
    /// Ends the runtime, so objects are destroyed while the derived fixture's members still exist.
    void TearDown() override;

    /// Made on first use, from `types`, on what `MakePlatform` gives.
    Runtime& GetRuntime();
    WindowlessPlatform& GetPlatform();
    virtual std::unique_ptr<WindowlessPlatform> MakePlatform();
    /// Ends the runtime. The next use makes a new one over the same content and data folder.
    void Restart();

    /// Writes a content file; `path` has no extension.
    void Write(const std::string& path, std::string_view yaml);
    /// Loads a scene that is given as text, beside those already loaded.
    Scene& Load(std::string_view yaml);
    /// The message with which loading that scene fails; empty when it loads.
    std::string LoadError(std::string_view yaml);

    /// The object of that name, active or not. Throws when there is none.
    SceneObject& Object(std::string_view name);
    template <class T>
    T& Get(std::string_view name) {
        return Object(name).Get<T>();
    }

    void RunFrames(int count = 1);
    /// Runs for that much real time.
    void RunSeconds(double seconds);
    /// False when the real time ran out first.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// The errors reported since the last call, which thereby no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    TypeRegistry types;
    WindowlessPlatform::Options options;
    std::vector<std::string> warnings;
    TemporaryFolder content;

private:
    TemporaryFolder _data;
    std::unique_ptr<WindowlessPlatform> _platform;
    std::unique_ptr<Runtime> _runtime;
    std::vector<std::string> _errors;
    int _scenesLoaded = 0;
};

/// Matches a Vector3 within a distance: `EXPECT_THAT(position, IsNear({0, 1, 0}))`.
testing::Matcher<Vector3> IsNear(Vector3 expected, float tolerance = 0.001f);

}  // namespace Engine

namespace glm {
void PrintTo(const vec2& vector, std::ostream* out);
void PrintTo(const vec3& vector, std::ostream* out);
}  // namespace glm
