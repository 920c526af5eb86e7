#pragma once

#include <memory>

#include "framework/BaseBehaviour.h"

struct NewsMessageConfig;

/// The tap on a board banner, which opens the message in the news dialog.
class CrossPromotionGameboardButton : public BaseBehaviour {
public:
    void Populate(std::shared_ptr<const NewsMessageConfig> message);
    void OnClick();

private:
    std::shared_ptr<const NewsMessageConfig> m_messageConfig;
};
