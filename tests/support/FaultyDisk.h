#pragma once

/// While one exists, every database opened meanwhile passes through it, and its operations can be made to fail. It
/// must outlive those databases.
class FaultyDisk {
public:
    /// A full disk and an I/O error fail writes, flushes and truncations; an unreadable disk fails opens, reads and
    /// the asking of a file's size. A lock held elsewhere cannot be taken (on the file or in the journal's shared
    /// memory), a broken lock fails with an error, and broken shared memory fails its mapping and its locks.
    enum class Fault { DiskFull, IoError, Unreadable, LockHeld, LockError, SharedMemory };
    enum class Lasting { Once, ForGood };

    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    /// Lets so many of the operations that `fault` concerns pass, and fails the next.
    void FailAfter(int operations, Fault fault, Lasting lasting);
    void Mend();

    int failureCount() const { return m_failureCount; }
    int flushCount() const { return m_flushCount; }

private:
    friend struct FaultyFile;

    enum class Operation {
        Open,
        Read,
        FileSize,
        Write,
        Flush,
        Truncate,
        Lock,
        CheckReservedLock,
        MapShared,
        LockShared
    };

    /// The status with which an operation of that kind fails now, or 0.
    int NextFailure(Operation operation);

    int m_operationsLeft = -1;
    Fault m_fault = Fault::IoError;
    Lasting m_lasting = Lasting::Once;
    int m_failureCount = 0;
    int m_flushCount = 0;
};
