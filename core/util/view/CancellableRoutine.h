// Routines that end with a value and can be cancelled: ValueRoutine<T> is the
// body a caller writes, CancellableRoutine<T> steps it on a host component and
// keeps its outcome (the value, the cancellation or the failure).
#pragma once

#include "core/util/view/RoutineCancelledException.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace odlet {

class ComponentExtensionMethods;
template <typename T>
class CancellableRoutine;

// Anything an engine routine can co_await (WaitSeconds, NextFrame, WaitTween...).
template <typename W>
concept RoutineWait = requires(W wait, engine::Routine::Handle handle) {
    wait.await_ready();
    wait.await_suspend(handle);
};

// The body of a cancellable routine, written as a coroutine that yields what
// it waits for and then its result:
//     ValueRoutine<int> CountDown() { co_yield engine::WaitSeconds(1); co_yield 3; }
// It may also yield another CancellableRoutine to wait until that one ends.
// Yielding the value ends the body; so does reaching its end without one.
// An exception thrown inside is kept for the wrapper instead of escaping.
template <typename T>
class ValueRoutine {
public:
    static_assert(!std::is_same_v<T, engine::Routine>, "a routine cannot be the value of a routine");

    // What one step of the body gave: nothing (it has ended), a wait, or the value.
    using Step = std::variant<std::monostate, engine::Routine, T>;

    struct promise_type {
        Step Yielded;
        std::exception_ptr Exception;

        ValueRoutine get_return_object() {
            return ValueRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // The body runs only when its wrapper steps it.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Exception = std::current_exception(); }

        std::suspend_always yield_value(T value);
        template <RoutineWait W>
        std::suspend_always yield_value(W wait);
        template <typename U>
        std::suspend_always yield_value(const std::shared_ptr<CancellableRoutine<U>>& other);
    };

    ValueRoutine(ValueRoutine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ValueRoutine& operator=(ValueRoutine&& other) noexcept;
    ValueRoutine(const ValueRoutine&) = delete;
    ValueRoutine& operator=(const ValueRoutine&) = delete;
    ~ValueRoutine();

    // Runs the body up to its next yield and gives what it yielded.
    Step Next();
    // What the body threw, if it threw.
    std::exception_ptr Exception() const { return _handle ? _handle.promise().Exception : nullptr; }

private:
    explicit ValueRoutine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    // A yielded wait becomes a one-line routine that the wrapper awaits.
    template <RoutineWait W>
    static engine::Routine AwaitOnce(W wait);

    std::coroutine_handle<promise_type> _handle;
};

// A started ValueRoutine. Made by ComponentExtensionMethods::StartRoutine and
// shared between the caller and its stepping routine, which the host
// component runs (and stops, with the host). Main loop only.
template <typename T>
class CancellableRoutine {
public:
    static_assert(std::is_default_constructible_v<T>, "the value reads as T() until the routine gives one");

    explicit CancellableRoutine(ValueRoutine<T> body) : _body(std::move(body)) {}

    // Cancelling takes effect at the next step, once the current wait is over:
    // the body goes no further and the value becomes a RoutineCancelledException.
    void Cancel() { _isCancelled = true; }
    bool IsCancelled() const { return _isCancelled; }

    // The result: throws the stored exception (cancellation or the body's own
    // failure) if there is one; T() while the routine has not given a value.
    const T& Value() const;
    std::exception_ptr GetException() const { return _exception; }

    // The stepping routine, for waiting on it or stopping it. Empty when the
    // host could not run it.
    const engine::RoutineHandle& GetRoutine() const { return _routine; }

private:
    friend class ComponentExtensionMethods;

    // One pass per yield of the body, waiting on what it yielded in between.
    static engine::Routine Steps(std::shared_ptr<CancellableRoutine> self);

    ValueRoutine<T> _body;
    engine::RoutineHandle _routine;
    bool _isCancelled = false;
    std::exception_ptr _exception;
    T _value{};
};

// ---- ValueRoutine ----

template <typename T>
std::suspend_always ValueRoutine<T>::promise_type::yield_value(T value) {
    Yielded.template emplace<2>(std::move(value));
    return {};
}

template <typename T>
template <RoutineWait W>
std::suspend_always ValueRoutine<T>::promise_type::yield_value(W wait) {
    Yielded.template emplace<1>(AwaitOnce(std::move(wait)));
    return {};
}

template <typename T>
template <typename U>
std::suspend_always ValueRoutine<T>::promise_type::yield_value(const std::shared_ptr<CancellableRoutine<U>>& other) {
    return yield_value(engine::WaitRoutine(other ? other->GetRoutine() : engine::RoutineHandle()));
}

template <typename T>
ValueRoutine<T>& ValueRoutine<T>::operator=(ValueRoutine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, nullptr);
    }
    return *this;
}

template <typename T>
ValueRoutine<T>::~ValueRoutine() {
    if (_handle) _handle.destroy();
}

template <typename T>
typename ValueRoutine<T>::Step ValueRoutine<T>::Next() {
    if (!_handle || _handle.done()) return {};
    _handle.promise().Yielded = std::monostate{};
    _handle.resume();
    if (_handle.done()) return {};
    return std::exchange(_handle.promise().Yielded, std::monostate{});
}

template <typename T>
template <RoutineWait W>
engine::Routine ValueRoutine<T>::AwaitOnce(W wait) {
    co_await wait;
}

// ---- CancellableRoutine ----

template <typename T>
const T& CancellableRoutine<T>::Value() const {
    if (_exception) std::rethrow_exception(_exception);
    return _value;
}

template <typename T>
engine::Routine CancellableRoutine<T>::Steps(std::shared_ptr<CancellableRoutine> self) {
    while (true) {
        if (self->_isCancelled) {
            self->_exception = std::make_exception_ptr(RoutineCancelledException());
            co_return;
        }
        typename ValueRoutine<T>::Step step = self->_body.Next();
        if (std::exception_ptr failure = self->_body.Exception()) {
            self->_exception = failure;
            co_return;
        }
        if (T* value = std::get_if<2>(&step)) {
            self->_value = std::move(*value);
            co_return;
        }
        engine::Routine* wait = std::get_if<1>(&step);
        if (!wait) co_return; // the body ended without giving a value
        co_await std::move(*wait);
    }
}

} // namespace odlet
