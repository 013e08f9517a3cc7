#pragma once
// The C library's allocator hands large blocks back to the system as soon as they
// are freed and maps them again at the next use. Writing a PDF grows and frees a
// buffer of every page's content (some hundred kilobytes) for each of hundreds of
// pages, and the mapping and zeroing took a third of the time. This keeps large
// freed blocks for reuse instead; memory at its peak grows by a few megabytes.
namespace common {

// For a process that writes large documents; does nothing where the C library has
// no such setting.
void KeepLargeFreedBlocks();

}  // namespace common
