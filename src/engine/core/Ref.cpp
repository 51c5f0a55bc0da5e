/*
 * Hands out the slots that handles check themselves against. A Referent remembers its slot's
 * generation; Expire raises it, so that older handles stop matching, and then frees the slot for
 * reuse.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <string>

namespace {

std::vector<uint32_t>& FreeSlots() {
    // Never destroyed: referents in static storage give their slots back while the process exits.
    static auto& free = *new std::vector<uint32_t>;
    return free;
}

uint32_t TakeSlot() {
    if (FreeSlots().empty()) {
        // Slot 0 exists from the start and is never handed out, so unbound Lifetimes, which point
        // at it, stay alive.
        detail::slots.emplace_back();
        return static_cast<uint32_t>(detail::slots.size() - 1);
    }
    const uint32_t slot = FreeSlots().back();
    FreeSlots().pop_back();
    return slot;
}

int lastInstanceId = 0;

}  // namespace

void detail::ThrowEmptyRef(const char* signature) {
    throw std::logic_error(std::string("Use of an empty or destroyed reference: ") + signature);
}

Referent::Referent()
    : slot_(TakeSlot()), generation_(detail::slots[slot_].generation), instanceId_(++lastInstanceId) {}

Referent::~Referent() {
    Expire();
}

void Referent::Expire() {
    // The destructor comes here again after an early Expire; freeing the slot twice would let two
    // referents share it.
    if (IsDestroyed()) return;
    ++detail::slots[slot_].generation;
    FreeSlots().push_back(slot_);
}
