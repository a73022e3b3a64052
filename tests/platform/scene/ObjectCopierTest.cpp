/*
 * Copies a live tree with Instantiate and checks what the copy shares with its original. The tree
 * is built and stepped first, then changed, so the copy must take the present state rather than
 * the initial one. References to objects inside the tree must lead to the copy's own objects, and
 * those to objects outside must stay as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SceneTestTypes.h"
#include "platform/core/Engine.h"
#include "platform/scene/SceneManager.h"
#include "support/GlmExpect.h"

namespace {

using engine::GameObject;
using scene_test::Aim;
using scene_test::Mover;

class ObjectCopierTest : public scene_test::SceneFixture {};

// A live tree: a root whose Mover runs at 3, a child muzzle, and an Aim on the root that names
// the root's Mover, the muzzle and, outside the tree, a post.
TEST_F(ObjectCopierTest, ACopyHasItsOwnTreeAndStillPointsOutsideWhereTheOriginalDid) {
    GameObject& post = Create("Post");
    GameObject& root = Create("Gunner");
    root.transform().SetPosition({1, 0, 0});
    Mover& mover = root.AddComponent<Mover>();
    GameObject& muzzle = Create("Muzzle");
    muzzle.SetParent(&root);
    muzzle.transform().SetLocalPosition({0, 2, 0});
    muzzle.SetActive(false);
    Aim& aim = root.AddComponent<Aim>();
    aim.owner = &mover;
    // The field named muzzle points at Post, outside the tree, and not at the child called Muzzle.
    aim.muzzle = &post;
    engine.Step();
    mover.speed = 3.0f;  // state changed since creation is what is copied
    // The copy has the original's name, so its journal line is also "Gunner:create"; clearing here
    // leaves only the copy's to count.
    scene_test::journal.clear();

    GameObject* copy = scenes.Instantiate(root, {5, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &root);
    testing_support::ExpectNear(copy->transform().position(), {5, 0, 0}, 1e-5f);
    ASSERT_EQ(copy->childCount(), 1);
    GameObject& copiedMuzzle = *copy->child(0);
    EXPECT_EQ(copiedMuzzle.name(), "Muzzle");
    EXPECT_FALSE(copiedMuzzle.activeSelf());
    // The child keeps its local offset: (5, 0, 0) plus (0, 2, 0).
    testing_support::ExpectNear(copiedMuzzle.transform().position(), {5, 2, 0}, 1e-5f);

    Mover* copiedMover = copy->GetComponent<Mover>();
    ASSERT_NE(copiedMover, nullptr);
    EXPECT_EQ(copiedMover->speedAtCreate, 3.0f) << "fields are set before its creation";
    EXPECT_EQ(std::count(scene_test::journal.begin(), scene_test::journal.end(), "Gunner:create"),
              1);
    const Aim* copiedAim = copy->GetComponent<Aim>();
    ASSERT_NE(copiedAim, nullptr);
    EXPECT_EQ(copiedAim->owner.Get(), copiedMover) << "inside the tree: the copy's own";
    EXPECT_EQ(copiedAim->muzzle.Get(), &post) << "outside the tree: the same object";
    EXPECT_EQ(aim.owner.Get(), &mover) << "the original is untouched";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
