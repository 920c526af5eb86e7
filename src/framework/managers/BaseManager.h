#pragma once

#include "framework/managers/SingletonBehaviour.h"

class IManager {
public:
    virtual ~IManager() = default;

    /// Makes the manager survive a hard restart.
    virtual void SetDontDestroyOnLoad() = 0;
    virtual bool GetDontDestroyOnLoad() const = 0;
};

/// Base of every manager. One takes part in start-up and restarts by having any of these public routines, and
/// `DESCRIBE_MANAGER` in its source file:
///
///     Routine PreInitialize();          // loads the configuration
///     Routine Initialize();             // builds the state from the configuration and the save
///     Routine Reset(bool initialize);   // drops the state, then `co_await Reinitialize(initialize)`
template <class T>
class BaseManager : public SingletonBehaviour<T>, public IManager {
public:
    bool initialized() const { return m_initialized; }

    void SetDontDestroyOnLoad() override {
        this->node().KeepOnReload();
        m_dontDestroyOnLoad = true;
    }
    bool GetDontDestroyOnLoad() const override { return m_dontDestroyOnLoad; }

protected:
    /// The guard of an operation that needs the manager's state: `if (NotInitialized()) return 0;`. Warns when true.
    bool NotInitialized(bool suppressDebugLog = false) const {
        if (!m_initialized && !suppressDebugLog)
            Log::Warning("{} is not initialized yet.", this->className());
        return !m_initialized;
    }

    /// The guard of `Initialize`. Warns when true.
    bool AlreadyInitialized() const {
        if (m_initialized)
            Log::Warning("{} is already initialized.", this->className());
        return m_initialized;
    }

    /// The end of `Reset`: clears `initialized`, then runs `Initialize`, or else `PreInitialize`.
    Routine Reinitialize(bool initialize) {
        m_initialized = false;
        T& self = static_cast<T&>(*this);
        if (initialize)
            co_await self.Initialize();
        else if constexpr (requires { self.PreInitialize(); })
            co_await self.PreInitialize();
    }

    /// Logs the error and stops the manager's routines, the calling one at its next wait. Start-up goes on.
    void Abort(std::string_view error) {
        Log::Error(error);
        this->StopAllRoutines();
    }

    bool m_initialized = false;

private:
    bool m_dontDestroyOnLoad = false;
};
