#include "support/FaultyDisk.h"

#include <map>
#include <sqlite3.h>

/// SQLite's own file system, with the open of each file, and its reads, writes and flushes, replaced.
struct FaultyFile {
    using Operation = FaultyDisk::Operation;

    struct Methods : sqlite3_io_methods {
        const sqlite3_io_methods* real;
    };

    static inline FaultyDisk* disk = nullptr;
    static inline sqlite3_vfs* realSystem = nullptr;
    static inline sqlite3_vfs system;
    static inline std::map<const sqlite3_io_methods*, Methods> methods;

    static const sqlite3_io_methods& Real(sqlite3_file* file) {
        return *static_cast<const Methods*>(file->pMethods)->real;
    }

    static int Read(sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset) {
        const int failure = disk->NextFailure(Operation::Read);
        return failure ? failure : Real(file).xRead(file, bytes, size, offset);
    }

    static int Write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
        const int failure = disk->NextFailure(Operation::Write);
        return failure ? failure : Real(file).xWrite(file, bytes, size, offset);
    }

    static int Sync(sqlite3_file* file, int flags) {
        ++disk->m_flushCount;
        const int failure = disk->NextFailure(Operation::Flush);
        return failure ? failure : Real(file).xSync(file, flags);
    }

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* openedFlags) {
        if (const int failure = disk->NextFailure(Operation::Open)) {
            // SQLite closes only a file whose methods are set.
            file->pMethods = nullptr;
            return failure;
        }
        const int status = realSystem->xOpen(realSystem, name, file, flags, openedFlags);
        if (file->pMethods) {
            Methods& replaced = methods[file->pMethods] = {*file->pMethods, file->pMethods};
            replaced.xRead = Read;
            replaced.xWrite = Write;
            replaced.xSync = Sync;
            file->pMethods = &replaced;
        }
        return status;
    }
};

FaultyDisk::FaultyDisk() {
    FaultyFile::disk = this;
    FaultyFile::realSystem = sqlite3_vfs_find(nullptr);
    FaultyFile::system = *FaultyFile::realSystem;
    FaultyFile::system.zName = "faulty";
    FaultyFile::system.xOpen = FaultyFile::Open;
    sqlite3_vfs_register(&FaultyFile::system, true);
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&FaultyFile::system);
    sqlite3_vfs_register(FaultyFile::realSystem, true);
}

void FaultyDisk::FailAfter(int operations, Fault fault, Lasting lasting) {
    m_operationsLeft = operations;
    m_fault = fault;
    m_lasting = lasting;
}

void FaultyDisk::Mend() {
    m_operationsLeft = -1;
}

int FaultyDisk::NextFailure(Operation operation) {
    const bool reading = operation == Operation::Open || operation == Operation::Read;
    if (m_operationsLeft < 0 || reading != (m_fault == Fault::Unreadable))
        return SQLITE_OK;
    if (m_operationsLeft > 0) {
        --m_operationsLeft;
        return SQLITE_OK;
    }
    if (m_lasting == Lasting::Once)
        Mend();
    ++m_failureCount;
    switch (operation) {
    case Operation::Open:
        return SQLITE_CANTOPEN;
    case Operation::Read:
        return SQLITE_IOERR_READ;
    default:
        return m_fault == Fault::DiskFull ? SQLITE_FULL : SQLITE_IOERR;
    }
}
