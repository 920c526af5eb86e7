#include "ui/doobers/InteractableDoober.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"

DESCRIBE(InteractableDoober, Doober, button);
