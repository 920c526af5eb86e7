/*
 * Opens and closes a menu of buttons, keeps at most one of them selected and may put one forward.
 * The open flag, the mode and the highlight decide which animation state is played, so they are
 * set before `Play` is called. Taps arrive through `OnNavigationButtonClick` or, for the menu
 * button, `OnHomeButtonClick`, and end in a toggle, a selection or a step back. `OnUpdate` looks
 * at the mode and the highlight again at intervals. Events from screens, purchases and flying
 * cards also open or close the menu or drop the selection.
 */
#include "ui/navigation/NavigationBar.h"

#include "content/audio/AudioManager.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "framework/game/GameManager.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "production/investments/InvestmentManager.h"
#include "rewards/RewardHelper.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/core/ViewManager.h"
#include "ui/doobers/DooberPanel.h"

DESCRIBE(NavigationBar, BaseBehaviour, shape);

namespace {

bool IsOffered(const BaseNavigationButton* button) {
    return button && button->IsOffered();
}

/// These screens can be reached without the menu.
bool ShowsScreenWithoutSelection() {
    const BaseScreen* screen = ViewManager::instance().activeScreen();
    return screen && screen->IsReachedWithoutMenu();
}

} // namespace

void NavigationBar::OnCreate() {
    GatherButtons();
    ListenToFeatures();

    std::vector<NavigationMenu::Entry> entries;
    // The menu button gets no entry, so the controller does not animate it. The buttons must be
    // gathered before this, as `menuButton` searches the gathered list.
    for (const BaseNavigationButton* button : m_navigationButtons)
        if (button != menuButton())
            entries.push_back({button->role(), button->node().name()});
    m_animator = node().GetComponent<Animator>();
    if (m_animator)
        m_animator->SetController(NavigationMenu::MakeController(shape, std::move(entries)));
}

void NavigationBar::GatherButtons() {
    // Inactive buttons are gathered too, since one that is hidden now may be shown later.
    const auto buttons = node().GetComponentsInChildren<BaseNavigationButton>(Include::Inactive);
    m_navigationButtons.assign(buttons.begin(), buttons.end());
    for (const auto& [name, role] : EnumEntries(NavigationRole()))
        if (role != NavigationRole::None && !GetNavigationButton(role))
            Log::WarningOnce("Unable to find {}NavigationButton in the navigation bar.", name);
}

void NavigationBar::ListenToFeatures() {
    if (auto* menu = dynamic_cast<MenuNavigationButton*>(menuButton()))
        Listen(menu->onHomeButtonClick, &NavigationBar::OnHomeButtonClick);
    Listen(GameboardTopPanel::onSettingsClicked, &NavigationBar::CloseIfOpen);
    Listen(ViewManager::activeScreenUnloadedEvent, &NavigationBar::ForgetSelection);

    // The menu opens for as long as cards fly to the worker button.
    Listen(InvestmentManager::investmentPurchasedEvent, [this](const std::string&, const Rewards& rewards, bool, bool) {
        if (!m_isMenuOpen && RewardHelper::HoldsWorkerCards(rewards))
            ToggleMenu();
    });
    Listen(DooberPanel::dooberAnimationEndedEvent, [this](const std::string& dooberName) {
        if (dooberName == DooberName::WORKER_CARDS)
            CloseIfOpen();
    });
}

void NavigationBar::OnDisable() {
    // `ToggleMenu` decides by the menu button's mark, so clearing `m_isMenuOpen` alone would not
    // do: a mark left behind would make the next toggle contract a menu that is already closed.
    if (BaseNavigationButton* menu = menuButton())
        menu->Deselect(false);
    m_isMenuOpen = false;
    m_menuMode = MenuMode::Default;
    m_highlightState = HighlightState::None;
    Play(MenuAnimation::Closed);
}

void NavigationBar::Populate(bool highlightHighPriorityNavigationButton) {
    for (BaseNavigationButton* button : m_navigationButtons)
        button->Populate(*this);
    m_menuMode = ChooseMenuMode();
    m_highlightState = HighlightState::None;
    m_highlightHighPriorityNavigationButton = highlightHighPriorityNavigationButton;
    if (highlightHighPriorityNavigationButton)
        UpdateButtonHighlightState();
    Play(m_isMenuOpen ? MenuAnimation::Open : MenuAnimation::Closed);
}

void NavigationBar::OnUpdate() {
    if (!GameManager::IsReady() || !m_refresh.Every(UPDATE_INTERVAL))
        return;
    // The event button is refreshed even while the menu moves. The mode and the highlight are not,
    // because `IsAnimating` builds the names it compares from them and would no longer recognise
    // the running move.
    if (BaseNavigationButton* button = eventButton())
        button->Populate(*this);
    if (IsAnimating())
        return;
    m_menuMode = ChooseMenuMode();
    if (m_highlightHighPriorityNavigationButton)
        UpdateButtonHighlightState();
    Play(m_isMenuOpen ? MenuAnimation::Open : MenuAnimation::Closed);
}

// The map button keeps its place outside events, locked while the map's conditions fail; an event's towns are not
// on the map. The event button is offered for an event that runs or comes, or for the last one's leaderboard.
NavigationBar::MenuMode NavigationBar::ChooseMenuMode() const {
    // A button missing from the template counts as not offered. During a user event without a
    // homebase the mode is `NoMap_NoHomebase`; outside one, with a homebase but no event on offer,
    // it is `NoEvent`.
    const bool homebase = IsOffered(homebaseButton());
    if (GameManager::CurrentMode() == GameMode::UserEvent)
        return homebase ? MenuMode::NoMap : MenuMode::NoMap_NoHomebase;
    if (!IsOffered(eventButton()))
        return homebase ? MenuMode::NoEvent : MenuMode::NoEvent_NoHomebase;
    return homebase ? MenuMode::Default : MenuMode::NoHomebase;
}

void NavigationBar::UpdateButtonHighlightState() {
    for (BaseNavigationButton* button : {shopButton(), workerButton()})
        if (button)
            button->ShowDefaultDisplay();
    m_highlightState = ChooseHighlight();
}

// The event button asks first: it puts forward a running event once its promotion's cooldown has passed.
NavigationBar::HighlightState NavigationBar::ChooseHighlight() const {
    using Answer = BaseNavigationButton::Highlight;
    // The first answer other than `NotMine` settles it. If the event button says `NotMine` and the
    // shop button `Nobody`, nothing is highlighted and the worker button is not asked.
    for (const auto& [button, highlight] :
         {std::pair(eventButton(), HighlightState::EventButton), std::pair(shopButton(), HighlightState::ShopButton),
          std::pair(workerButton(), HighlightState::WorkerButton)})
        if (const Answer answer = button ? button->TryHighlight() : Answer::NotMine; answer != Answer::NotMine)
            return answer == Answer::Mine ? highlight : HighlightState::None;
    return HighlightState::None;
}

bool NavigationBar::IsAnimating() const {
    const auto plays = [this](MenuAnimation animation) {
        return m_animator->IsInState(NavigationMenu::GetAnimationName(animation, m_menuMode, m_highlightState));
    };
    return m_animator && (plays(MenuAnimation::Expand) || plays(MenuAnimation::Contract));
}

void NavigationBar::Play(MenuAnimation animation) {
    if (m_animator)
        m_animator->Play(NavigationMenu::GetAnimationName(animation, m_menuMode, m_highlightState));
}

void NavigationBar::ToggleMenu() {
    BaseNavigationButton* menu = menuButton();
    // A hidden bar stays closed, as hiding it left it: so a button whose screen hides the bar as it opens does not
    // open the menu behind it, to come back open.
    if (!menu || IsAnimating() || !node().activeInHierarchy())
        return;
    // The menu button's mark, not `m_isMenuOpen`, decides the direction; the next line brings the
    // mark in step with the flag.
    m_isMenuOpen = !menu->isSelected();
    m_isMenuOpen ? menu->Select() : menu->Deselect(false);
    Play(m_isMenuOpen ? MenuAnimation::Expand : MenuAnimation::Contract);
    // The two sounds are named the other way round.
    AudioManager::instance().PlayEffect(m_isMenuOpen ? "UI_Menu_Close" : "UI_Menu_Open");
}

void NavigationBar::CloseIfOpen() {
    if (m_isMenuOpen)
        ToggleMenu();
}

void NavigationBar::SelectNavigationButton(BaseNavigationButton* button) {
    if (!button || IsAnimating())
        return;
    // The earlier button is unmarked first, and the new one is recorded only after `Select`
    // returns: if opening its screen unloads another and so calls `ForgetSelection`, there is no
    // new selection yet to lose.
    ForgetSelection();
    button->Select();
    m_selectedButton = button;
}

void NavigationBar::MarkNavigationButtonSelected(BaseNavigationButton* button) {
    if (!button || IsAnimating())
        return;
    ForgetSelection();
    // The qualified call bypasses a feature's own `Select`, which would open the screen, and only
    // sets the mark.
    button->BaseNavigationButton::Select();
    m_selectedButton = button;
}

void NavigationBar::RestoreSelection(BaseNavigationButton* button) {
    if (button)
        MarkNavigationButtonSelected(button);
    else
        ForgetSelection();
}

void NavigationBar::ForgetSelection() {
    if (BaseNavigationButton* button = std::exchange(m_selectedButton, nullptr))
        button->Deselect(false);
}

void NavigationBar::OnNavigationButtonClick(BaseNavigationButton* button) {
    if (!button)
        return;
    if (!button->CanSelect()) {
        // The menu stays open, so that the player may choose another.
        if (m_isMenuOpen)
            button->OnLockedClick();
        return;
    }
    // With the menu closed, a tap on the button put forward selects nothing and only opens the
    // menu. The click is tracked before the toggle because its origin depends on whether the menu
    // was open.
    if (m_isMenuOpen)
        SelectNavigationButton(button);
    TrackClick(*button);
    ToggleMenu();
    navigationBarClickDelegates();
}

void NavigationBar::OnHomeButtonClick() {
    // `m_selectedButton` is not cleared in this branch; `ForgetSelection` does that when the
    // active screen unloads. Until then the cleared mark keeps a further tap from entering here
    // again.
    if (m_selectedButton && m_selectedButton->isSelected()) {
        CloseIfOpen();
        m_selectedButton->Deselect(true);
    } else if (ShowsScreenWithoutSelection()) {
        ViewManager::instance().GoBack();
    } else {
        ToggleMenu();
    }
    navigationBarClickDelegates();
}

void NavigationBar::TrackClick(const BaseNavigationButton& button) const {
    if (&button == menuButton())
        return;
    const std::string dynamic = "DynamicNavRadial";
    // A tap while the menu is closed reports "Gameboard" with "DynamicNavRadial". While it is open
    // the second value is the button's class name, and the origin is "DynamicNavRadial" for a
    // button with its dynamic link enabled, otherwise "NavRadial".
    const std::string origin = !m_isMenuOpen                          ? "Gameboard"
                               : button.IsDynamicDisplayLinkEnabled() ? dynamic
                                                                      : "NavRadial";
    Vazorodo::AnalyticsHelper::TrackNavActionEvent(origin, m_isMenuOpen ? button.className() : dynamic,
                                                   button.GetDisplayName(), "clicked");
}

Node* NavigationBar::TryGetDooberTarget(std::string_view dooberName) {
    return dooberName == DooberName::WORKER_CARDS && workerButton() ? &workerButton()->node() : nullptr;
}

// If two buttons share a role, the first one gathered wins and the other cannot be found by role.
BaseNavigationButton* NavigationBar::GetNavigationButton(NavigationRole role) const {
    for (BaseNavigationButton* button : m_navigationButtons)
        if (button && button->role() == role)
            return button;
    return nullptr;
}
