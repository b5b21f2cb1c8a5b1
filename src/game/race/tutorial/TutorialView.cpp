/*
 * Runs a scripted practice race in an offline room. OnShow builds the level and the player, then
 * subscribes one handler to each trigger, and each handler gives its lesson. Lines are spoken
 * through ActorDialogView, whose open and close events pause and resume both racers. The finish
 * trigger starts a chain of two farewell lines, a flickering portal and a hammer, which ends in
 * TUTORIAL_COMPLETED_LEVEL and the next screen. Skip can cut in at any point, so the later steps
 * check hasSkipped before they act. OnHide undoes the global switches set on the way.
 */
#include "game/race/tutorial/TutorialView.h"

#include "engine/app/Random.h"
#include "engine/motion/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "game/ads_analytics/Analytics.h"
#include "game/audio_fx/Audio.h"
#include "game/audio_fx/ParticleFX.h"
#include "game/backend/User.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBot.h"
#include "game/characters/CharacterPet.h"
#include "game/characters/CharacterPhysics.h"
#include "game/characters/rig/Inventory.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/core/timing/Timer.h"
#include "game/level/GoPortal.h"
#include "game/level/LevelCamera.h"
#include "game/level/LevelSegment.h"
#include "game/level/RaceWorld.h"
#include "game/level/scenery/LevelParallax.h"
#include "game/level/scenery/Themes.h"
#include "game/level/triggers/ActionTriggerEvent.h"
#include "game/race/RaceArt.h"
#include "game/race/hud/UI_PetButton.h"
#include "game/race/hud/UI_WeaponButton.h"
#include "game/race/network/NetworkManager.h"
#include "game/race/network/NetworkPlayerData.h"
#include "game/screens/ActorDialogEvent.h"
#include "game/screens/ActorDialogView.h"
#include "game/shell/DeviceInfo.h"
#include "game/shell/GameBoot.h"
#include "game/shell/Globals.h"
#include "game/shell/ui/FocusControl.h"
#include "game/shell/ui/UISprites.h"
#include "game/shell/ui/ViewManager.h"
#include "game/shell/views/LoadingScreen.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillSystem.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomService.h"

namespace Trevalon {
namespace {

using platform::RoomService;

constexpr auto kDialog = "ActorDialog";
// The key under which OnShootBot listens for the dialog's close. OnHide unsubscribes by the same
// key.
constexpr auto kShotObserver = "izel_shoot";
constexpr auto tagMeetBot = "izel_jump";
constexpr auto tagPortal = "portal";

constexpr auto kRival = "izel";
// Added to the player's position at the trigger, so the gap starts at about 30.4, well outside
// kTalkingDistance, and her line waits until she has come down.
constexpr Vec3 kRivalDrop{5, 30, 0};
// Holds until her line is over, when MeetBotWhenNear's callback puts the multiplier back to 1.
constexpr float kRivalDropSpeed = 1.2f;
constexpr float kTalkingDistance = 10;
/// Any higher, the rival would hang behind her own speech bubble.
constexpr float kTalkingHeight = 3;
constexpr float kPollSeconds = 0.1f;

// Counts from TutorialEnd, which is how long the portal flickers before the hammer falls.
constexpr float kSecondsToHammer = 3;
constexpr Vec3 kFlashOffset{0, 1.4f, 0};
/// These three count from the hammer.
constexpr float kSecondsToFadeOut = 2.5f;
constexpr float kSecondsToRemovePlayer = 3;
constexpr float kSecondsToEnd = 6.5f;
constexpr float kSecondsToSettleTweens = 0.5f;

// HeroSelectView clears the flag, so a player who comes from there goes on to the lobby, and one
// who plays the tutorial with the flag still true goes to the shop.
const char* NextScreen() { return TutorialView::HasPassedLobbyTutorial ? "Shop" : "Lobby"; }

// The term is both the dialog's id and its message. The empty continue text makes the dialog fall
// back to its own, and `afterwards` runs once the bubble is gone, not when it begins to fade.
void Say(const char* term, const Sprite* actor, Action afterwards) {
    ActorDialogView::Show(term, actor, term, "", true, Globals::MIN_TUTORIAL_DIALOG_TIME, {}, std::move(afterwards));
}

// The rival does not exist before her lesson, so a null racer is passed over; dialogs that open
// earlier still pause the player through the same path.
void SetPaused(Ref<Character> racer, bool paused) {
    if (!racer) return;
    racer->SetAnimationSpeed(paused ? 0 : 1, false);
    racer->IsPaused = paused;
}

// One tick of the flicker. The light starts to go out after 0.1 s, about when the next tick picks
// another. That wait carries no tag, so stopping the tagPortal timer does not cancel it and the
// last light still goes out.
void FlickerPortal() {
    const Ref<GoPortal> portal = GoPortal::Get();
    const int light = Random::Range(1, 4);
    portal->ShowLight(light, 0.2f);
    Timer::Wait(0.1f, portal->Bind([portal, light] { portal->HideLight(light, 0.1f); }))->Start();
}

} // namespace

REFLECT(TutorialView, BaseView)
    .StaticField("HasPassedLobbyTutorial", &TutorialView::HasPassedLobbyTutorial)
    .Field("parallax", &TutorialView::parallax)
    .Field("segment", &TutorialView::segment)
    .Field("startLocation", &TutorialView::startLocation)
    .Field("uiRoot", &TutorialView::uiRoot);

void TutorialView::OnShow(const Value&) {
    // Set before the first Report, which sends nothing unless this is true.
    IsFirstTimeUser = User::Current->analytics->games_played == 0;
    LoadingScreen::Hide();
    GameBoot::IGNORE_BACKGROUND_CHECK = true;
    Report("TutorialStart");
    AssetPool::PreAllocate(AssetPoolItemCategory::GAME);

    // The race type and offline mode are set before the room is created, and the room before the
    // player, who is instantiated through RoomService.
    NetworkManager::SetRaceOptions(RaceType::OFFLINE_PRACTICE);
    RoomService::SetOfflineMode(true);
    PrepareLevel();
    RoomService::CreateRoom();

    player = CreatePlayer(User::Current->inventory);
    playerAvatar = UISprites::Get("Character", "icon_character_" + User::Current->inventory);
    // A line given no actor, such as tutorial_end2, then shows the player's own picture.
    ActorDialogView::DefaultActorIcon = playerAvatar;

    SubscribeLessons();
    // Each button stays locked until its own lesson unlocks it. The switches are static and
    // outlive this screen, so OnHide clears them as well.
    UI_PetButton::BUTTON_DISABLED = UI_WeaponButton::BUTTON_DISABLED = true;
    SetUpSkipButton();
}

void TutorialView::PrepareLevel() {
    parallax->Init(Themes::GetBackground(LevelTheme::JUNGLE));
    segment->ApplyTheme(LevelTheme::JUNGLE);
    PreloadRaceArt(LevelTheme::JUNGLE);
    LevelCamera::Get()->Init();
    LevelCamera::Get()->cameraSizeFollowSpeed = Globals::CAMERA_SIZE_SPEED_RACE;
}

// Each lesson is subscribed with Once, so a trigger that fires again does not repeat it. The
// dialog and click handlers at the end use On, as they serve every line.
void TutorialView::SubscribeLessons() {
    Once<ActionTriggerEvent>("TUTORIAL_ADD_STARS", &TutorialView::AddStars);
    Once<ActionTriggerEvent>("TUTORIAL_USE_PET", &TutorialView::OnReadyToUsePet);
    Once<ActionTriggerEvent>("TUTORIAL_ADD_BOT", &TutorialView::ThrowABotInThere);
    Once<ActionTriggerEvent>("TUTORIAL_SHOOT_BOT", &TutorialView::OnShootBot);
    Once<ActionTriggerEvent>("DISABLE_JUMPS", &TutorialView::DisableJumps);
    Once<ActionTriggerEvent>("FINISH_TELEPORT", &TutorialView::OnFinishTeleport);
    // These triggers are passed on as race events of the same name. `name` is captured by value
    // because the loop variable is gone by the time the trigger fires.
    for (const char* name : {RaceEvent::SHOW_STAR_BAR, RaceEvent::SHOW_WEAPON_BUTTON})
        Once<ActionTriggerEvent>(name, [name] { RaceEvent::Emit(name); });
    Once<PlayerEvent>(PlayerEvent::TUTORIAL_COMPLETED_LEVEL, &TutorialView::Complete);

    On<UIEvent>(UIEvent::UI_CONTROL_CLICKED, [] { ActorDialogView::Hide(); });
    // The pause follows the dialog's events and not Say, so a dialog opened from elsewhere, such
    // as by a level trigger, holds the racers too.
    On<ActorDialogEvent>(ActorDialogEvent::DIALOG_OPEN, [this] { SetPausedState(true); });
    On<ActorDialogEvent>(ActorDialogEvent::DIALOG_CLOSE, [this] { SetPausedState(false); });
}

void TutorialView::SetUpSkipButton() {
    m_skipButton = FindChild("SkipButton");
    SetTerm("SkipButtonLabel", "skip", "Skip");
    SetButtonAction("SkipButton", [this] { Skip(); });
    // One handler serves both events: it asks whether the dialog is visible now, and puts the
    // button on the dialog's canvas or back under uiRoot accordingly.
    On<UIEvent>({UIEvent::VIEW_SHOWING, UIEvent::VIEW_HIDING}, [this](const UIEvent& e) {
        if (e.viewName != kDialog) return;
        const bool isOpen = ViewManager::IsViewVisible(kDialog);
        const Ref<SceneObject> root =
            isOpen ? ViewManager::GetView<ActorDialogView>()->canvas->GetObject() : uiRoot.Get();
        if (m_skipButton) m_skipButton->SetParent(root, Keep::LocalPlacement);
    });
}

void TutorialView::Report(const char* action) const {
    if (IsFirstTimeUser) Analytics::SendActionEvent("Onboarding", action);
}

void TutorialView::OnHide() {
    AssetPool::ReleaseMemory(AssetPoolItemCategory::GAME);
    // The button may be sitting on the dialog's canvas. It goes home before the dialog is closed,
    // and is then destroyed with this view.
    if (m_skipButton) m_skipButton->SetParent(uiRoot, Keep::LocalPlacement);
    // The actions are cancelled, or the line's callback would carry on the farewell or the rival's
    // lesson on a screen that is leaving.
    if (ViewManager::IsViewVisible(kDialog)) ActorDialogView::Hide({}, true);
    FocusControl::RemoveFocus();
    // This subscription was made under a string key and not in the view's name, so it is removed
    // by that key.
    GameEvent::UnsubscribeAll(kShotObserver);
    // Stops the rival poll, the flicker and the waits around the hammer. The waits without an
    // owner, such as the one just below that settles tweens, run on after the view.
    Timer::StopOwnedBy(this);
    finishTeleportFlow.Break();
    Audio::StopAll(); // Or its torches and waterfalls would be heard on the home screen.

    NetworkManager::Get()->Disconnect();
    // Only what the tutorial leaves playing: the next screen's own tweens play on.
    Timer::Wait(kSecondsToSettleTweens, [leftPlaying = Tween::Playing()] { leftPlaying.Settle(); })->Start();
    Themes::Dispose();
    parallax->Destroy();
    ReleaseRaceArt();
    GameBoot::IGNORE_BACKGROUND_CHECK = false;
    UI_PetButton::BUTTON_DISABLED = UI_WeaponButton::BUTTON_DISABLED = false;

    // The bot is null when the player leaves before reaching her trigger.
    for (const Ref<SceneObject>& racer : {player, bot}) {
        if (racer) racer->Destroy();
    }
    ViewManager::DestroyView(ScreenName());
}

// Player and rival share one prefab and differ only in inventory and the bot flag. Both get a
// random name and the wolf pet, and both appear at the origin, so the caller must place them.
Ref<SceneObject> TutorialView::CreateAgent(const std::string& inventoryID, bool isBot) {
    const NetworkPlayerData data{.username = CharacterBot::GetRandomName(),
                                 .inventory = inventoryID,
                                 .level = 1,
                                 .league_id = 1,
                                 .pet_id = "wolf",
                                 .bot = isBot};
    return RoomService::Instantiate("Prefabs/Characters/Player", Vec3(0), 0, data.Serialize());
}

// Also publishes the racer as Character::LocalPlayer and hangs the audio listener on it. Vanish
// and Skip must move the listener off before the racer is destroyed.
Ref<SceneObject> TutorialView::CreatePlayer(const std::string& inventoryID) {
    const Ref<SceneObject> racer = CreateAgent(inventoryID, false);
    Audio::AttachListener(racer);
    playerCharacter = racer->GetComponent<Character>();
    playerCharacter->IsRaceRunning = true;
    playerCharacter->CharacterView->Find("Marker")->SetActive(false);
    racer->GetTransform()->SetPosition(startLocation->Position());
    Character::LocalPlayer = racer;
    return racer;
}

// Sets botCharacter here, while `bot` is set by the caller from the returned value.
Ref<SceneObject> TutorialView::CreateBot(const std::string& inventoryID) {
    const Ref<SceneObject> racer = CreateAgent(inventoryID, true);
    botCharacter = racer->GetComponent<Character>();
    botCharacter->IsPlayer = false;
    botCharacter->IsRaceRunning = true;
    botCharacter->SetVirtualDepth(1);
    botCharacter->Bot->StartRunning();
    Once<PlayerEvent>(PlayerEvent::PLAYER_REVIVED, [this](const PlayerEvent& e) {
        if (bot && e.character == botCharacter) bot->Destroy();
    });
    return racer;
}

void TutorialView::SetPlayerPausedState(bool paused) { SetPaused(playerCharacter, paused); }

void TutorialView::SetBotPausedState(bool paused) { SetPaused(botCharacter, paused); }

void TutorialView::SetPausedState(bool paused) {
    SetPlayerPausedState(paused);
    SetBotPausedState(paused);
}

void TutorialView::AddStars() { playerCharacter->AddStars(playerCharacter->StarsToSummon); }

// Unlike the weapon lesson, this does not pause the race itself.
void TutorialView::OnReadyToUsePet() {
    Report("TutorialPet");
    UI_PetButton::BUTTON_DISABLED = false;
    FocusControl::SetFocus(FindChild("Button_Pet"));
}

void TutorialView::ThrowABotInThere() {
    if (hasSkipped) return;
    Report("TutorialBot");
    bot = CreateBot(kRival);
    // With the player at (40, 2, 0), the rival appears at (45, 32, 0).
    bot->GetTransform()->SetPosition(player->GetTransform()->Position() + kRivalDrop);
    botCharacter->SpeedMultiplier = kRivalDropSpeed;
    Timer::Create(kPollSeconds)->Tag(tagMeetBot)->Owner(this)->OnStep(Bind(&TutorialView::MeetBotWhenNear))->Start();
}

// Runs every kPollSeconds until the rival is close, then stops its own timer so that she speaks
// once.
void TutorialView::MeetBotWhenNear() {
    if (hasSkipped || !player || !bot) return;
    const Vec3 gap = bot->GetTransform()->Position() - player->GetTransform()->Position();
    // Both limits must hold. A gap of (5, 8, 0) is 9.4 long, near enough, but 8 is above
    // kTalkingHeight, so she keeps falling; at (5, 3, 0) she talks. A rival below the player has a
    // negative y and passes the height test.
    if (glm::length(gap) > kTalkingDistance || gap.y > kTalkingHeight) return;
    SetPausedState(true);
    Timer::StopAll(tagMeetBot);
    Say("tutorial_enemy", UISprites::Get("Tutorial", "icon_character_izel"), Bind([this] {
            // The dialog's close event has already resumed the racers as the bubble began to fade.
            // This runs when it is gone, and also ends her extra speed.
            SetPausedState(false);
            if (botCharacter) botCharacter->SpeedMultiplier = 1;
        }));
}

void TutorialView::OnShootBot() {
    Report("TutorialWeapon");
    UI_WeaponButton::BUTTON_DISABLED = false;
    FocusControl::SetFocus(FindChild("Button_Weapon"));
    // This pause does not come from a dialog opening; the next dialog to close lifts it.
    SetPausedState(true);
    GameEvent::Once<ActorDialogEvent>(kShotObserver, ActorDialogEvent::DIALOG_CLOSE,
                                      Bind([this] { SetPausedState(false); }));
}

void TutorialView::DisableJumps() { playerCharacter->Physics->AllowJump = false; }

void TutorialView::OnFinishTeleport() {
    playerCharacter->IsRaceRunning = playerCharacter->IsPaused = false;
    RaceEvent::Emit(RaceEvent::LOCAL_PLAYER_FINISHED, {}, {.finishIndex = 1});
    // Subscribed well before StrikeHammer casts the skill, and filtered to the player so that
    // another racer's ultimate does not make the player vanish.
    Once<SkillEvent>(SkillEvent::ON_USE_WEAPON_ULTIMATE, [this](const SkillEvent& e) {
        if (e.character == playerCharacter) Vanish();
    });

    playerCharacter->Pet->Unmount();
    // IsPaused was cleared directly, without SetPaused, so an animation speed left at 0 by a pause
    // is restored here; otherwise the finish animation would stand still.
    playerCharacter->SetAnimationSpeed(1, false);
    playerCharacter->Animator->SetFloat("runSpeed", 0);
    playerCharacter->Animator->SetBool("mounted", false);
    playerCharacter->Animator->Play("character_finish2");
    StartFarewell();
}

// Each step goes on only when its bubble is gone. After a skip a step neither speaks nor reports
// success, so the flow stops there and TutorialEnd is not reached.
void TutorialView::StartFarewell() {
    const auto line = [this](const char* term, const Sprite* actor) {
        return [this, term, actor](const StepReporter& step) {
            if (!hasSkipped) Say(term, actor, [step] { step.SuccessNext(); });
        };
    };
    finishTeleportFlow =
        ControlFlow::Create().Add(line("tutorial_end1", playerAvatar)).Add(line("tutorial_end2", nullptr));
    finishTeleportFlow.Start(Bind(&TutorialView::TutorialEnd));
}

void TutorialView::TutorialEnd() {
    if (hasSkipped) return;
    SetPlayerPausedState(false);
    playerCharacter->Animator->Play("character_home_idle_2");
    GoPortal::Get()->ShowEyes();
    // Ticks about 30 times in the 3 seconds before StrikeHammer stops it.
    Timer::Create(kPollSeconds)->Tag(tagPortal)->Owner(this)->OnStep(FlickerPortal)->Start();
    Timer::Wait(kSecondsToHammer, Bind(&TutorialView::StrikeHammer))->Owner(this)->Start();
}

void TutorialView::StrikeHammer() {
    // Comes before the hasSkipped check, so the flicker ends either way.
    Timer::StopAll(tagPortal);
    if (hasSkipped) return;
    // The skill's event leads to Vanish, while the timers below run the rest: the fade starts at
    // 2.5 s and the level completes at 6.5 s.
    SkillSystem::Cast("skill_ultimate_hammer", player);
    ParticleFX::Create(R::Revive)->Position(player->GetTransform()->Position() + kFlashOffset)->AutoRecycle()->Play();
    Timer::Wait(kSecondsToFadeOut, [] { Tween::WithId("fadeOut").Play(); })->Owner(this)->Start();
    Timer::Wait(kSecondsToEnd, [] { PlayerEvent::Emit(PlayerEvent::TUTORIAL_COMPLETED_LEVEL); })->Owner(this)->Start();
}

void TutorialView::Vanish() {
    // The listener moves to the portal first, as it would otherwise be lost with the racer. The
    // figure is hidden at once and the racer itself removed 3 seconds later.
    Audio::AttachListener(GoPortal::Get()->GetObject());
    player->GetComponentInChildren<Inventory>()->GetObject()->SetActive(false);
    Timer::Wait(kSecondsToRemovePlayer, player->Bind([racer = player] { racer->Destroy(); }))->Start();
}

void TutorialView::Complete() {
    // Skip has already asked for the next screen, so a late completion must not ask again.
    if (hasSkipped) return;
    Report("TutorialEnd");
    ViewManager::TransitionTo(NextScreen());
}

void TutorialView::Skip() {
    // Set first, so that callbacks still pending from dialogs, timers and the farewell find it and
    // do nothing.
    hasSkipped = true;
    Audio::ResetListener();
    // Sent past Report, so a skip is counted for returning players too.
    Analytics::SendActionEvent("Onboarding", "TutorialSkip");
    m_skipButton->SetParent(uiRoot, Keep::LocalPlacement);
    ViewManager::TransitionTo(NextScreen(), {}, DeviceInfo::IsLowProfile(), true);
}

} // namespace Trevalon
