#pragma once

namespace test {

/// While it lives, the calling thread reads and writes files as an ordinary user does, by their modes alone, even when
/// the tests run as root: root's rights to override them are dropped from its effective set. Other threads keep theirs.
class OrdinaryFileRights {
public:
    OrdinaryFileRights();
    ~OrdinaryFileRights();
    OrdinaryFileRights(const OrdinaryFileRights&) = delete;
    OrdinaryFileRights& operator=(const OrdinaryFileRights&) = delete;

private:
    unsigned effective_low_ = 0;
    bool dropped_ = false;
};

} // namespace test
