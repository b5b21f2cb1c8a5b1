/*
 * Exercises the life of pooled objects: handed out by Get, returned by Recycle, dropped by
 * ReleaseMemory and made again on demand. The fixture registers one kind with the static AssetPool
 * before each test, and the tests compare object identity and the idle count in PoolCount.
 * Destruction may be deferred, so some tests run frames before they look at what is left.
 */
#include "game/core/pools/AssetPool.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pools/AssetPoolItem.h"
#include "support/engine/EngineTest.h"

namespace Trevalon {
namespace {

struct Pool : testing::Test {
    static constexpr auto kSpark = "PooledSpark";
    const std::shared_ptr<AssetPoolItem> sparks = AssetPoolItem::Create("Test/PooledSpark", "", 3);

    // The member initialiser has already created sparks when this body runs; Init then comes
    // before the registration.
    Pool() {
        AssetPool::Init();
        AssetPool::ProcessAssetPoolItem(sparks);
    }
};

TEST_F(Pool, HandsARecycledObjectOutOnceInactiveAndInItsFirstPlace) {
    const auto spark = AssetPool::Get(kSpark);
    spark->SetParent(SceneObject::Create("Racer"));
    spark->GetTransform()->SetPosition({9, 9, 0});
    spark->GetTransform()->SetLocalScale(Vec3(3));
    spark->SetActive(true);
    AssetPool::Recycle(spark);
    // The second Recycle must change nothing. If the spark were listed as idle twice, the two Get
    // calls below would both return it.
    AssetPool::Recycle(spark);

    EXPECT_EQ(AssetPool::Get(kSpark), spark);
    EXPECT_FALSE(spark->IsActiveSelf());
    EXPECT_EQ(spark->GetTransform()->Position(), Vec3(1, 2, 0));
    EXPECT_EQ(spark->GetTransform()->LocalScale(), Vec3(1));
    EXPECT_NE(AssetPool::Get(kSpark), spark);
}

TEST_F(Pool, TakesBackItsOwnChildrenOnlyAndSkipsThoseDestroyedWhileIdle) {
    const auto list = SceneObject::Create("List");
    const auto doomed = AssetPool::Get(kSpark), kept = AssetPool::Get(kSpark);
    for (const auto& child : {doomed, SceneObject::Create("Stranger"), kept}) child->SetParent(list);
    ExtensionMethods::RecycleChildren(list);
    // The stranger came from no pool, so it stays as the list's one child.
    EXPECT_EQ(list->ChildCount(), 1);

    doomed->DestroyImmediate();
    EXPECT_EQ(AssetPool::Get(kSpark), kept);
    EXPECT_FALSE(AssetPool::Get("Nothing"));
    EXPECT_EQ(support::TimesLogged("No pool definition found for: Nothing"), 1);
}

TEST_F(Pool, ReleasesACategorysIdleObjectsAndCanMakeThemAgain) {
    sparks->PreAllocate();
    const auto inUse = AssetPool::Get(kSpark);
    // Three were made and one was taken, which leaves two idle. Allocating again must not replace
    // the one in use, so the count stays at 2.
    sparks->PreAllocate();
    AssetPool::ReleaseMemory(AssetPoolItemCategory::UI);
    EXPECT_EQ(sparks->PoolCount(), 2);

    AssetPool::ReleaseMemoryAsync(AssetPoolItemCategory::GAME);
    support::RunFrames(3);
    EXPECT_EQ(AssetPool::GetPoolContainer()->ChildCount(), 1);
    EXPECT_TRUE(inUse);
    // The release also stops counting the object in use, so a full three are made, not two.
    sparks->PreAllocate();
    EXPECT_EQ(sparks->PoolCount(), 3);
}

TEST_F(Pool, AReleasedKindKeepsNoneOfWhatComesBackUntilItIsUsedAgain) {
    const auto early = AssetPool::Get(kSpark), late = AssetPool::Get(kSpark);
    AssetPool::ReleaseMemory(AssetPoolItemCategory::GAME);
    AssetPool::Recycle(early);
    support::RunFrames(1);
    EXPECT_FALSE(early);
    EXPECT_EQ(sparks->PoolCount(), 0);

    // Taking an object puts the kind back in use. From then on even late, handed out before the
    // release, is kept on return, which gives two idle objects with fresh.
    const auto fresh = AssetPool::Get(kSpark);
    AssetPool::Recycle(late);
    AssetPool::Recycle(fresh);
    support::RunFrames(1);
    EXPECT_TRUE(late);
    EXPECT_EQ(sparks->PoolCount(), 2);
}

TEST_F(Pool, ForgetsTheObjectsThatAreDestroyedButKnowsTheLiveOnes) {
    const auto kept = AssetPool::Get(kSpark);
    for (int race = 0; race < 40; ++race) {
        for (int i = 0; i < 50; ++i) AssetPool::Get(kSpark)->DestroyImmediate();
    }
    // The loops create and destroy 2000 objects. The bound leaves room for entries to be purged in
    // batches, but not for all of them to pile up.
    EXPECT_LT(AssetPool::TrackedCount(), 600u);
    EXPECT_EQ(AssetPool::ResolvePoolID(kept), kSpark);
}

TEST_F(Pool, EveryKindInTheMapHasItsTemplate) {
    for (const auto& kind : AssetPool::GetAllocationPool()) EXPECT_TRUE(kind->Prefab()) << kind->id;
}

} // namespace
} // namespace Trevalon
