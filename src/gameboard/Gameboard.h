#pragma once

#include "gameboard/locators/InvestmentLocators.h"
#include "state/models/InvestmentType.h"
#include "ui/core/BaseViewBehaviour.h"

class AnimalLocator;

/// The town of the active prestige level. It finds its anchors by name (see docs/gameboard.md), puts each investment on
/// one, and answers the drones' questions about the storages.
class Gameboard : public BaseViewBehaviour {
public:
    static constexpr int GENERATOR_LOCATOR_MAX = 10;
    /// The investment that stands for a plot with nothing on it.
    static constexpr const char* EMPTY_INVESTMENT_NAME = "Empty";

    /// False while the game starts or the town is torn down; the production chain then stands still.
    static bool IsRunning();

    Routine Populate();
    /// Gives the investments' views back to the pool, ahead of the board's destruction.
    void Unpopulate();

    BaseInvestmentLocator* GetInvestmentLocatorByName(const std::string& investmentName) const;
    /// For `Generator`, the first plot that is not mirrored. None is an error.
    BaseInvestmentLocator* GetInvestmentLocator(InvestmentType investmentType) const;
    GeneratorLocator* GetGeneratorLocator(int index) const { return LocatorUtil::At(generatorLocators, index); }
    /// The number of plots, used or not.
    int GetGeneratorCount() const { return static_cast<int>(generatorLocators.size()); }

    // A missing locator stores nothing, and deals in Points.
    double GetGeneratorStorage(int index) const;
    void ModifyGeneratorStorage(int index, double delta);
    std::string GetGeneratorResource(int index) const;
    double GetCollectorStorage() const;
    void ModifyCollectorStorage(double delta);
    std::string GetCollectorResource() const;
    double GetSellerStorage() const;
    void ModifySellerStorage(double delta);
    std::string GetSellerResource() const;
    bool IsAnyCollectorDroneUnloading() const;
    double GetDronesStashAmount(const std::string& investmentName) const;

    // Found at creation.
    std::vector<Ref<GeneratorLocator>> generatorLocators;
    Ref<CollectorLocator> collectorLocator;
    Ref<Node> collectorDroneLocatorContainer;
    /// Home, then for each plot its stop and the passing point beyond it.
    std::vector<Ref<DroneLocator>> collectorDroneLocators;
    Ref<SellerLocator> sellerLocator;
    Ref<Node> sellerDroneLocatorContainer;
    /// Entry, loading point and exit.
    std::vector<Ref<DroneLocator>> sellerDroneLocators;
    Ref<Node> pigLocatorContainer;
    Ref<Node> sheepLocatorContainer;
    Ref<Node> fishLocatorContainer;
    Ref<Node> wolfLocatorContainer;
    std::vector<Ref<AnimalLocator>> pigLocators;
    std::vector<Ref<AnimalLocator>> sheepLocators;
    std::vector<Ref<AnimalLocator>> fishLocators;
    std::vector<Ref<AnimalLocator>> wolfLocators;
    Ref<Node> adHocSceneryContainer;

    // Set by the template.
    Ref<Node> wall;
    Vec2 wallOffsetPosition{330, 260};
    Ref<Node> fogContainer;
    Ref<Image> fogLeftImage1;
    Ref<Image> fogRightImage1;
    Ref<Image> fogLeftImage2;
    Ref<Image> fogRightImage2;
    /// In tiles a second.
    float fogSpeed = 0.05f;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void FindProductionAnchors();
    void FindFeatureAnchors();
    Node* FindContainer(std::string_view name, std::string_view fieldName) const;
    Routine Place(Ref<BaseInvestmentLocator> locator, std::string locatorName, std::shared_ptr<InvestmentConfig> config,
                  bool mirrored);
    void AddAdHocScenery();
    void SetupFog();
    void SetupWall();
    void MoveToPlot(Node& moved, const GeneratorLocator& plot, Vec2 offset) const;

    StringMap<Ref<BaseInvestmentLocator>> m_investmentLocatorsByInvestmentName;
};
