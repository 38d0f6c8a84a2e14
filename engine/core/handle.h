#pragma once

#include <concepts>
#include <memory>

namespace gullywump {

/// Something that handles can point at. It is gone once it is destroyed, or sooner if it says so:
/// a removed node is gone at once, though its memory outlasts the event that removed it.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool isGone() const { return !*alive_; }

protected:
    // Virtual, so that whoever is handed an owner can ask what kind of thing it is.
    virtual ~Tracked() { markGone(); }
    void markGone() { *alive_ = false; }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A link that owns nothing, and reads as empty once its object has gone.
template <class T>
class Handle {
public:
    Handle() = default;

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U& object)
        : object_(&object), alive_(static_cast<const Tracked&>(object).alive_) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// Whoever a listener, a timer or a callback works for. It ends when its owner goes.
using Owner = Handle<const Tracked>;

}  // namespace gullywump
