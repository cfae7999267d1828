#pragma once

#include <string>

namespace game {

// One attribution token per trigger; values come from the settings file. An empty token was missing
// or malformed and is never sent.
struct AttributionTokens {
    std::string levelCompleted;
    std::string level5;
    std::string level10;
    std::string level25;
    std::string level50;
    std::string railvexFailed;
    std::string commutersFailed;
    std::string plankFailed;
    std::string trainRushFailed;
    std::string ticketFailed;
    std::string catchFailed;
    std::string ropeJumpFailed;
    std::string paperTossFailed;
    std::string examFailed;
    std::string rewardedImpression;
    std::string secondChance;
    std::string watchAndGet;
    std::string oneTimeOffer;
    std::string chest;
    std::string skipLevel;
    std::string smallChest;
    std::string jackpot;
    std::string jackpotOpened;
    std::string shopOpened;
    std::string kidRoomBoughtFirstRoom;
    std::string kidRoomBoughtSecondRoom;

    // 6 lowercase letters or digits.
    static bool wellFormed(const std::string& token);
};

} // namespace game
