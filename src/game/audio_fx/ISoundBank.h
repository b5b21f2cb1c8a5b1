#pragma once

#include <string>

#include "engine/app/Math.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// One playing sound. The pointers are never null, so calls chain without tests. Do not keep one: its bank goes on to
/// play other sounds. Tag it and look it up again instead.
class ISoundBank {
public:
    virtual ~ISoundBank() = default;

    virtual ISoundBank* Play() = 0;
    /// Returns the bank to the pool. Does nothing in the frame in which the sound started.
    virtual void Stop() = 0;
    virtual ISoundBank* Tag(std::string id) = 0;
    virtual ISoundBank* PlayDelayed(float time) = 0;
    /// Follows the target from now on.
    virtual ISoundBank* Positional(Ref<Transform> target) = 0;
    virtual ISoundBank* Positional(Vec3 position) = 0;
    /// True from the end of the sound's first frame until it stops, also while it is too far away to be heard.
    virtual bool IsPlaying() const = 0;
    virtual void FadeOutAndStop(float time) = 0;
    virtual void FadeIn(float time) = 0;
};

/// Stands in for every sound that cannot be made or found.
class EmptySoundBank final : public ISoundBank {
public:
    ISoundBank* Play() override { return this; }
    void Stop() override {}
    ISoundBank* Tag(std::string) override { return this; }
    ISoundBank* PlayDelayed(float) override { return this; }
    ISoundBank* Positional(Ref<Transform>) override { return this; }
    ISoundBank* Positional(Vec3) override { return this; }
    bool IsPlaying() const override { return false; }
    void FadeOutAndStop(float) override {}
    void FadeIn(float) override {}
};

} // namespace Trevalon
