#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// Named notifications with observers keyed by their owner, so an owner going away removes
// everything it registered in one call. Posting is safe against observers that add or remove
// observers (themselves included) from inside their callback.
class NotificationCenter {
  public:
    using Callback = std::function<void(const std::string& name)>;

    static NotificationCenter& instance();

    void addObserver(const void* owner, const std::string& name, Callback callback);
    void removeObserver(const void* owner, const std::string& name);
    void removeAllObservers(const void* owner);
    std::size_t observerCount(const std::string& name) const;

    // Calls the observers of `name` in the order they were added.
    void post(const std::string& name);
    // Every name posted so far, in order (for tests and the state dump).
    const std::vector<std::string>& posted() const { return posted_; }
    // Drops every observer and the history.
    void reset();

  private:
    struct Observer {
        std::uint64_t id;
        const void* owner;
        std::string name;
        Callback callback;
    };

    bool isRegistered(std::uint64_t id) const;

    std::vector<Observer> observers_;
    std::vector<std::string> posted_;
    std::uint64_t nextId_ = 1;
};

} // namespace eng
