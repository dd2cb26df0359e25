#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <functional>

// Finding things on the screen as a player does: by their look. Hidden subtrees are passed over.

namespace test {

inline engine::Node* runningScene() {
    return engine::Director::getInstance().getRunningScene();
}

/// The visible nodes of a class under `root`, itself included, parents first and siblings in drawing order.
template <class T>
std::vector<T*> findAll(engine::Node* root = runningScene(), const std::function<bool(const T&)>& wanted = nullptr) {
    std::vector<T*> found;
    const std::function<void(engine::Node*)> search = [&](engine::Node* node) {
        if (!node->isVisible())
            return;
        if (auto* match = dynamic_cast<T*>(node); match && (!wanted || wanted(*match)))
            found.push_back(match);
        for (engine::Node* child : node->getChildren())
            search(child);
    };
    search(root);
    return found;
}

/// The topmost of them, or null.
template <class T>
T* find(engine::Node* root = runningScene(), const std::function<bool(const T&)>& wanted = nullptr) {
    const std::vector<T*> found = findAll<T>(root, wanted);
    return found.empty() ? nullptr : found.back();
}

/// The file that the sprite shows; empty for a plain one.
inline std::string pictureOf(const engine::Sprite* sprite) {
    return sprite->getTexture() ? sprite->getTexture()->name() : "";
}

/// The sprites whose picture's path contains `part`, such as "button_back".
inline std::vector<engine::Sprite*> findPictures(std::string_view part, engine::Node* root = runningScene()) {
    return findAll<engine::Sprite>(
        root, [part](const engine::Sprite& sprite) { return pictureOf(&sprite).find(part) != std::string::npos; });
}

inline engine::Sprite* findPicture(std::string_view part, engine::Node* root = runningScene()) {
    const std::vector<engine::Sprite*> found = findPictures(part, root);
    return found.empty() ? nullptr : found.back();
}

inline engine::Label* findText(std::string_view text, engine::Node* root = runningScene()) {
    return find<engine::Label>(root, [text](const engine::Label& label) { return label.getString() == text; });
}

inline std::vector<std::string> textsOf(engine::Node* root = runningScene()) {
    std::vector<std::string> texts;
    for (const engine::Label* label : findAll<engine::Label>(root))
        texts.push_back(label->getString());
    return texts;
}

} // namespace test
