/*
 * Keeps the scene tree and passes three things down it: the running state, the removal for good,
 * and the transform and tint for drawing. A parent's list holds a reference to each child, while
 * the child only points back. Changes to the list go through `insertChild` and `eraseChild`, which
 * keep it sorted by z-order. A running node with actions or a wanted update enrols with the
 * scheduler, which then calls `advanceActions` and `update` in its steps.
 */
#include "engine/scene/Node.h"

#include "engine/actions/RunningAction.h"
#include "engine/input/InputListener.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {

namespace {
// Not locked, so nodes have to be made and destroyed on one thread.
int gLiveNodes = 0;
}

Node::Node() {
    ++gLiveNodes;
}

Node::~Node() {
    --gLiveNodes;
    if (_presence)
        *_presence = false;
    // A child may outlive its parent through another reference, and must not keep a dangling
    // pointer to it.
    for (Node* child : _children)
        child->_parent = nullptr;
}

int Node::liveCount() {
    return gLiveNodes;
}

void Node::addChild(Node* child) {
    addChild(child, child->_zOrder);
}

void Node::addChild(Node* child, int zOrder) {
    // Leaving the old parent also stops the child, so `setRunning` below starts it afresh. The
    // z-order has to be stored before `insertChild`, which sorts by it.
    child->detachFromParent();
    child->_zOrder = zOrder;
    child->_parent = this;
    insertChild(child);
    child->setRunning(_running);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    child->setTag(tag);
    addChild(child, zOrder);
}

void Node::removeFromParent() {
    detachFromParent();
    discard();
}

void Node::removeAllChildren() {
    while (!_children.empty())
        _children.back()->removeFromParent();
}

void Node::detachFromParent() {
    if (!_parent)
        return;
    // The parent's list may hold the last reference, and erasing it would destroy this node in the
    // middle of its own method.
    keepUntilStepEnds();
    std::exchange(_parent, nullptr)->eraseChild(this);
    // By now the node has no parent, and `onExit` runs in that state.
    setRunning(false);
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find_if(_children, [tag](const Node* child) { return child->_tag == tag; });
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find_if(_children, [name](const Node* child) { return child->_name == name; });
    return found == _children.end() ? nullptr : found->get();
}

void Node::setLocalZOrder(int zOrder) {
    if (std::exchange(_zOrder, zOrder) == zOrder || !_parent)
        return;
    keepUntilStepEnds();
    _parent->eraseChild(this);
    _parent->insertChild(this);
}

void Node::insertChild(Node* child) {
    const auto isBelow = [](int zOrder, const Node* sibling) { return zOrder < sibling->_zOrder; };
    // Finds the first sibling with a higher z-order, so equals stay in order of arrival: into -1,
    // 0, 0, 5 a new 0 goes just before the 5.
    _children.emplace(std::upper_bound(_children.begin(), _children.end(), child->_zOrder, isBelow), child);
}

// The child must be in the list. The `base()` of a reverse iterator lies one element further on,
// which `std::next` makes up for.
void Node::eraseChild(Node* child) {
    // Short-lived nodes are the latest arrivals, so the search starts at the back.
    _children.erase(std::next(std::find(_children.rbegin(), _children.rend(), child)).base());
}

void Node::setRunning(bool running) {
    if (_running == running)
        return;
    _running = running;
    // A node that was removed for good and added again counts as present once it runs, and its old
    // weak handles work again.
    if (running && std::exchange(_discarded, false) && _presence)
        *_presence = true;
    askForSteps();
    // This loop walks the live list, which is why `onExit` must not change the tree. Children
    // leave before their parent.
    for (Node* child : _children)
        child->setRunning(running);
    if (!running)
        onExit();
}

void Node::discard() {
    stopAllActions();
    unscheduleUpdate();
    _discarded = true;
    if (_presence)
        *_presence = false;
    for (Node* child : _children)
        child->discard();
}

const std::shared_ptr<bool>& Node::presence() {
    // Made on first demand. A handle taken to a node already removed is null from the start.
    if (!_presence)
        _presence = std::make_shared<bool>(!_discarded);
    return _presence;
}

Rect Node::getBoundingBox() const {
    return getNodeToParent().bounds({{}, _size});
}

const Affine& Node::getNodeToParent() const {
    if (std::exchange(_transformIsStale, false)) {
        _transform = Affine::compose(_position, -_rotation, _scale);
        // Shifts the origin so that the anchor, not the corner, lands on the position. With size
        // 100 x 50, anchor (0.5, 0.5), scale 2, no rotation and position (200, 100), the offset is
        // (100, 50) and so the origin (100, 50).
        _transform.origin -= _transform.applyToOffset(_size.at(_anchor.x, _anchor.y));
    }
    return _transform;
}

Affine Node::getNodeToWorld() const {
    return _parent ? _parent->getNodeToWorld() * getNodeToParent() : getNodeToParent();
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    if (_visible)
        drawTree(renderer, {parent.transform * getNodeToParent(), parent.color * _color});
}

void Node::draw(Renderer&, const DrawState&) {}

void Node::drawTree(Renderer& renderer, const DrawState& state) {
    // White and 255 leave a child's own tint unchanged. Without cascading, a node of opacity 0 is
    // not drawn itself, but its children still are.
    const DrawState passedOn{state.transform, withAlpha(_cascadesColor ? state.color.rgb() : kWhite,
                                                        _cascadesOpacity ? state.color.a : 255)};
    inDrawingOrder([&](Node& child) { child.visit(renderer, passedOn); },
                   [&] {
                       if (state.color.a > 0)
                           draw(renderer, state);
                   });
}

ActionHandle Node::runAction(const Action& action) {
    _actions.push_back(
        std::make_shared<RunningAction>(*this, action, Director::getInstance().scheduler().currentStep()));
    // Does nothing while the node is not running; `setRunning` asks again when it starts.
    askForSteps();
    return ActionHandle(_actions.back());
}

void Node::stopActionByTag(int tag) {
    for (const auto& action : _actions)
        if (action->tag() == tag)
            action->stop();
}

void Node::stopAllActions() {
    // The list is emptied before the first `stop`, so a loop in `advanceActions` that is under way
    // ends as well.
    for (const auto& action : std::exchange(_actions, {}))
        action->stop();
}

bool Node::hasActionWithTag(int tag) const {
    // Actions that are over stay listed until `advanceActions` erases them, so they have to be
    // skipped here.
    return std::ranges::any_of(_actions,
                               [tag](const auto& action) { return !action->isOver() && action->tag() == tag; });
}

bool Node::hasActions() const {
    return !std::ranges::all_of(_actions, &RunningAction::isOver);
}

void Node::advanceActions(float seconds, std::uint64_t currentStep) {
    // By index, and holding each action, since its calls may start and stop others.
    for (std::size_t i = 0; i < _actions.size() && _running && !_paused; ++i)
        std::shared_ptr(_actions[i])->advance(seconds, currentStep);
    // Erasing waits until the loop is done, since it would shift the indexes.
    std::erase_if(_actions, [](const auto& action) { return action->isOver(); });
}

void Node::scheduleUpdate() {
    _wantsUpdate = true;
    askForSteps();
}

void Node::update(float) {}

void Node::askForSteps() {
    // `_scheduled` keeps a node from being enrolled twice and so advanced twice in a step.
    if (needsSteps() && !_scheduled)
        Director::getInstance().scheduler().enrol(*this);
}

InputListener& Node::addInputListener() {
    // Each listener has its own allocation, so the reference stays valid when the list grows.
    return *_inputListeners.emplace_back(std::make_unique<InputListener>());
}

} // namespace engine
