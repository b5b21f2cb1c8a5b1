#pragma once

#include <string>
#include <vector>

#include "game/characters/CharacterBehaviour.h"

namespace Trevalon {

/// A racer's side of the room protocol: its remote calls, and the position stream that pulls its copies after it.
/// Every call goes to all clients, and runs on the sender before the send returns.
class CharacterNetwork : public CharacterBehaviour {
public:
    /// A copy that is further off than this, squared, is put in place at once.
    float INTERPOLATE_THRESHOLD_SQR = 25;
    /// A received position waits for the next fixed step, which it takes over from the racer's own movement.
    bool GotSync = false;
    /// When the waiting position and the last applied one were sent, in network time.
    double LastRemotePacketTime = -1;
    double LastNetworkSyncTime = -1;
    float Interpolation = 0.5f;
    Vec3 RemotePosition{0};
    Vec3 LocalPosition{0};
    double RaceStartedNetworkTime = -1;

    int ViewID() const;
    bool IsMine() const;

    /// Tells the racer who it is. Data that is missing or malformed is logged and left out.
    void ApplyInstantiationData();
    /// Takes a position from the racer's controller, for the next fixed step.
    void Sync(Vec3 position, double sentAt);

    /// A frozen racer does not jump.
    void SendRPC_Jump(bool forceSingleJump);
    /// Confirms the finish, at the first place that this client knows to be free.
    void SendRPC_ReachedFinal();
    void SendChatMessage(const std::string& message);
    void SendRPCToAll(std::string_view rpcName, const std::vector<Value>& data = {});

    /// From the racer's controller.
    void RPC_Jump(Vec3 position, bool forceSingleJump, const platform::MessageInfo& info);
    void SetReadyForRacing(const platform::MessageInfo& info);
    void LobbyChat(const std::string& username, const std::string& message, const platform::MessageInfo& info);
    /// From the master.
    void RaceSort(int order, const platform::MessageInfo& info);
    void TeleportToFinishLine(int place, Vec3 position, const platform::MessageInfo& info);
    /// From either; the first one counts. Finishes travel in the room's order, so every client counts the same places
    /// and the place sent only says what the sender knew.
    void ReachedFinal(double time, int place, const platform::MessageInfo& info);

private:
    void OnFixedUpdate() override;
    void OnDestroy() override;
    void OnWriteStream(platform::StateStream& stream) override;
    void OnReadStream(platform::StateStream& stream, const platform::MessageInfo& info) override;

    void CorrectPosition();
    /// At the next place free here, which is the same on every client.
    void RecordFinish(double time);

    std::vector<Value> rpcObject_Jump{Vec3(0), false};
};

} // namespace Trevalon
