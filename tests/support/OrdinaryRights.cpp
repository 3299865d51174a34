/*
 * Takes root's two file overrides out of the calling thread's effective set and puts the saved set
 * back at the end. Both steps act on the thread that runs them, so the object must end on the
 * thread that made it.
 */
#include "support/OrdinaryRights.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace test {
namespace {

struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};

    bool read() { return syscall(SYS_capget, &header, data) == 0; }
    bool write() { return syscall(SYS_capset, &header, data) == 0; }
};

// Bits 1 and 2, so the mask is 6 and the first data word is enough.
constexpr unsigned kOverrides = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);

} // namespace

OrdinaryFileRights::OrdinaryFileRights() {
    Capabilities capabilities;
    if (!capabilities.read()) {
        ADD_FAILURE() << "cannot read the thread's rights";
        return;
    }
    effective_low_ = capabilities.data[0].effective;
    if ((effective_low_ & kOverrides) == 0)
        return;
    // The permitted set stays as it is, which lets the destructor raise the rights again.
    capabilities.data[0].effective &= ~kOverrides;
    dropped_ = capabilities.write();
    EXPECT_TRUE(dropped_) << "cannot drop the thread's rights";
}

OrdinaryFileRights::~OrdinaryFileRights() {
    if (!dropped_)
        return;
    Capabilities capabilities;
    EXPECT_TRUE(capabilities.read());
    capabilities.data[0].effective = effective_low_;
    EXPECT_TRUE(capabilities.write());
}

} // namespace test
