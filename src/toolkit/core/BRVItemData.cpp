/*
 * Keeps items as nested JSON objects, category then item, each with two flags and a price. Items
 * are declared first; the other methods then look them up and change flags in place, and each
 * change is saved. Lookups go through two finders that report what is absent and give null, so
 * callers only have to stop. The selection is stored as a flag on the item, and the methods here
 * keep it to one per category by clearing the old flag before setting the new one.
 */
#include "toolkit/core/BRVItemData.h"

#include "toolkit/core/BRVLog.h"

namespace brv {

namespace {

namespace json = engine::json;
using rapidjson::Value;

constexpr const char* kLocked = "locked";
constexpr const char* kSelected = "selected";
constexpr const char* kPrice = "price";

void report(const std::string& message) {
    brvlog("ITEM DATA :: " + message, true);
}

bool hasFlag(const Value& item, const char* flag) {
    return json::findBool(item, flag).value_or(false);
}

/// Only `preload` adds members, so a flag that the item lacks stays away.
void setFlag(Value& item, const char* flag, bool value) {
    if (item.HasMember(flag))
        item[flag].SetBool(value);
}

int priceOf(const Value& item) {
    const Value* price = json::find(item, kPrice);
    // A price that is absent or not a whole number counts as 0.
    return price && price->IsInt64() ? static_cast<int>(price->GetInt64()) : 0;
}

BRVItemData::Item describe(const std::string& category, const std::string& name, const Value& item) {
    return {category, name, hasFlag(item, kSelected), hasFlag(item, kLocked), priceOf(item)};
}

Value* findOrReport(Value& parent, const std::string& name, const std::string& kind) {
    if (json::findObject(parent, name))
        return &parent[name];
    report("can't find " + kind + " " + name + ".");
    return nullptr;
}

} // namespace

BRVItemData::BRVItemData() {
    init("item_data", true);
}

void BRVItemData::preload(const std::string& category, const std::string& item, std::uint32_t price) {
    // Creates the category and the item as needed. The reference stays valid below, because only
    // the item's own members grow.
    Value& entry = objectMemberOf(objectMemberOf(document(), category), item);
    // Flags are added only when absent, so a declaration repeated at each start keeps what was
    // unlocked and selected.
    if (!entry.HasMember(kLocked))
        memberOf(entry, kLocked).SetBool(true);
    if (!entry.HasMember(kSelected))
        memberOf(entry, kSelected).SetBool(false);
    memberOf(entry, kPrice).SetUint(price);
    save();
}

void BRVItemData::unlock(const std::string& category, const std::string& item) {
    if (Value* entry = findItem(category, item)) {
        setFlag(*entry, kLocked, false);
        save();
    }
}

void BRVItemData::select(const std::string& category, const std::string& item) {
    Value* entry = findItem(category, item);
    if (!entry)
        return;
    if (hasFlag(*entry, kLocked)) {
        report("can't select item " + item + " because it's locked.");
        return;
    }

    // The old flag goes first, so selecting the current item again leaves it selected. Changing
    // flags adds no members, which keeps both pointers valid.
    if (const std::string previous = getSelectedItem(category); !previous.empty())
        if (Value* previousEntry = findItem(category, previous))
            setFlag(*previousEntry, kSelected, false);
    setFlag(*entry, kSelected, true);
    save();
}

void BRVItemData::initial(const std::string& category, const std::string& item) {
    Value* entry = findItem(category, item);
    // An item that is selected but locked doesn't count as a selection, so it doesn't stop this.
    if (!entry || !getSelectedItem(category).empty())
        return;
    setFlag(*entry, kSelected, true);
    setFlag(*entry, kLocked, false);
    save();
}

std::string BRVItemData::getSelectedItem(const std::string& category) {
    for (const Item& item : getAllItems(category))
        if (item.selected && !item.locked)
            return item.name;
    return {};
}

BRVItemData::Item BRVItemData::getItemData(const std::string& category, const std::string& item) {
    const Value* entry = findItem(category, item);
    // An unknown item gives empty names, false flags and price 0; the empty name tells it from a
    // declared one.
    return entry ? describe(category, item, *entry) : Item{};
}

std::vector<BRVItemData::Item> BRVItemData::getAllItems(const std::string& category) {
    std::vector<Item> items;
    // Members keep the order in which they were added, so the first match in getSelectedItem is
    // the one declared earliest. The result holds copies, and changing them doesn't touch the
    // document.
    if (const Value* entries = findCategory(category))
        for (const auto& entry : entries->GetObject())
            if (entry.value.IsObject())
                items.push_back(describe(category, entry.name.Get<std::string>(), entry.value));
    return items;
}

Value& BRVItemData::objectMemberOf(Value& object, const std::string& name) {
    Value& member = memberOf(object, name);
    // A value of another type, such as the null that memberOf has just added, is replaced by an
    // empty object.
    return member.IsObject() ? member : member.SetObject();
}

Value* BRVItemData::findCategory(const std::string& category) {
    return findOrReport(document(), category, "category");
}

Value* BRVItemData::findItem(const std::string& category, const std::string& item) {
    Value* entries = findCategory(category);
    return entries ? findOrReport(*entries, item, "item") : nullptr;
}

} // namespace brv
