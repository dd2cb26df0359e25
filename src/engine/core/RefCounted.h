#pragma once

#include <utility>

namespace engine {

/// Base of objects that live for as long as a `Ref` holds them. Game thread only.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    /// Keeps the object alive until the current step of the game is over. This is what makes plain pointers to new
    /// and to just removed nodes safe.
    void keepUntilStepEnds();
    static void releaseKept();

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    template <class>
    friend class Ref;

    void retain() { ++_references; }
    void release();

    int _references = 0;
};

/// An owning pointer to a `RefCounted`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : _object(object) {
        if (_object)
            static_cast<RefCounted*>(_object)->retain();
    }
    Ref(const Ref& other) : Ref(other._object) {}
    Ref(Ref&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }
    ~Ref() {
        if (_object)
            static_cast<RefCounted*>(_object)->release();
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    operator T*() const { return _object; }

private:
    T* _object = nullptr;
};

/// Makes an object that goes away at the end of this step unless something, such as a parent node, takes hold of it.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->keepUntilStepEnds();
    return object;
}

} // namespace engine
