#include "support/FaultyDisk.h"

#include <map>
#include <sqlite3.h>

/// SQLite's own file system, with the write and the flush of each file replaced.
struct FaultyFile {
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

    static int Write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
        const int failure = disk->NextFailure();
        return failure ? failure : Real(file).xWrite(file, bytes, size, offset);
    }

    static int Sync(sqlite3_file* file, int flags) {
        ++disk->m_flushCount;
        const int failure = disk->NextFailure();
        return failure ? failure : Real(file).xSync(file, flags);
    }

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* openedFlags) {
        const int status = realSystem->xOpen(realSystem, name, file, flags, openedFlags);
        if (file->pMethods) {
            Methods& replaced = methods[file->pMethods] = {*file->pMethods, file->pMethods};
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

int FaultyDisk::NextFailure() {
    if (m_operationsLeft > 0) {
        --m_operationsLeft;
        return SQLITE_OK;
    }
    if (m_operationsLeft < 0)
        return SQLITE_OK;
    if (m_lasting == Lasting::Once)
        Mend();
    ++m_failureCount;
    return m_fault == Fault::DiskFull ? SQLITE_FULL : SQLITE_IOERR;
}
