/*
 * Registers a copy of SQLite's default file system as the new default, and puts functions of its
 * own between SQLite and the real files. A replaced operation asks the disk's NextFailure for a
 * status: 0 lets the real call go ahead, and anything else takes its place. The functions reach
 * the disk through static members, as SQLite calls them without an object, so one disk must be
 * gone before the next is built.
 */
#include "support/FaultyDisk.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <sqlite3.h>

/// SQLite's own file system, with the open of each file and the methods of the files it opens replaced.
struct FaultyFile {
    using Operation = FaultyDisk::Operation;

    // SQLite sees only the base part, its usual table of functions; the pointer behind it leads
    // back to the table that was replaced.
    struct Methods : sqlite3_io_methods {
        const sqlite3_io_methods* real;
    };

    static inline FaultyDisk* disk = nullptr;
    static inline sqlite3_vfs* realSystem = nullptr;
    static inline sqlite3_vfs system;
    // Keyed by the real table. Open files point into the entries, and a std::map leaves them in
    // place when others are added.
    static inline std::map<const sqlite3_io_methods*, Methods> methods;

    // The cast holds only for a file whose table Open has replaced.
    static const sqlite3_io_methods& Real(sqlite3_file* file) {
        return *static_cast<const Methods*>(file->pMethods)->real;
    }

    static int Read(sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset) {
        const int failure = disk->NextFailure(Operation::Read);
        return failure ? failure : Real(file).xRead(file, bytes, size, offset);
    }

    static int FileSize(sqlite3_file* file, sqlite3_int64* size) {
        const int failure = disk->NextFailure(Operation::FileSize);
        return failure ? failure : Real(file).xFileSize(file, size);
    }

    static int Write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
        const int failure = disk->NextFailure(Operation::Write);
        return failure ? failure : Real(file).xWrite(file, bytes, size, offset);
    }

    static int Sync(sqlite3_file* file, int flags) {
        // Counted before the question, so a flush that is made to fail counts too.
        ++disk->m_flushCount;
        const int failure = disk->NextFailure(Operation::Flush);
        return failure ? failure : Real(file).xSync(file, flags);
    }

    static int Truncate(sqlite3_file* file, sqlite3_int64 size) {
        const int failure = disk->NextFailure(Operation::Truncate);
        return failure ? failure : Real(file).xTruncate(file, size);
    }

    static int Lock(sqlite3_file* file, int level) {
        const int failure = disk->NextFailure(Operation::Lock);
        return failure ? failure : Real(file).xLock(file, level);
    }

    static int CheckReservedLock(sqlite3_file* file, int* held) {
        const int failure = disk->NextFailure(Operation::CheckReservedLock);
        // This method reports a lock held elsewhere through `held`, not through its status, so
        // busy becomes a successful answer of 1. Other failures go back as errors.
        if (failure == SQLITE_BUSY) {
            *held = 1;
            return SQLITE_OK;
        }
        return failure ? failure : Real(file).xCheckReservedLock(file, held);
    }

    static int MapShared(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
        // The pointer is cleared so that the caller gets no mapping along with the error.
        if (const int failure = disk->NextFailure(Operation::MapShared)) {
            *memory = nullptr;
            return failure;
        }
        return Real(file).xShmMap(file, region, size, extend, memory);
    }

    // Only the taking of a lock fails; letting one go always succeeds.
    static int LockShared(sqlite3_file* file, int offset, int count, int flags) {
        // A release does not ask NextFailure, so it uses up none of the operations left either.
        const int failure = flags & SQLITE_SHM_LOCK ? disk->NextFailure(Operation::LockShared) : SQLITE_OK;
        return failure ? failure : Real(file).xShmLock(file, offset, count, flags);
    }

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* openedFlags) {
        if (const int failure = disk->NextFailure(Operation::Open)) {
            // SQLite closes only a file whose methods are set.
            file->pMethods = nullptr;
            return failure;
        }
        const int status = realSystem->xOpen(realSystem, name, file, flags, openedFlags);
        // Decided by the table and not by `status`: SQLite also closes a file whose open failed if
        // its methods are set.
        if (file->pMethods) {
            // Files with the same real table share one entry, whose address stays the same when it
            // is filled again.
            Methods& replaced = methods[file->pMethods] = {*file->pMethods, file->pMethods};
            replaced.xRead = Read;
            replaced.xFileSize = FileSize;
            replaced.xWrite = Write;
            replaced.xSync = Sync;
            replaced.xTruncate = Truncate;
            replaced.xLock = Lock;
            replaced.xCheckReservedLock = CheckReservedLock;
            // Tables before version 2 have no shared memory methods, and a null xShmMap means that
            // the file offers none.
            if (replaced.iVersion >= 2 && replaced.xShmMap) {
                replaced.xShmMap = MapShared;
                replaced.xShmLock = LockShared;
            }
            file->pMethods = &replaced;
        }
        return status;
    }

    // A lock held elsewhere makes SQLite wait and try again; on this disk the wait takes no time.
    static int Sleep(sqlite3_vfs*, int microseconds) { return microseconds; }
};

FaultyDisk::FaultyDisk() {
    FaultyFile::disk = this;
    // Must come before the registration below. Afterwards the default would be `system` itself,
    // and Open would call itself without end.
    FaultyFile::realSystem = sqlite3_vfs_find(nullptr);
    // The copy keeps the real system's szOsFile, so the buffer that SQLite allocates for a file is
    // large enough for the real open.
    FaultyFile::system = *FaultyFile::realSystem;
    FaultyFile::system.zName = "faulty";
    FaultyFile::system.xOpen = FaultyFile::Open;
    FaultyFile::system.xSleep = FaultyFile::Sleep;
    sqlite3_vfs_register(&FaultyFile::system, true);
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&FaultyFile::system);
    // Registering a known system again only makes it the default once more.
    sqlite3_vfs_register(FaultyFile::realSystem, true);
}

// With 2, DiskFull and Once, a write and a flush pass, a truncation then fails with SQLITE_FULL,
// and the next write passes again. With 0 the very next operation concerned fails. The failure
// count runs on from earlier faults.
void FaultyDisk::FailAfter(int operations, Fault fault, Lasting lasting) {
    m_operationsLeft = operations;
    m_fault = fault;
    m_lasting = lasting;
}

void FaultyDisk::Mend() {
    m_operationsLeft = -1;
}

int FaultyDisk::NextFailure(Operation operation) {
    // The operations that each fault concerns, and how each fails.
    static constexpr struct {
        Fault fault;
        Operation operation;
        int status;
    } failures[] = {
        {Fault::DiskFull, Operation::Write, SQLITE_FULL},
        {Fault::DiskFull, Operation::Flush, SQLITE_FULL},
        {Fault::DiskFull, Operation::Truncate, SQLITE_FULL},
        {Fault::IoError, Operation::Write, SQLITE_IOERR_WRITE},
        {Fault::IoError, Operation::Flush, SQLITE_IOERR_FSYNC},
        {Fault::IoError, Operation::Truncate, SQLITE_IOERR_TRUNCATE},
        {Fault::Unreadable, Operation::Open, SQLITE_CANTOPEN},
        {Fault::Unreadable, Operation::Read, SQLITE_IOERR_READ},
        {Fault::Unreadable, Operation::FileSize, SQLITE_IOERR_FSTAT},
        {Fault::LockHeld, Operation::Lock, SQLITE_BUSY},
        {Fault::LockHeld, Operation::CheckReservedLock, SQLITE_BUSY},
        {Fault::LockHeld, Operation::LockShared, SQLITE_BUSY},
        {Fault::LockError, Operation::Lock, SQLITE_IOERR_LOCK},
        {Fault::LockError, Operation::CheckReservedLock, SQLITE_IOERR_CHECKRESERVEDLOCK},
        {Fault::SharedMemory, Operation::MapShared, SQLITE_IOERR_SHMMAP},
        {Fault::SharedMemory, Operation::LockShared, SQLITE_IOERR_SHMLOCK},
    };
    // A negative count means that no fault is set.
    if (m_operationsLeft < 0)
        return SQLITE_OK;
    const auto* failure = std::ranges::find_if(
        failures, [&](const auto& known) { return known.fault == m_fault && known.operation == operation; });
    // An operation that the fault does not concern passes without being counted: on a full disk,
    // reads bring the failure no nearer.
    if (failure == std::end(failures))
        return SQLITE_OK;
    if (m_operationsLeft > 0) {
        --m_operationsLeft;
        return SQLITE_OK;
    }
    // For a lasting fault the count stays at 0, so each later operation concerned fails until
    // Mend.
    if (m_lasting == Lasting::Once)
        Mend();
    ++m_failureCount;
    return failure->status;
}
