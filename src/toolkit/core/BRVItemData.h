#pragma once

#include "toolkit/core/BRVFile.h"

#include <vector>

namespace brv {

/// Unlockable items in categories, with one selected item in each. Every change is saved at once. A category or item
/// that was never declared with `preload` is logged and otherwise ignored.
class BRVItemData : public BRVFile {
public:
    struct Item {
        std::string category;
        std::string name;
        bool selected = false;
        bool locked = false;
        int price = 0;

        bool operator==(const Item&) const = default;
    };

    BRVItemData();

    /// Declares an item, which starts locked. For a known item, only the price changes.
    void preload(const std::string& category, const std::string& item, std::uint32_t price);
    void unlock(const std::string& category, const std::string& item);
    /// Refuses a locked item.
    void select(const std::string& category, const std::string& item);
    /// Unlocks and selects the item, unless the category has a selection already.
    void initial(const std::string& category, const std::string& item);

    /// The name of the first item that is selected and not locked, or an empty text.
    std::string getSelectedItem(const std::string& category);
    Item getItemData(const std::string& category, const std::string& item);
    std::vector<Item> getAllItems(const std::string& category);

private:
    rapidjson::Value& objectMemberOf(rapidjson::Value& object, const std::string& name);
    rapidjson::Value* findCategory(const std::string& category);
    rapidjson::Value* findItem(const std::string& category, const std::string& item);
};

} // namespace brv
