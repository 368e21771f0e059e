#pragma once

#include "platform/desktop.h"

// The real files behind the desktop's calls of the same names.
namespace brenvik::qt {

bool FileExists(const Path& file);
std::optional<Bytes> ReadHead(const Path& file, std::size_t count);
bool WriteHead(const Path& file, const Bytes& head);

}  // namespace brenvik::qt
