#pragma once

#include "support/scene_test.h"

namespace Engine {

/// What the probes of one runtime have heard, and what they do on hearing it.
struct Journal {
    void Note(const std::string& entry) {
        entries->push_back(entry);
        if (auto reaction = reactions.extract(entry)) reaction.mapped()();
    }

    std::vector<std::string>* entries = nullptr;
    std::map<std::string, std::function<void()>> reactions;
};

/// Notes each callback as "<object> <callback>".
class Probe : public Behaviour {
public:
    static void Describe(Description<Probe>& type) {
        type.Inject(&Probe::Init);
        type.Method("Ping", &Probe::Ping);
    }

    void Init() { Note("inject"); }
    void Ping() { Note("ping"); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }

    // The second look at the object would be a use after free if a reaction could free it.
    void Note(const std::string& what) {
        GetRuntime().Get<Journal>().Note(Object().Name() + " " + what);
        EXPECT_FALSE(Object().Path().empty());
    }
};

class FrameProbe : public Probe {
public:
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
};

class EarlyProbe final : public FrameProbe {
public:
    static void Describe(Description<EarlyProbe>& type) {
        type.Base<FrameProbe>();
        type.ExecutionOrder(-1);
    }
};

class ProbeTest : public SceneTest {
protected:
    void SetUp() override {
        options.framesPerSecond = 50;
        types.Add<Probe, FrameProbe, EarlyProbe>();
        GetJournal();
    }

    Journal& GetJournal() {
        Journal& journal = GetRuntime().Get<Journal>();
        journal.entries = &_entries;
        return journal;
    }
    void When(const std::string& entry, std::function<void()> reaction) {
        GetJournal().reactions[entry] = std::move(reaction);
    }
    /// The entries since the last call.
    std::string Heard() {
        std::string heard;
        for (const std::string& entry : std::exchange(_entries, {})) heard += (heard.empty() ? "" : ", ") + entry;
        return heard;
    }
    SceneManager& Scenes() { return GetRuntime().Scenes(); }

private:
    std::vector<std::string> _entries;
};

}  // namespace Engine
