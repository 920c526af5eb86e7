#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Node.h"

class DialogPanel;
class DooberPanel;
class GameboardPanel;
class LoadingPanel;
class ScreenPanel;
class ToasterPanel;
class TooltipPanel;

enum class CanvasType { None, Portrait, Landscape };
DESCRIBE_ENUM(CanvasType, None, Portrait, Landscape);

/// The root of the user interface, which holds its layers.
class CanvasPanel : public Component {
public:
    float GetWidth() const { return node().size().x; }
    float GetHeight() const { return node().size().y; }

    Ref<GameboardPanel> gameboardPanel;
    Ref<ScreenPanel> screenPanel;
    Ref<DialogPanel> dialogPanel;
    Ref<LoadingPanel> loadingPanel;
    Ref<TooltipPanel> tooltipPanel;
    Ref<ToasterPanel> toasterPanel;
    Ref<DooberPanel> dooberPanel;
    /// The layer of the tutorials' hand.
    Ref<Node> pointerPanel;
    /// These keep the device's safe areas free.
    Ref<Node> deviceTopBuffer;
    Ref<Node> deviceBottomBuffer;

private:
    void OnCreate() override;
    void OnStart() override;
};
