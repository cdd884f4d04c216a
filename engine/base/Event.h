// A multicast event with a sender and an argument object. Handlers may
// subscribe or unsubscribe (themselves included) while the event is raised,
// and may destroy the event's owner: the handlers left then still run.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <typename Args>
class Event {
public:
    using Handler = std::function<void(const void* sender, const Args& args)>;

    // Returns a token to unsubscribe with.
    int Subscribe(Handler handler) {
        int id = ++_nextId;
        _handlers->push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }

    void Unsubscribe(int id) {
        std::erase_if(*_handlers, [id](const Entry& e) { return e.id == id; });
    }

    bool HasSubscribers() const { return !_handlers->empty(); }
    void Clear() { _handlers->clear(); }

    void Raise(const void* sender, const Args& args) const {
        // Iterate over a snapshot; skip handlers removed during the dispatch.
        // The list is held here, not reached through this, because a handler
        // may destroy the object that owns the event.
        const auto handlers = _handlers;
        auto snapshot = *handlers;
        for (const Entry& entry : snapshot) {
            bool stillThere =
                std::any_of(handlers->begin(), handlers->end(), [&](const Entry& e) { return e.id == entry.id; });
            if (stillThere) (*entry.handler)(sender, args);
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Handler> handler;
    };
    std::shared_ptr<std::vector<Entry>> _handlers = std::make_shared<std::vector<Entry>>();
    int _nextId = 0;
};

// An event with no argument.
struct NoArgs {};

} // namespace engine
