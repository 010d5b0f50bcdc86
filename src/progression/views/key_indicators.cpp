/*
 * Shows key counts as rows of paired on and off icons. One indicator follows the stored keys
 * alone, the other adds the keys of the current round; both draw once at injection and again at
 * each change of the resources they listen to.
 */
#include "progression/views/key_indicators.h"

namespace Pevrane {

void KeyIcons::Describe(Description<KeyIcons>& type) {
    type.Field("keysOn", &KeyIcons::keysOn).Required();
    type.Field("keysOff", &KeyIcons::keysOff).Required();
    type.Check([](const KeyIcons& icons) {
        // Light walks keysOn and uses the same index in keysOff, so a shorter keysOff would be
        // read out of bounds.
        if (icons.keysOn.size() != icons.keysOff.size()) throw Error("keysOn and keysOff must be as long");
    });
}

// Lights the first icons and switches the rest off: 2 keys on 3 icons give on, on, off. Surplus
// keys light every icon.
void KeyIcons::Light(int keys) {
    for (std::size_t i = 0; i < keysOn.size(); ++i) {
        // The index is cast to int so that a negative count lights nothing instead of turning into
        // a huge unsigned number.
        const bool lit = static_cast<int>(i) < keys;
        keysOn[i]->SetActive(lit);
        keysOff[i]->SetActive(!lit);
    }
}

void KeyIndicator::Describe(Description<KeyIndicator>& type) {
    type.Base<KeyIcons>();
    type.Inject(&KeyIndicator::Init);
}

void KeyIndicator::Init(Contexts& contexts) {
    _listener.Renew(contexts.meta).AddAnyStoredResourcesListener(this);
    Light(contexts.meta.hasStoredResources() ? contexts.meta.storedResources().values.at(ResourceType::Key) : 0);
}

void KeyIndicator::OnAnyStoredResources(MetaEntity&, const ResourceAmounts& values) {
    Light(values.at(ResourceType::Key));
}

void KeyRoundIndicator::Describe(Description<KeyRoundIndicator>& type) {
    type.Base<KeyIcons>();
    type.Inject(&KeyRoundIndicator::Init);
}

void KeyRoundIndicator::Init(Contexts& contexts) {
    // Must be set before Light below, because WalletKeys reads through it.
    _contexts = &contexts;
    _listener.Renew(contexts.meta).AddAnyRoundResourcesListener(this);
    const int inPurse =
        contexts.meta.hasRoundResources() ? contexts.meta.roundResources().values.at(ResourceType::Key) : 0;
    Light(WalletKeys() + inPurse);
}

void KeyRoundIndicator::OnAnyRoundResources(MetaEntity&, const ResourceAmounts& values) {
    // The event carries only the round's keys, so the wallet is read afresh each time: 1 stored
    // and 1 collected light 2 icons.
    Light(WalletKeys() + values.at(ResourceType::Key));
}

int KeyRoundIndicator::WalletKeys() const {
    const MetaContext& meta = _contexts->meta;
    return meta.hasStoredResources() ? meta.storedResources().values.at(ResourceType::Key) : 0;
}

}  // namespace Pevrane
