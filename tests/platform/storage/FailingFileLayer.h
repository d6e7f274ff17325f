#pragma once
// A file layer under SQLite that fails on demand, as a full disk or a folder turned read-only would.
// While it lives it is SQLite's default file layer for this process, so a SettingsStore opened in the
// scope goes through it; everything passes through to the real layer until Fail is called.
//
//   DiskFull: every write and every resize fails with "database or disk is full".
//   ReadOnly: writes and resizes fail with an I/O error, deleting fails, and files that do not
//             exist yet cannot be created.
//
// Fail(fault, after) lets `after` more writes through before the fault starts, so that a write
// can be cut off in the middle of a commit.
#include <sqlite3.h>

namespace fig::test {

class FailingFileLayer {
public:
    enum class Fault { None, DiskFull, ReadOnly };

    FailingFileLayer();
    ~FailingFileLayer();
    FailingFileLayer(const FailingFileLayer&) = delete;
    FailingFileLayer& operator=(const FailingFileLayer&) = delete;

    void Fail(Fault fault, int after = 0);
    void Heal() { Fail(Fault::None); }
    // Whether the fault has refused anything since Fail.
    bool Refused() const;

private:
    sqlite3_vfs m_layer{};
    sqlite3_vfs* m_real = nullptr;
};

} // namespace fig::test
