#pragma once

/// While one exists, the writes and flushes of every database opened meanwhile pass through it and can be made to
/// fail. It must outlive those databases.
class FaultyDisk {
public:
    enum class Fault { DiskFull, IoError };
    enum class Lasting { Once, ForGood };

    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    /// Lets so many operations pass, and fails the next.
    void FailAfter(int operations, Fault fault, Lasting lasting);
    void Mend();

    int failureCount() const { return m_failureCount; }
    int flushCount() const { return m_flushCount; }

private:
    friend struct FaultyFile;

    /// The status with which the next operation fails, or 0.
    int NextFailure();

    int m_operationsLeft = -1;
    Fault m_fault = Fault::IoError;
    Lasting m_lasting = Lasting::Once;
    int m_failureCount = 0;
    int m_flushCount = 0;
};
