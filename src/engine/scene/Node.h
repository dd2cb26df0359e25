#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/RefCounted.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Renderer;
struct InputListener;

/// Where, and in what tint, a node is drawn.
struct DrawState {
    /// To the pixels of the target being drawn into.
    Affine transform;
    Color4 color;
};

/// An element of the scene tree. Make one with `create<T>()` or `parent->add<T>()`; its parent owns it.
///
/// The tree may be changed from inside any callback: a removed node stays in memory until the step is over.
class Node : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    /// How many nodes exist, for finding leaks.
    static int liveCount();

    // The tree

    /// Children are drawn by z-order, then by arrival; those with a negative z-order under their parent. A child that
    /// has a parent already moves here with its actions. Without a z-order it keeps its own, at first 0.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);

    /// Makes a child from the constructor's arguments.
    template <class T, class... Args>
    T* add(int zOrder = 0, Args&&... args) {
        T* child = create<T>(std::forward<Args>(args)...);
        addChild(child, zOrder);
        return child;
    }

    /// Removes the node for good: in its whole subtree actions and updates stop, and `Weak` handles turn null.
    void removeFromParent();
    void removeAllChildren();
    /// Takes the node out with its actions waiting, to be added again. Hold it in a `Ref` to do that in a later step.
    void detachFromParent();

    Node* getParent() const { return _parent; }
    /// In drawing order. Copy the list before changing the tree in a loop over it.
    const std::vector<Ref<Node>>& getChildren() const { return _children; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;

    /// Whether the node is in a scene that is on stage. Only then do its actions and updates run.
    bool isRunning() const { return _running; }

    int getLocalZOrder() const { return _zOrder; }
    /// A change counts as a new arrival among the siblings.
    void setLocalZOrder(int zOrder);
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    void setName(std::string name) { _name = std::move(name); }

    // Placement

    /// Where the anchor point lies in the parent's space.
    Vec2 getPosition() const { return _position; }
    void setPosition(Vec2 position) { place(_position, position); }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition(x, _position.y); }
    void setPositionY(float y) { setPosition(_position.x, y); }

    /// In fractions of the content size, not limited to 0..1. A plain node's is (0, 0).
    Vec2 getAnchorPoint() const { return _anchor; }
    void setAnchorPoint(Vec2 anchor) { place(_anchor, anchor); }

    /// The size before scaling. The node's own space has its origin in the lower left corner of this box.
    Size getContentSize() const { return _size; }
    virtual void setContentSize(Size size) { place(_size, size); }

    /// Degrees, clockwise.
    float getRotation() const { return _rotation; }
    void setRotation(float degrees) { place(_rotation, degrees); }

    float getScale() const { return _scale.x; }
    float getScaleX() const { return _scale.x; }
    float getScaleY() const { return _scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { place(_scale, {x, y}); }
    void setScaleX(float x) { setScale(x, _scale.y); }
    void setScaleY(float y) { setScale(_scale.x, y); }

    /// The upright box round the content, in the parent's space.
    virtual Rect getBoundingBox() const;
    const Affine& getNodeToParent() const;
    Affine getNodeToWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getNodeToWorld().inverse().apply(world); }

    // Look

    /// Hides the children too.
    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    std::uint8_t getOpacity() const { return _color.a; }
    void setOpacity(std::uint8_t opacity) { _color.a = opacity; }
    Color3 getColor() const { return _color.rgb(); }
    void setColor(Color3 color) { _color = withAlpha(color, _color.a); }

    /// Whether the children fade with this node. At first they do not.
    void setCascadeOpacityEnabled(bool enabled) { _cascadesOpacity = enabled; }
    /// Whether the children take this node's tint. At first they do not.
    void setCascadeColorEnabled(bool enabled) { _cascadesColor = enabled; }

    /// Draws the node and its subtree, given the parent's transform and the tint that the parent passes on.
    void visit(Renderer& renderer, const DrawState& parent = {});

    // Time

    /// Where two actions drive one property, the one started later wins.
    ActionHandle runAction(const Action& action);
    /// Stops every action of this node that has the tag.
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasActionWithTag(int tag) const;
    bool hasActions() const;

    /// Has `update` called in every step, after the actions of all nodes.
    void scheduleUpdate();
    void unscheduleUpdate() { _wantsUpdate = false; }
    virtual void update(float seconds);

    /// Holds the actions and the update of this node, but not those of its children.
    void pause() { _paused = true; }
    void resume() { _paused = false; }

    // Input

    /// A new, empty listener to fill in. It lives as long as the node and is heard while the node is running.
    InputListener& addInputListener();

protected:
    /// Draws the node itself. Not called when it is fully transparent.
    virtual void draw(Renderer& renderer, const DrawState& state);
    /// Draws the node and its children, given the node's own state.
    virtual void drawTree(Renderer& renderer, const DrawState& state);
    /// The node has stopped running. This is the one place where the tree must not be changed.
    virtual void onExit() {}

private:
    friend class Director;
    friend class InputDispatcher;
    friend class Scheduler;
    template <class>
    friend class Weak;

    template <class T>
    void place(T& property, T value) {
        property = value;
        _transformIsStale = true;
    }

    template <class VisitChild, class VisitSelf>
    void inDrawingOrder(VisitChild visitChild, VisitSelf visitSelf) {
        auto child = _children.begin();
        for (; child != _children.end() && (*child)->_zOrder < 0; ++child)
            visitChild(**child);
        visitSelf();
        for (; child != _children.end(); ++child)
            visitChild(**child);
    }

    void insertChild(Node* child);
    void eraseChild(Node* child);
    void setRunning(bool running);
    void discard();

    bool needsSteps() const { return _running && (_wantsUpdate || !_actions.empty()); }
    void askForSteps();
    void advanceActions(float seconds, std::uint64_t currentStep);

    /// Shared with the weak handles: whether the node exists and has not been removed for good.
    const std::shared_ptr<bool>& presence();

    Node* _parent = nullptr;
    std::vector<Ref<Node>> _children;
    int _zOrder = 0;
    int _tag = kNoTag;

    Vec2 _position;
    Vec2 _anchor;
    Size _size;
    Vec2 _scale{1, 1};
    float _rotation = 0;
    mutable Affine _transform;
    mutable bool _transformIsStale = false;

    Color4 _color;
    bool _visible = true;
    bool _cascadesOpacity = false;
    bool _cascadesColor = false;

    bool _running = false;
    bool _discarded = false;
    bool _paused = false;
    bool _wantsUpdate = false;
    bool _scheduled = false;

    std::vector<std::shared_ptr<RunningAction>> _actions;
    std::vector<std::unique_ptr<InputListener>> _inputListeners;
    std::shared_ptr<bool> _presence;
    std::string _name;
};

} // namespace engine
