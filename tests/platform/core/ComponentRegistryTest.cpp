/*
 * Checks which type a ComponentRegistry answers with after two types claim one name. Entries are
 * looked up both by name and by C++ type, and the two can disagree after a clash. One test reads
 * the clash from the global registry and the fixture's error list, the other uses a registry of
 * its own and a Scope that undoes registrations when it closes.
 */
#include <typeindex>

#include "platform/core/ComponentRegistry.h"
#include "support/EngineFixture.h"

namespace {

class FirstClaimant : public engine::Component {};
class SecondClaimant : public engine::Component {};

class ComponentRegistryTest : public testing_support::EngineFixture {};

// Two types registered under one name: the clash is reported, files get the later type, and the
// earlier stays known by its C++ type (its operations still run by name).
TEST_F(ComponentRegistryTest, ANameTakenByASecondTypeKeepsTheFirstTypesEntry) {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<FirstClaimant>("Claimed");
    registry.Register<SecondClaimant>("Claimed");

    const engine::ComponentType* first = registry.Find(typeid(FirstClaimant));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type(), std::type_index(typeid(FirstClaimant)));
    EXPECT_EQ(first->name(), "Claimed");
    EXPECT_EQ(registry.Find("Claimed")->type(), std::type_index(typeid(SecondClaimant)));
    // Only the second registration is an error; the first found the name free.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"Claimed\""), std::string::npos);
}

TEST_F(ComponentRegistryTest, AScopeTakesBackWhatWasRegisteredUnderIt) {
    enum class Kind { Small, Large };
    engine::ComponentRegistry registry;
    registry.Register<FirstClaimant>("Claimed");
    {
        // Covers the registrations made from here to the closing brace.
        engine::ComponentRegistry::Scope inner(registry);
        registry.Register<SecondClaimant>("Claimed");
        registry.Enum<Kind>({{"Small", Kind::Small}, {"Large", Kind::Large}});
        EXPECT_EQ(registry.Find("Claimed")->type(), std::type_index(typeid(SecondClaimant)));
    }
    ASSERT_NE(registry.Find("Claimed"), nullptr);
    // The name goes back to its earlier owner instead of merely being removed.
    EXPECT_EQ(registry.Find("Claimed")->type(), std::type_index(typeid(FirstClaimant)));
    EXPECT_EQ(registry.Find(typeid(SecondClaimant)), nullptr);
    EXPECT_EQ(registry.FindEnum(typeid(Kind)), nullptr);
}

}  // namespace
