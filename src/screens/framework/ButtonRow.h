#pragma once

#include "toolkit/widgets/BRVNodeButton.h"

#include <array>

struct RowButton {
    std::string picture;
    engine::Callback<> release;
};

/// The buttons that end a run or a reward, low on the content node: a big one between two small ones.
struct ButtonRow {
    /// Seconds by which the small buttons follow the big one in.
    static constexpr float kSideDelay = 0.12f;

    std::array<brv::BRVNodeButton*, 3> all() const { return {middle, left, right}; }
    /// Brings the buttons up from under the content area to where they stand.
    void flyUp() const;

    brv::BRVNodeButton* middle = nullptr;
    brv::BRVNodeButton* left = nullptr;
    brv::BRVNodeButton* right = nullptr;
};

ButtonRow addButtonRow(engine::Node* content, const RowButton& middle, const RowButton& left, const RowButton& right);
/// The big button on its own.
brv::BRVNodeButton* addMainButton(engine::Node* content, const RowButton& button);
