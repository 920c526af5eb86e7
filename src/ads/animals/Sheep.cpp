#include "ads/animals/Sheep.h"

#include "engine/motion/Animator.h"
#include "engine/motion/FrameAnimation.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(Sheep, Animal, sheepGraphic);

void Sheep::Spawn(std::vector<Ref<AnimalLocator>> locators) {
    Animal::Spawn(std::move(locators));
}
void Sheep::Despawn() {
    Animal::Despawn();
}
void Sheep::OnClick() {
    Animal::OnClick();
}
