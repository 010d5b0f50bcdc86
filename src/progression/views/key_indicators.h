#pragma once

#include "core/entities/listener_entity.h"

namespace Pevrane {

/// Lights a key icon for each key: `keysOn[i]` is active and `keysOff[i]` inactive while there are more than i.
class KeyIcons : public Behaviour {
public:
    static void Describe(Description<KeyIcons>& type);

    std::vector<Ref<SceneObject>> keysOn;
    std::vector<Ref<SceneObject>> keysOff;

protected:
    void Light(int keys);
};

/// The keys in the wallet.
class KeyIndicator final : public KeyIcons, public IAnyStoredResourcesListener {
public:
    static void Describe(Description<KeyIndicator>& type);

    void OnAnyStoredResources(MetaEntity&, const ResourceAmounts& values) override;

private:
    void Init(Contexts& contexts);

    MetaListener _listener;
};

/// The keys in the wallet and those picked up in this level.
class KeyRoundIndicator final : public KeyIcons, public IAnyRoundResourcesListener {
public:
    static void Describe(Description<KeyRoundIndicator>& type);

    void OnAnyRoundResources(MetaEntity&, const ResourceAmounts& values) override;

private:
    void Init(Contexts& contexts);
    int WalletKeys() const;

    Contexts* _contexts = nullptr;
    MetaListener _listener;
};

}  // namespace Pevrane
