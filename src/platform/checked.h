/// The checked reference and the checked array.
///
/// Both throw PlatformError where a pointer or a plain array would be undefined behaviour. The
/// frame loop catches it, logs it and goes on, so a failure ends only the callback that met it.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bublina {

class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Anything a Ref can point to.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() = default;

    bool isAlive() const { return m_life != nullptr; }

protected:
    /// Empties every Ref to this object, ahead of its destruction.
    void endLife() { m_life.reset(); }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<const void> m_life = std::make_shared<char>();
};

/// A reference that owns nothing and turns empty when its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : m_target(&target), m_life(target.Referable::m_life) {}

    explicit operator bool() const { return !m_life.expired(); }

    T& operator*() const {
        if (m_life.expired()) throw PlatformError("empty reference");
        return *m_target;
    }
    T* operator->() const { return &**this; }

private:
    T* m_target = nullptr;
    std::weak_ptr<const void> m_life;
};

/// An array of fixed length. A default-constructed one is absent, which is not the same as empty:
/// every use of it fails.
template <class T>
class Array {
public:
    Array() = default;
    explicit Array(int length) {
        if (length < 0) throw PlatformError("negative array length " + std::to_string(length));
        m_items.emplace(static_cast<std::size_t>(length));
    }

    bool exists() const { return m_items.has_value(); }
    int length() const { return static_cast<int>(items().size()); }
    bool hasIndex(int index) const { return index >= 0 && index < length(); }

    /// Drops the items from index `limit` on.
    void truncate(int limit) {
        if (limit < length()) m_items->resize(static_cast<std::size_t>(limit));
    }

    T& operator[](int index) {
        const std::size_t at = checked(index);
        return (*m_items)[at];
    }
    const T& operator[](int index) const { return items()[checked(index)]; }

    auto begin() const { return items().begin(); }
    auto end() const { return items().end(); }

    bool operator==(const Array&) const = default;

private:
    const std::vector<T>& items() const {
        if (!m_items) throw PlatformError("absent array");
        return *m_items;
    }

    std::size_t checked(int index) const {
        if (!hasIndex(index)) {
            throw PlatformError("index " + std::to_string(index) + " is outside an array of " +
                                std::to_string(length()));
        }
        return static_cast<std::size_t>(index);
    }

    std::optional<std::vector<T>> m_items;
};

}  // namespace bublina
