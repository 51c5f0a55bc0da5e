#pragma once

#include <string>

#include "platform/Completion.h"

/// Where offers are taken.
class Store {
public:
    virtual ~Store() = default;

    /// Tells whether the offer is to be granted, always after this call has returned.
    virtual void Purchase(const std::string& offer, Completion onComplete) = 0;
};
