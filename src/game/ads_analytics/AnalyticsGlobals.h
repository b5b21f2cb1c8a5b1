/*
 * Gathers the strings under which actions and statistics are reported, grouped by races, settings,
 * friends, shop and measured values. AnalyticsService sends some of the race names itself when the
 * matching event arrives.
 */
#pragma once

namespace Trevalon {

/// Names of actions and statistics. Past reports are filed under them, so even the misspelt ones stay.
struct AnalyticsGlobals {
    // The string is what gets reported, not the constant's name. Renaming the constant is harmless
    // to the records, but changing the string would split one statistic in two. These are plain
    // `const char*` values, so `==` between two of them compares addresses, not text.
    static constexpr auto RaceStarted = "RaceStarted";
    static constexpr auto RaceFinished = "RaceFinished";
    static constexpr auto RaceQuit = "RaceQuit";
    static constexpr auto RaceConnectError = "RaceConnectError";
    static constexpr auto RaceShare = "RaceShare";
    static constexpr auto OfflinePractice = "OfflinePractice";

    static constexpr auto RatedSettings = "RatedSettings";
    static constexpr auto RatedPopup = "RatedPopup";
    static constexpr auto RatePopupShow = "RatePopupShow";
    static constexpr auto TutorialPlay = "TutorialPlay";
    static constexpr auto Website = "Website";
    // The spelling is part of the reported name and has to stay as it is in the string.
    static constexpr auto DisableNotifactions = "DisableNotifactions";
    static constexpr auto LinkFB = "LinkFB";
    static constexpr auto ChangeUsername = "ChangeUsername";
    static constexpr auto Feedback = "Feedback";

    // Kept apart from `FriendSearch` below, so the two kinds of search are counted separately.
    static constexpr auto FacebookFriendSearch = "FacebookFriendSearch";
    static constexpr auto FacebookFriendInvite = "FacebookFriendInvite";
    static constexpr auto FriendSearch = "FriendSearch";
    static constexpr auto FriendStartRace = "FriendStartRace";
    static constexpr auto LeagueFriends = "LeagueFriends";
    static constexpr auto AddFakeFriend = "AddFakeFriend";
    static constexpr auto AddFriend = "AddFriend";
    static constexpr auto AddFriendFromRace = "AddFriendFromRace";
    static constexpr auto CreateFriendGame = "CreateFriendGame";
    static constexpr auto InviteFriend = "InviteFriend";
    static constexpr auto InviteFriendFromCard = "InviteFriendFromCard";
    static constexpr auto ChallengeFromChat = "ChallengeFromChat";

    static constexpr auto ShopFromRace = "ShopFromRace";
    static constexpr auto ShopFromHome = "ShopFromHome";
    static constexpr auto ShopFromCoins = "ShopFromCoins";
    static constexpr auto ShopFromDiamonds = "ShopFromDiamonds";
    static constexpr auto ShopFromNoCards = "ShopFromNoCards";
    static constexpr auto BuyCardsFromLobby = "BuyCardsFromLobby";

    // The prefix belongs to the constant alone: `Stats_LevelLoadTime` is reported as
    // "LevelLoadTime".
    static constexpr auto Stats_LevelLoadTime = "LevelLoadTime";
    static constexpr auto Stats_FriendsInRace = "FriendsInRace";
    static constexpr auto Stats_CardsInRace = "CardsInRace";
};

} // namespace Trevalon
