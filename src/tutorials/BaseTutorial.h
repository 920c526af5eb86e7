#pragma once

#include "tutorials/TutorialConfig.h"

/// A running tutorial. The manager makes one, on its own node, from the class that the configuration names.
class BaseTutorial : public Component {
public:
    void Populate(std::shared_ptr<const TutorialConfig> config) { m_config = std::move(config); }
    virtual Routine Initialize() { co_await NextFrame(); }
    /// Ends and destroys the tutorial. With `track` it never starts again.
    virtual void OnFinished(bool track);
    virtual bool IsInescapable() const { return m_initialized; }

    const std::shared_ptr<const TutorialConfig>& config() const { return m_config; }
    const std::string& name() const { return m_config->name; }
    bool initialized() const { return m_initialized; }

protected:
    /// The configuration as a T; when it is of another class, a T with nothing set.
    template <class T>
    const T& ConfigAs() const {
        static const T blank;
        const T* config = dynamic_cast<const T*>(m_config.get());
        return config ? *config : blank;
    }

    std::shared_ptr<const TutorialConfig> m_config;
    bool m_initialized = false;
};
