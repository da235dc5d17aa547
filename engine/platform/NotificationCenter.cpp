/*
 * Keeps one flat list of observers and calls those matching a posted name synchronously, in the
 * order they were added. Each entry gets its own id, so post() can walk a copy of the matching
 * callbacks and still ask the live list whether each one is registered.
 */
#include "platform/NotificationCenter.h"

#include <algorithm>
#include <utility>

namespace eng {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* owner, const std::string& name,
                                     Callback callback) {
    if (!callback) {
        return;
    }
    // Adding the same owner and name twice makes two entries: both are called, and
    // removeObserver() drops both.
    observers_.push_back(Observer{nextId_++, owner, name, std::move(callback)});
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
    std::erase_if(observers_,
                  [&](const Observer& o) { return o.owner == owner && o.name == name; });
}

void NotificationCenter::removeAllObservers(const void* owner) {
    std::erase_if(observers_, [&](const Observer& o) { return o.owner == owner; });
}

std::size_t NotificationCenter::observerCount(const std::string& name) const {
    return std::size_t(std::count_if(observers_.begin(), observers_.end(),
                                     [&](const Observer& o) { return o.name == name; }));
}

bool NotificationCenter::isRegistered(std::uint64_t id) const {
    return std::any_of(observers_.begin(), observers_.end(),
                       [&](const Observer& o) { return o.id == id; });
}

void NotificationCenter::post(const std::string& name) {
    posted_.push_back(name);
    // A snapshot: callbacks may change the list; ones removed meanwhile are skipped.
    std::vector<std::pair<std::uint64_t, Callback>> targets;
    for (const auto& o : observers_) {
        if (o.name == name) {
            targets.emplace_back(o.id, o.callback);
        }
    }
    for (const auto& [id, callback] : targets) {
        if (isRegistered(id)) {
            callback(name);
        }
    }
}

void NotificationCenter::reset() {
    // nextId_ keeps counting, so an id still held by a running post() cannot match an observer
    // added after the reset.
    observers_.clear();
    posted_.clear();
}

} // namespace eng
