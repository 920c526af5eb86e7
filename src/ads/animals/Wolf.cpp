#include "ads/animals/Wolf.h"

#include "engine/motion/Animator.h"
#include "engine/motion/FrameAnimation.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(Wolf, Animal, wolfGraphic);

void Wolf::Spawn(std::vector<Ref<AnimalLocator>> locators) {
    Animal::Spawn(std::move(locators));
}
void Wolf::Despawn() {
    Animal::Despawn();
}
void Wolf::OnClick() {
    Animal::OnClick();
}
