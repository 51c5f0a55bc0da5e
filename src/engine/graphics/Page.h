#pragma once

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

    virtual ~Page() = default;

    /// The whole page, with premultiplied alpha.
    virtual Pixmap Load() = 0;
    /// What has been repainted since the last call of this or of Load.
    virtual Rows TakeChanges() { return {}; }
};
