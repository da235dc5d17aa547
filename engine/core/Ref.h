#pragma once

#include <cassert>
#include <cstddef>
#include <utility>

namespace eng {

// Intrusive reference count. A parent holds its children through Ptr; screens keep plain
// pointers. Because the count lives in the object, the engine can take a strong reference
// from a raw `this` to keep a node alive while one of its callbacks runs.
class Ref {
  public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++count_; }
    void release() {
        assert(count_ > 0);
        if (--count_ == 0) {
            delete this;
        }
    }
    int referenceCount() const { return count_; }

  private:
    int count_ = 0;
};

template <typename T> class Ptr {
  public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* p) : p_(p) {
        if (p_) {
            p_->retain();
        }
    }
    Ptr(const Ptr& o) : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <typename U> Ptr(const Ptr<U>& o) : Ptr(o.get()) {}
    ~Ptr() { reset(); }

    Ptr& operator=(Ptr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    void reset() {
        if (T* p = std::exchange(p_, nullptr)) {
            p->release();
        }
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    friend bool operator==(const Ptr& a, const Ptr& b) { return a.p_ == b.p_; }

  private:
    T* p_ = nullptr;
};

// Creates a reference-counted object; the first Ptr takes ownership.
template <typename T, typename... Args> Ptr<T> make(Args&&... args) {
    return Ptr<T>(new T(std::forward<Args>(args)...));
}

} // namespace eng
