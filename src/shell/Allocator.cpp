// Linking this file makes mimalloc the allocator of the whole process, the module included: its malloc and its free
// take the place of the C library's.

#include <mimalloc.h>

namespace {

/// A large run spends much of its time being given memory, page by page. Where the kernel has no large pages, mimalloc
/// goes on with small ones and says nothing.
[[gnu::constructor]] void askForLargePages()
{
    mi_option_enable(mi_option_large_os_pages);
}

} // namespace
