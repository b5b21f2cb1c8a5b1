#pragma once

namespace platform {
struct MessageInfo;
} // namespace platform

namespace Trevalon {

struct SkillNetworkPacket;

/// Any member of the room can send any skill call, in any racer's name. These say which calls a client acts on.
///
/// A client speaks only for behaviours that it made itself, and only for racers that it controls: a bot's calls are the
/// master's. Honest skills reach across racers in a few forms alone, and only those are taken from another:
/// - an affliction, cast in its victim's name by whoever struck it (a trap's hold, the bolas's stun);
/// - the end of an expiry, from the client whose racer's replica of it ran out (the victim tapped its trap open);
/// - the end of a pet ride, from the client of a racer that holds a skill that scares or steals pets.
class SkillSenders {
public:
    static bool MayCastSkill(const SkillNetworkPacket& packet, const platform::MessageInfo& info);
    static bool MayCastBehaviour(const SkillNetworkPacket& packet, const platform::MessageInfo& info);
    /// The end that a behaviour relays as it ends.
    static bool MayEnd(const SkillNetworkPacket& packet, const platform::MessageInfo& info);
};

} // namespace Trevalon
