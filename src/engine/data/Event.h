#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/data/Description.h"

/// One handler that a template hooks to an event. It is written "Handler", for the nearest component that has
/// it on this object or an ancestor, or "Object.Handler"; "Handler(3)" gives it a fixed argument.
struct HandlerCall {
    Ref<Component> target;
    std::string handler;
    std::optional<HandlerArgument> fixedArgument;

    /// `carried` is a value of the type that the event carries.
    static HandlerCall Resolve(const Data& data, const HandlerArgument& carried);
    void Invoke(const HandlerArgument& carried) const;
};

/// A signal that templates can hook handlers to, as one text or a list of them. It carries nothing, or one
/// bool, int, float or string. The template's handlers run before the callbacks that code added.
template <class... Carried>
class Event : public Signal<Carried...> {
public:
    void Invoke(Carried... carried) const {
        for (const HandlerCall& call : std::vector(calls_)) call.Invoke(HandlerArgument{carried...});
        Signal<Carried...>::Invoke(carried...);
    }
    void Clear() {
        calls_.clear();
        Signal<Carried...>::Clear();
    }
    bool IsEmpty() const { return calls_.empty() && Signal<Carried...>::IsEmpty(); }
    const std::vector<HandlerCall>& Calls() const { return calls_; }

    void Read(const Data& data) {
        for (const Data& call : data.IsArray() ? data.Elements() : std::vector{data}) {
            if (!call.IsNull()) calls_.push_back(HandlerCall::Resolve(call, HandlerArgument{Carried{}...}));
        }
    }
    void Remap(const CloneMap& map) {
        Signal<Carried...>::Clear();
        for (HandlerCall& call : calls_) call.target = map(call.target.Get());
    }

private:
    std::vector<HandlerCall> calls_;
};
