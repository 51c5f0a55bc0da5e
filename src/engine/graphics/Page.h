#pragma once

#include <functional>

#include "engine/graphics/Pixmap.h"

/// A picture that sprites are cut from. The renderer copies it to the graphics card when it is first drawn,
/// and lets the copy go when it has not been drawn for a while.
class Page {
public:
    /// Some rows of the page, with premultiplied alpha.
    struct Rows {
        int top = 0;
        Pixmap pixels;
    };
    /// Few enough to stay in the processor's cache on their way to the graphics card.
    static constexpr int kRowsPerBand = 64;

    virtual ~Page() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// The whole page, with premultiplied alpha.
    virtual Pixmap Load() = 0;
    /// The same in pieces, from the top; a large page spares memory this way.
    virtual void LoadInBands(const std::function<void(Rows)>& take) { take({0, Load()}); }
    /// What has been repainted since the last call of this or of a load.
    virtual Rows TakeChanges() { return {}; }
};
