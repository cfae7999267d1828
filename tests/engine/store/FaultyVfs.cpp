/*
 * Puts a pass-through layer between SQLite and its default file system so that a test can make
 * chosen operations fail. The constructor makes this layer the default; from then on `open` wraps
 * each file it opens, and the functions in `methods` forward to the wrapped one. Faults are
 * injected at three points: `open`, `write` and `shmMap`. SQLite calls plain functions with no
 * object of ours, so the switches and the pointer to the real file system are shared by the whole
 * process. That allows one instance at a time, and databases opened through it must be closed
 * before it is destroyed.
 */
#include "tests/engine/store/FaultyVfs.h"

#include <cstring>

namespace testing_support {

// Read at each call, not captured when a file is opened, so flipping a switch also affects files
// that are already open.
FaultyVfs::Faults FaultyVfs::faults;

namespace {

// The file system that was the default before ours. It is set by the constructor before
// registration, and all the functions below depend on it.
sqlite3_vfs* real = nullptr;

// A file of ours wraps one of the real file system's, which lives right behind it.
struct File {
    // Must stay the first member: SQLite hands us a pointer to this base, and `inner` casts it
    // back to the whole struct.
    sqlite3_file base;
    // Points into the same block of memory, just past this struct, so it is not freed separately.
    sqlite3_file* inner;
};

sqlite3_file* inner(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->inner;
}

int close(sqlite3_file* f) {
    // Only the real file is closed. The memory of both belongs to SQLite, which allocated it from
    // `szOsFile`.
    const int rc = inner(f)->pMethods->xClose(inner(f));
    return rc;
}
int read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return inner(f)->pMethods->xRead(inner(f), buffer, amount, offset);
}
int write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    // Fails before any byte reaches the real file, so its content stays as it was. Truncating and
    // syncing still go through while the disk counts as full.
    if (FaultyVfs::faults.diskFull) {
        return SQLITE_FULL;
    }
    return inner(f)->pMethods->xWrite(inner(f), buffer, amount, offset);
}
int truncate(sqlite3_file* f, sqlite3_int64 size) {
    return inner(f)->pMethods->xTruncate(inner(f), size);
}
int sync(sqlite3_file* f, int flags) {
    return inner(f)->pMethods->xSync(inner(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    return inner(f)->pMethods->xFileSize(inner(f), size);
}
int lock(sqlite3_file* f, int level) {
    return inner(f)->pMethods->xLock(inner(f), level);
}
int unlock(sqlite3_file* f, int level) {
    return inner(f)->pMethods->xUnlock(inner(f), level);
}
int checkReservedLock(sqlite3_file* f, int* out) {
    return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg) {
    return inner(f)->pMethods->xFileControl(inner(f), op, arg);
}
int sectorSize(sqlite3_file* f) {
    return inner(f)->pMethods->xSectorSize(inner(f));
}
int deviceCharacteristics(sqlite3_file* f) {
    return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
}
int shmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    // Tells SQLite that the shared memory exists but this process may not initialise it, as
    // happens when another user owns the file.
    if (FaultyVfs::faults.foreignSharedMemory) {
        return SQLITE_READONLY_CANTINIT;
    }
    return inner(f)->pMethods->xShmMap(inner(f), region, size, extend, out);
}
int shmLock(sqlite3_file* f, int offset, int n, int flags) {
    return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
}
void shmBarrier(sqlite3_file* f) {
    inner(f)->pMethods->xShmBarrier(inner(f));
}
int shmUnmap(sqlite3_file* f, int deleteFlag) {
    return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag);
}
int fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return inner(f)->pMethods->xFetch(inner(f), offset, amount, out);
}
int unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return inner(f)->pMethods->xUnfetch(inner(f), offset, page);
}

// Entries are positional and must follow SQLite's own order. Version 3 tells SQLite that the
// shared-memory functions, which a write-ahead log relies on, and the fetch pair are present.
const sqlite3_io_methods methods = {3,
                                    close,
                                    read,
                                    write,
                                    truncate,
                                    sync,
                                    fileSize,
                                    lock,
                                    unlock,
                                    checkReservedLock,
                                    fileControl,
                                    sectorSize,
                                    deviceCharacteristics,
                                    shmMap,
                                    shmLock,
                                    shmBarrier,
                                    shmUnmap,
                                    fetch,
                                    unfetch};

int open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<File*>(file);
    // SQLite reserved `szOsFile` bytes at `file`: our struct comes first, and the real file
    // system's part starts right after it.
    ours->inner = reinterpret_cast<sqlite3_file*>(ours + 1);
    // Cleared first because of the early return below: SQLite calls `xClose` on a file whose
    // `pMethods` is set, even when opening it failed.
    ours->base.pMethods = nullptr;
    // Only opens that may create a file are affected. A null name means a temporary file, which
    // passes through.
    if (FaultyVfs::faults.readOnlyFolder && name != nullptr && (flags & SQLITE_OPEN_CREATE) != 0) {
        int exists = 0;
        real->xAccess(real, name, SQLITE_ACCESS_EXISTS, &exists);
        if (exists == 0) {
            return SQLITE_CANTOPEN;
        }
        // An existing file opens for reading only: READWRITE | CREATE becomes READONLY, while
        // other bits, such as the kind of file, are kept.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = real->xOpen(real, name, ours->inner, flags, outFlags);
    // Follows the real file rather than `rc`: if the real open failed but left methods behind,
    // SQLite must still reach its `xClose` through ours.
    if (ours->inner->pMethods != nullptr) {
        ours->base.pMethods = &methods;
    }
    return rc;
}
int remove(sqlite3_vfs*, const char* name, int syncDir) {
    return real->xDelete(real, name, syncDir);
}
int access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return real->xAccess(real, name, flags, out);
}
int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return real->xFullPathname(real, name, size, out);
}
void* dlOpen(sqlite3_vfs*, const char* name) {
    return real->xDlOpen(real, name);
}
void dlError(sqlite3_vfs*, int size, char* out) {
    real->xDlError(real, size, out);
}
void (*dlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return real->xDlSym(real, handle, symbol);
}
void dlClose(sqlite3_vfs*, void* handle) {
    real->xDlClose(real, handle);
}
int randomness(sqlite3_vfs*, int size, char* out) {
    return real->xRandomness(real, size, out);
}
int sleep(sqlite3_vfs*, int microseconds) {
    return real->xSleep(real, microseconds);
}
int currentTime(sqlite3_vfs*, double* out) {
    return real->xCurrentTime(real, out);
}
int lastError(sqlite3_vfs*, int size, char* out) {
    return real->xGetLastError(real, size, out);
}
int currentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return real->xCurrentTimeInt64(real, out);
}

} // namespace

FaultyVfs::FaultyVfs() {
    faults = {};
    // Has to come before the registration below, or the lookup would return this object and each
    // call would forward to itself.
    real = sqlite3_vfs_find(nullptr);
    // Version 2 is what makes SQLite look at `xCurrentTimeInt64`. The system-call hooks of version
    // 3 stay null and are not announced.
    vfs_.iVersion = 2;
    // Room for both halves of a file, our wrapper and whatever the real file system needs behind
    // it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    vfs_.mxPathname = real->mxPathname;
    vfs_.zName = "faulty";
    vfs_.xOpen = open;
    vfs_.xDelete = remove;
    vfs_.xAccess = access;
    vfs_.xFullPathname = fullPathname;
    vfs_.xDlOpen = dlOpen;
    vfs_.xDlError = dlError;
    vfs_.xDlSym = dlSym;
    vfs_.xDlClose = dlClose;
    vfs_.xRandomness = randomness;
    vfs_.xSleep = sleep;
    vfs_.xCurrentTime = currentTime;
    vfs_.xGetLastError = lastError;
    vfs_.xCurrentTimeInt64 = currentTimeInt64;
    // The 1 makes it the default, so code that names no file system gets this one.
    sqlite3_vfs_register(&vfs_, 1);
}

FaultyVfs::~FaultyVfs() {
    // SQLite keeps a pointer to `vfs_`, so it must be taken off the list before the member goes
    // away. Registering the real one again makes it the default once more.
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real, 1);
    faults = {};
}

} // namespace testing_support
