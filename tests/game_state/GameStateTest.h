/*
 * Gives game state tests a loaded GameData and a way to plant or read the stored save. Both
 * directions go through the product's current save key, and planting reloads at once, so the next
 * check sees the outcome of that load.
 */
#pragma once

#include "game_state/ConfigManager.h"
#include "game_state/GameData.h"
#include "game_state/ProductSettings.h"
#include "support/EngineTest.h"
#include "support/StoredFiles.h"

/// Starts from a fresh install's state.
class GameStateTest : public test::EngineTest {
protected:
    GameStateTest() { GameData::load(); }

    static void loadFrom(const std::string& text) {
        test::storeText(GameData::kSaveFile, ProductSettings::current().saveKey, text);
        GameData::load();
    }

    static std::string savedText() { return test::storedText(GameData::kSaveFile, ProductSettings::current().saveKey); }

    /// One field of each element.
    template <class List, class Field>
    static auto column(const List& list, Field field) {
        // front() is named inside decltype and so is not evaluated, which lets an empty list yield
        // an empty vector.
        std::vector<std::decay_t<decltype(list.front().*field)>> values;
        values.reserve(list.size());
        for (const auto& element : list)
            values.push_back(element.*field);
        return values;
    }

    ConfigManager& config = ConfigManager::getInstance();
};
