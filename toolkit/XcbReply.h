// A reply xcb hands out, owned and freed with free(), as xcb allocates it.
#pragma once

#include <cstdlib>
#include <memory>

namespace tk {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

} // namespace tk
