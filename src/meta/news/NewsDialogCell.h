#pragma once

#include <memory>

#include "framework/BaseBehaviour.h"

struct NewsMessageConfig;

/// One page of the news dialog: the message's banner and text.
class NewsDialogCell : public BaseBehaviour {
public:
    void Populate(std::shared_ptr<const NewsMessageConfig> message);

    Ref<Image> bannerImage;
    Ref<Label> bannerMessage;
    std::shared_ptr<const NewsMessageConfig> message;
};
