/*
 * Checks the cache of skeleton data and the node that builds its skeleton on demand. Preloading
 * stores data under a name, and skeleton nodes made later under that name share it; without a
 * preload each node gets data of its own. A holder takes its name and format first, builds the
 * skeleton at the first getSpine and sizes itself to fit.
 */
#include "support/EngineTest.h"
#include "toolkit/media/BRVNodeSpine.h"
#include "toolkit/media/BRVSpineCache.h"

using namespace brv;
using namespace engine;

namespace {

class SkeletonHolderTest : public test::EngineTest {
protected:
    static BRVNodeSpine* addHolder(const std::string& name, bool binary) {
        auto* holder = scene()->add<BRVNodeSpine>();
        holder->setSpineName(name);
        holder->setSpineBinary(binary);
        return holder;
    }

    BRVSpineCache& cache = BRVSpineCache::getInstance();
};

TEST_F(SkeletonHolderTest, OnlyPreloadedDataIsKeptAndShared) {
    const auto dataOfANewNode = [&] { return cache.getSkeletonAnimation("mountain_chest", true)->getData(); };
    EXPECT_NE(dataOfANewNode(), dataOfANewNode());
    // Making nodes puts nothing into the cache; that takes a preload.
    EXPECT_EQ(cache.getSkeletonData("mountain_chest"), nullptr);

    cache.preloadSpine("mountain_chest", true);
    const auto first = cache.getSkeletonData("mountain_chest");
    EXPECT_EQ(dataOfANewNode(), first);

    cache.preloadSpine("mountain_chest", true);
    // A second preload loads afresh and replaces the stored data instead of keeping the first.
    EXPECT_NE(dataOfANewNode(), first);
}

TEST_F(SkeletonHolderTest, AHolderBuildsItsSkeletonOnceAndTakesItsSize) {
    for (BRVNodeSpine* holder : {addHolder("animation_player", false), addHolder("mountain_chest", true)}) {
        const SkeletonNode* skeleton = holder->getSpine();
        EXPECT_EQ(holder->getSpine(), skeleton);
        EXPECT_EQ(holder->getChildren().size(), 1);

        const Size size = holder->getContentSize();
        // Were the size zero, the comparison with the bounding box could pass without showing that
        // a skeleton was loaded.
        EXPECT_GT(size.width, 0);
        EXPECT_THAT(skeleton->getBoundingBox().size.at(1, 1), test::isAt(size.width, size.height));
        EXPECT_EQ(skeleton->getPosition(), size.centre());
        EXPECT_EQ(holder->getOpacity(), 0);
    }
}

TEST_F(SkeletonHolderTest, AMissingSkeletonIsAnEmptyOne) {
    cache.preloadSpine("nothing", false);
    EXPECT_EQ(cache.getSkeletonData("nothing"), nullptr);

    BRVNodeSpine* holder = addHolder("nothing", false);
    // getSpine still returns a usable node for a name without files, so callers needn't test for
    // null, and an unknown animation does no harm.
    holder->getSpine()->setAnimation(0, "idle", true);
    step();
    EXPECT_EQ(holder->getContentSize(), Size());
}

} // namespace
