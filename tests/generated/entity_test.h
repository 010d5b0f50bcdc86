#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ecs/entity_error.h"
#include "generated/contexts.h"

namespace Pevrane {

class EntityTest : public testing::Test {
protected:
    GameEntity& Enemy() {
        GameEntity& entity = game.CreateEntity();
        entity.isEnemy(true);
        return entity;
    }

    Contexts contexts;
    GameContext& game = contexts.game;
    MetaContext& meta = contexts.meta;
};

/// The creation indices of some entities, in their order.
template <class Entities>
std::vector<int> Numbers(const Entities& entities) {
    std::vector<int> numbers;
    for (const Entity& entity : entities) numbers.push_back(entity.creationIndex());
    return numbers;
}

/// An index goes by identity alone, so any object can give a key of any class.
template <class T>
Ref<T> KeyOf(const Referable& object) {
    return {nullptr, object.GetLifetime()};
}

}  // namespace Pevrane
