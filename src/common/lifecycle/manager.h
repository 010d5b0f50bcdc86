#pragma once

#include "engine/scene/runtime.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// A behaviour of which the runtime has one. A second one destroys its own object. T is the derived class.
template <class T>
class Singleton : public Behaviour {
public:
    /// Searches the scenes for as long as none has registered. Null when there is none.
    static T* Instance() {
        Ref<T>& instance = Registered();
        if (!instance) instance = Runtime::Current().Scenes().template Find<T>();
        return instance.Get();
    }
    /// Never searches.
    static bool HasInstance() { return static_cast<bool>(Registered()); }

    /// Called at creation, on the one that stays.
    virtual void Initialize() {}

protected:
    static T& RequireInstance() {
        T* instance = Instance();
        if (!instance) throw Error("no loaded scene has a {}", NameOf(typeid(T)));
        return *instance;
    }

    static Ref<T>& Registered() { return Runtime::Current().Get<Registration>().instance; }

    /// False for a duplicate.
    bool Register() {
        if (const T* instance = Instance(); instance && instance != this) {
            Object().Destroy();
            return false;
        }
        Registered() = static_cast<T*>(this);
        return true;
    }

private:
    struct Registration {
        Ref<T> instance;
    };
};

/// A singleton that lives as long as its scene.
template <class T>
class Manager : public Singleton<T> {
public:
    void OnCreate() override {
        if (this->Register()) this->Initialize();
    }
    void OnDestroy() override {
        if (this->Registered().Get() == this) this->Registered() = nullptr;
    }
    void OnApplicationQuit() override { this->Registered() = nullptr; }
};

/// A singleton that outlives the loading of other scenes.
template <class T>
class PersistentManager : public Singleton<T> {
public:
    void OnCreate() override {
        if (!this->Register()) return;
        this->Object().MakePersistent();
        this->Initialize();
    }
};

}  // namespace Pevrane::Common
