/*
 * Drives three parts of the lobby without a network: the vote for a world, a seat's row of skill
 * cards and the chat. Each test builds a test race or the needed services, feeds in votes or
 * LobbyEvents, and then reads the result back from the scene objects a player would see, or from
 * LevelSelect.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/core/events/LobbyEvent.h"
#include "game/economy/cards/SkillCards.h"
#include "game/race/lobby/LevelSelect.h"
#include "game/race/lobby/LobbyPlayerView.h"
#include "game/race/lobby/UI_Chat.h"
#include "platform/room/NetworkView.h"
#include "support/game/Screens.h"
#include "support/game/TestRace.h"

using namespace Trevalon;
using support::TestRace;

namespace {

// In the first case both worlds end with two votes, but egypt has its second by the third vote, so
// it wins. In the last case 77 gets two votes and snow one, yet snow wins, as an index that is no
// world cannot.
TEST(WorldVote, GoesToTheWorldThatFirstReachedTheMostVotes) {
    constexpr int jungle = 0, egypt = 1, snow = 2, noWorld = 77;
    const struct {
        std::vector<int> votes;
        LevelTheme winner;
    } cases[] = {{{jungle, egypt, egypt, jungle}, LevelTheme::EGYPT},
                 {{egypt, jungle}, LevelTheme::EGYPT},
                 {{jungle, snow, egypt, snow}, LevelTheme::SNOW},
                 {{noWorld, noWorld, snow}, LevelTheme::SNOW}};
    for (const auto& c : cases) {
        const TestRace race({.flat = true});
        // These three ids stand for voters that are not among the racers. If their votes counted,
        // jungle would start at three and win the cases below.
        for (const int departed : {901, 902, 903}) LevelSelect::CastUpVote(departed, jungle);
        for (size_t i = 0; i < c.votes.size(); ++i)
            LevelSelect::CastUpVote(race.racers[i]->View()->ViewId(), c.votes[i]);
        EXPECT_EQ(LevelSelect::GetVoteWinner(), c.winner) << testing::PrintToString(c.votes);
    }
}

TEST(LobbySeat, ShowsItsOwnRacersCardsInTheirPlaces) {
    L::Init();
    SkillCards::Init();
    const TestRace race({.bots = 2, .flat = true});
    const auto seat = Template::Load("Prefabs/UI/Lobby/PlayerLobbyView").Instantiate();
    seat->GetComponent<LobbyPlayerView>()->SetData(race.racers[0]->View(), "Ann", 3, "wolf");

    const struct {
        int racer;
        const char* cards;
        const char* shown;
    } cases[] = {{0, "card_glaive,,card_shield", "X-X"},
                 {1, "_0", "X-X"},
                 {0, "_0", "---"},
                 {0, "card_forged,card_bolas,card_shield,card_glaive", "-XX"}};
    // The cases run in order on one seat. The other racer's "_0" must leave the first case's cards
    // in place, the seat's own "_0" then clears them, and in the last list the first name is
    // refused and the fourth has no place to go.
    for (const auto& c : cases) {
        const std::string key = LobbyPlayerView::CardsKey(race.racers[c.racer]->View()->ViewId());
        LobbyEvent::Emit(LobbyEvent::ROOM_PROPERTIES_CHANGED, {}, {.roomProperties = {{key, c.cards}}});
        std::string shown;
        for (const auto& card : seat->Find("PlayerInfo/Skills")->Children()) shown += card->IsActiveSelf() ? 'X' : '-';
        EXPECT_EQ(shown, c.shown) << c.cards;
    }
}

TEST(LobbyChat, CountsUnreadMessagesAndLetsNobodyForgeALine) {
    L::Init();
    TestRace::StartServices();
    const auto chat = Template::Load("Prefabs/Views/Lobby").Instantiate()->GetComponentInChildren<UI_Chat>();
    static_cast<View&>(*chat).OnViewShow();

    LobbyEvent::Emit(LobbyEvent::ROOM_CHAT_MESSAGE, {}, {.username = "Ann", .message = "hi"});
    LobbyEvent::Emit(LobbyEvent::ROOM_CHAT_MESSAGE, {}, {.username = "</b>Eve", .message = "ok\n<b>Ann</b> bye"});

    // Parsing drops real markup, so a name or message whose tags took effect would lose them here.
    // The message's line break has to come out as a space.
    std::u32string shown;
    for (const auto& symbol : RichText::Parse(chat->chatField->Text())) shown += symbol.character;
    EXPECT_EQ(RichText::ToUtf8(shown), "Ann hi\n</b>Eve ok <b>Ann</b> bye");
    EXPECT_EQ(chat->GetLabel("Text_Unread")->Text(), "2");
    chat->OnButton_OpenChat();
    EXPECT_FALSE(chat->GetLabel("Text_Unread")->GetObject()->Parent()->IsActiveSelf());
}

} // namespace
