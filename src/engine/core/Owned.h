#pragma once

#include <memory>

template <auto Release>
struct Releaser {
    void operator()(auto* pointer) const { Release(pointer); }
};

/// Owns an object of a C library: `Owned<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;
