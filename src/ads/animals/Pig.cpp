#include "ads/animals/Pig.h"

#include "engine/motion/Animator.h"
#include "engine/motion/FrameAnimation.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(Pig, Animal, pigAnimators, pigUp, pigDown);

int Pig::GetSpawnIndex(const std::vector<Ref<AnimalLocator>>& locators) const {
    (void)locators;
    return 0;
}
void Pig::Spawn(std::vector<Ref<AnimalLocator>> locators) {
    Animal::Spawn(std::move(locators));
}
void Pig::Despawn() {
    Animal::Despawn();
}
void Pig::OnClick() {
    Animal::OnClick();
}
void Pig::OnUpdate() {}
