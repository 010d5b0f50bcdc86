#pragma once

#include "engine/assets/record.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// A kind of item, which is nothing but the record itself.
class ItemType final : public Record {};

/// Something that the player can be given.
class Item : public Record {
public:
    static void Describe(Description<Item>& description) { description.Field("type", &Item::type); }

    virtual void Grant() = 0;

    Ref<ItemType> type;
};

class BundleItem final : public Item {
public:
    static void Describe(Description<BundleItem>& description) {
        description.Base<Item>();
        description.Field("items", &BundleItem::items);
    }

    void Grant() override {
        for (const Ref<Item>& item : items) item->Grant();
    }

    std::vector<Ref<Item>> items;
};

}  // namespace Pevrane::Common
