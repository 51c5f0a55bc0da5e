#pragma once

#include <cstddef>

/// Memory for objects that are many and read together, handed out from large blocks so that they lie side by
/// side instead of scattered among everything else. A class takes it with
///
///     static void* operator new(size_t size) { return PackedMemory::Allocate(size); }
///     static void operator delete(void* memory, size_t size) { PackedMemory::Free(memory, size); }
///
/// Freed memory is kept for the next object of its size, never given back. Any thread may use it.
namespace PackedMemory {

void* Allocate(size_t size);
/// `size` is the one that was allocated.
void Free(void* memory, size_t size);

}  // namespace PackedMemory
