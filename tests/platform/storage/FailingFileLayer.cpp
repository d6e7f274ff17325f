/*
 * Puts a thin SQLite VFS in front of the default one and makes chosen calls fail. Constructing the
 * layer registers it as the default, so SQLite comes to Open, which opens the real file behind a
 * File handle and installs kMethods; after that each file call unwraps the handle and goes on to
 * the real methods. Write and Truncate first ask WriteFault, while Open and Delete check for
 * ReadOnly themselves. Fail sets the fault in g_state, where the callbacks read it and note what
 * they refused. Databases have to be closed before the layer is destroyed, because SQLite keeps
 * using m_layer through them.
 */
#include "tests/platform/storage/FailingFileLayer.h"

#include <stdexcept>

namespace fig::test {

namespace {

using Fault = FailingFileLayer::Fault;

// SQLite calls plain functions, so the layer's state is the process's.
struct State {
    // Null while no layer is alive, which is how the constructor recognizes a second one.
    sqlite3_vfs* real = nullptr;
    Fault fault = Fault::None;
    int allowance = 0; // writes still let through before the fault starts
    // Stays set after the first refusal, until Fail or a change of layer clears it.
    bool refused = false;
};
State g_state;

// Our handle, followed in the same block by the real layer's handle.
struct File {
    // Must stay the first member: SQLite only knows the sqlite3_file pointer, and Of casts that
    // back to File.
    sqlite3_file base;
    // The real handle starts right after this struct, in the extra bytes the constructor adds to
    // szOsFile.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* Of(sqlite3_file* file) {
    return reinterpret_cast<File*>(file);
}

// The code a write fails with now, or SQLITE_OK.
int WriteFault() {
    if (g_state.fault == Fault::None) return SQLITE_OK;
    // Writes and truncates draw on the same allowance. With 1, the first call passes and brings it
    // to 0, and the next one is refused, as are those after it.
    if (g_state.allowance > 0) {
        --g_state.allowance;
        return SQLITE_OK;
    }
    g_state.refused = true;
    return g_state.fault == Fault::DiskFull ? SQLITE_FULL : SQLITE_IOERR_WRITE;
}

// ---- Open files ----------------------------------------------------------------------------------

int Close(sqlite3_file* f) {
    sqlite3_file* real = Of(f)->Real();
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    sqlite3_file* real = Of(f)->Real();
    return real->pMethods->xRead(real, out, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    if (const int code = WriteFault(); code != SQLITE_OK) return code;
    sqlite3_file* real = Of(f)->Real();
    return real->pMethods->xWrite(real, data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    // A full disk keeps its code, while the read-only fault becomes the error SQLite has for a
    // failed truncate.
    if (const int code = WriteFault(); code != SQLITE_OK)
        return code == SQLITE_FULL ? code : SQLITE_IOERR_TRUNCATE;
    sqlite3_file* real = Of(f)->Real();
    return real->pMethods->xTruncate(real, size);
}
// Syncing does not ask WriteFault, so it reaches the real layer even while writes are refused.
int Sync(sqlite3_file* f, int flags) {
    sqlite3_file* real = Of(f)->Real();
    return real->pMethods->xSync(real, flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    sqlite3_file* real = Of(f)->Real();
    return real->pMethods->xFileSize(real, size);
}
int Lock(sqlite3_file* f, int level) {
    sqlite3_file* real = Of(f)->Real();
    return real->pMethods->xLock(real, level);
}
int Unlock(sqlite3_file* f, int level) {
    sqlite3_file* real = Of(f)->Real();
    return real->pMethods->xUnlock(real, level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    sqlite3_file* real = Of(f)->Real();
    return real->pMethods->xCheckReservedLock(real, out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    sqlite3_file* real = Of(f)->Real();
    return real->pMethods->xFileControl(real, op, arg);
}
int SectorSize(sqlite3_file* f) {
    sqlite3_file* real = Of(f)->Real();
    return real->pMethods->xSectorSize(real);
}
int DeviceCharacteristics(sqlite3_file* f) {
    sqlite3_file* real = Of(f)->Real();
    return real->pMethods->xDeviceCharacteristics(real);
}
// The shared-memory calls skip the fault check too, so the index of the write-ahead log can be
// mapped and grown while writes to the files fail.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    sqlite3_file* real = Of(f)->Real();
    return real->pMethods->xShmMap(real, region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    sqlite3_file* real = Of(f)->Real();
    return real->pMethods->xShmLock(real, offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    sqlite3_file* real = Of(f)->Real();
    real->pMethods->xShmBarrier(real);
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    sqlite3_file* real = Of(f)->Real();
    return real->pMethods->xShmUnmap(real, deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    sqlite3_file* real = Of(f)->Real();
    return real->pMethods->xFetch(real, offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    sqlite3_file* real = Of(f)->Real();
    return real->pMethods->xUnfetch(real, offset, page);
}

// Entries are matched by position, so they must keep the order of sqlite3_io_methods. Version 3
// tells SQLite that the shared-memory calls and the Fetch pair exist; they forward without looking
// at the real table's version, so the real layer has to offer them as well.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

// ---- The layer -----------------------------------------------------------------------------------

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = Of(f);
    // Both handles start without methods, so the refusal below leaves SQLite nothing to close, and
    // the check after xOpen sees only what the real layer set.
    file->base.pMethods = nullptr;
    file->Real()->pMethods = nullptr;
    // Only creating a new file is refused; an existing one still opens with its flags unchanged.
    // SQLite passes a null name for temporary files, which leaves no path to look up.
    if (g_state.fault == Fault::ReadOnly && (flags & SQLITE_OPEN_CREATE) && name) {
        int exists = 0;
        g_state.real->xAccess(g_state.real, name, SQLITE_ACCESS_EXISTS, &exists);
        if (!exists) {
            g_state.refused = true;
            return SQLITE_CANTOPEN;
        }
    }
    const int code = g_state.real->xOpen(g_state.real, name, file->Real(), flags, outFlags);
    // SQLite closes a handle whose methods are set even when opening failed.
    if (file->Real()->pMethods) file->base.pMethods = &kMethods;
    return code;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    // A full disk does not stop deletions, so DiskFull passes through here.
    if (g_state.fault == Fault::ReadOnly) {
        g_state.refused = true;
        return SQLITE_IOERR_DELETE;
    }
    return g_state.real->xDelete(g_state.real, name, syncDir);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return g_state.real->xAccess(g_state.real, name, flags, out);
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return g_state.real->xFullPathname(g_state.real, name, size, out);
}

} // namespace

FailingFileLayer::FailingFileLayer() {
    // A second layer would find the first as the default and take it for the real one, with both
    // writing to the same g_state.
    if (g_state.real) throw std::logic_error("only one FailingFileLayer at a time");
    m_real = sqlite3_vfs_find(nullptr);
    if (!m_real) throw std::runtime_error("SQLite has no file layer");
    g_state = {m_real, Fault::None, 0, false};
    m_layer = *m_real; // time, randomness, sleeping and the rest come from the real layer
    // SQLite allocates this many bytes for each open file: our File first, then room for the real
    // layer's handle.
    m_layer.szOsFile = static_cast<int>(sizeof(File)) + m_real->szOsFile;
    m_layer.pNext = nullptr;
    m_layer.zName = "figurine-failing";
    m_layer.xOpen = Open;
    m_layer.xDelete = Delete;
    m_layer.xAccess = Access;
    m_layer.xFullPathname = FullPathname;
    // Dynamic loading and system-call overrides are not passed on.
    m_layer.xDlOpen = nullptr;
    m_layer.xDlError = nullptr;
    m_layer.xDlSym = nullptr;
    m_layer.xDlClose = nullptr;
    m_layer.xSetSystemCall = nullptr;
    m_layer.xGetSystemCall = nullptr;
    m_layer.xNextSystemCall = nullptr;
    // The 1 makes this the default layer, used by connections that do not name one.
    sqlite3_vfs_register(&m_layer, 1);
}

FailingFileLayer::~FailingFileLayer() {
    sqlite3_vfs_unregister(&m_layer);
    // The real layer was never unregistered; registering it again with 1 makes it the default once
    // more.
    sqlite3_vfs_register(m_real, 1);
    g_state = {};
}

// Starts a clean count as well, so Heal, which comes through here, also turns Refused back to
// false. Ask Refused before healing.
void FailingFileLayer::Fail(Fault fault, int after) {
    g_state.fault = fault;
    g_state.allowance = after;
    g_state.refused = false;
}

bool FailingFileLayer::Refused() const {
    return g_state.refused;
}

} // namespace fig::test
