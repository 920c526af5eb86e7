#include "meta/news/NewsDialogCell.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

DESCRIBE(NewsDialogCell, BaseBehaviour, bannerImage, bannerMessage);

void NewsDialogCell::Populate(std::shared_ptr<const NewsMessageConfig>) {}
