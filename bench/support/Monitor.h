#pragma once

#include <memory>

/// Watches the middle of an X display that is black until a window shows something there.
class Monitor {
public:
    /// Throws when there is no display.
    Monitor();
    ~Monitor();

    // These throw when they have waited in vain.
    void AwaitPicture() const { Await(true); }
    void AwaitDarkness() const { Await(false); }

private:
    struct Connection;

    void Await(bool isLit) const;

    std::unique_ptr<Connection> connection_;
};
