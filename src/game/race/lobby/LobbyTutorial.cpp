/*
 * Chains the speeches of the first lobby, each step starting the next through a callback or an
 * event. Hiding the first speech closes the lobby, a full room brings the speeches about cards,
 * and drawing a card leads on to the countdown. LobbyView does the actual work; this component
 * calls its steps at the moment the player has read far enough.
 */
#include "game/race/lobby/LobbyTutorial.h"

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "game/backend/User.h"
#include "game/core/events/LobbyEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/economy/UserEconomy.h"
#include "game/level/RaceWorld.h"
#include "game/race/lobby/LobbyView.h"
#include "game/race/tutorial/TutorialView.h"
#include "game/screens/ActorDialogView.h"
#include "game/shell/Globals.h"
#include "game/shell/ui/FocusControl.h"
#include "game/shell/ui/UISprites.h"

namespace Trevalon {
namespace {

constexpr float kReadingSeconds = 2;

// The defaults let a speech name only what differs. Designated initializers must follow the order
// of these fields.
struct Speech {
    const char* term;
    const char* continueTerm = "";
    const Sprite* actor = nullptr;
    bool closesOnTap = true;
    float minSeconds = 0;
    Action onHide = {};
    Action afterwards = {};
};

void Say(const Speech& speech) {
    ActorDialogView::Show(speech.term, speech.actor, speech.term, speech.continueTerm, speech.closesOnTap,
                          speech.minSeconds, speech.onHide, speech.afterwards);
}

} // namespace

REFLECT(LobbyTutorial, Component);

void LobbyTutorial::OnCreate() {
    view = GetComponent<LobbyView>();
    // Without the view OnEnable subscribes to nothing, so no speech starts.
    if (!view) Log::Info("LobbyTutorial is missing a View!");
}

void LobbyTutorial::OnEnable() {
    if (!view) return;
    On<LobbyEvent>(LobbyEvent::LOCAL_PLAYER_JOINED, &LobbyTutorial::OnLocalPlayerJoined);
    On<LobbyEvent>(LobbyEvent::LOBBY_NEW_PLAYER, &LobbyTutorial::OnPlayerJoined);
    On<UIEvent>(UIEvent::LOBBY_CARD_DRAW, &LobbyTutorial::CardTapped);
}

void LobbyTutorial::OnDisable() {
    ActorDialogView::Hide({}, true);
    FocusControl::RemoveFocus();
    UnsubscribeAll();
}

// LobbyView skips its own wait for players in TutorialMode, so hiding this speech is what closes
// the room and brings the bots.
void LobbyTutorial::OnLocalPlayerJoined() {
    Say({.term = "tutorial_lobby_player_join",
         .actor = UISprites::Get("Character", "icon_character_" + User::Current->inventory),
         .minSeconds = kReadingSeconds,
         .onHide = Bind([this] {
             view->SetChildActive("Button_Close", false);
             view->LobbyEvent_TimeExpiredFromMaster();
         })});
}

void LobbyTutorial::OnPlayerJoined() {
    // The event comes for one racer after another; with four places, the counts 1 to 3 end here.
    if (RaceWorld::NumPlayers() < Globals::MAX_PLAYERS) return;
    view->skillsRollPanel->GetObject()->SetActive(true);
    Say({.term = "tutorial_lobby_skills",
         .minSeconds = kReadingSeconds,
         .afterwards = Bind(&LobbyTutorial::SkillTutorial)});
}

void LobbyTutorial::SkillTutorial() {
    Say({.term = "tutorial_lobby_give_cards",
         .continueTerm = "tutorial_lobby_give_cards_continue",
         .afterwards = Bind([this] {
             UserEconomy::GiveCardsPack("booster_pack_3");
             LobbyEvent::Emit(LobbyEvent::TUTORIAL_GIVE_CARDS);
             TapCards();
         })});
}

// A tap does not close this speech. It stays until LOBBY_CARD_DRAW reaches CardTapped, which hides
// it.
void LobbyTutorial::TapCards() {
    Say({.term = "tutorial_lobby_tap_cards",
         .continueTerm = "tutorial_lobby_tap_cards_continue",
         .closesOnTap = false,
         .afterwards = Bind(&LobbyTutorial::ReadyForRace)});
    LobbyEvent::Emit(LobbyEvent::FOCUS_FIRST_CARD);
}

void LobbyTutorial::CardTapped() {
    FocusControl::RemoveFocus();
    ActorDialogView::Hide();
}

void LobbyTutorial::ReadyForRace() {
    Say({.term = "tutorial_lobby_ready_for_race", .afterwards = Bind(&LobbyTutorial::StartRace)});
}

void LobbyTutorial::StartRace() {
    view->SetChildActive("Button_Close", true);
    // ChooseRaceType reads this on the next show and then no longer turns TutorialMode on, unless
    // the developer switch asks for it.
    TutorialView::HasPassedLobbyTutorial = true;
    // In TutorialMode the view sets no fallback timer after closing the room, so the countdown has
    // to be started from here.
    view->StartRaceCountdown();
}

} // namespace Trevalon
