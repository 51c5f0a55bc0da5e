#pragma once

#include <memory>

namespace Corvalis {

/// Counts pieces of work under way. A piece lasts as long as its ticket, so one held by a routine ends with
/// that routine however it ends, and the count can never be left too high.
class PendingWork {
public:
    using Ticket = std::shared_ptr<void>;

    [[nodiscard]] Ticket Begin() const { return tickets_; }
    int Count() const { return static_cast<int>(tickets_.use_count()) - 1; }
    bool Any() const { return Count() > 0; }

private:
    Ticket tickets_ = std::make_shared<char>();
};

}  // namespace Corvalis
