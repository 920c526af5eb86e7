#include "ads/animals/Fish.h"

#include "engine/motion/Animator.h"
#include "engine/motion/FrameAnimation.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(Fish, Animal, fishGraphic);

void Fish::Spawn(std::vector<Ref<AnimalLocator>> locators) {
    Animal::Spawn(std::move(locators));
}
void Fish::Despawn() {
    Animal::Despawn();
}
void Fish::OnClick() {
    Animal::OnClick();
}
void Fish::OnUpdate() {}
