#pragma once

#include <string>
#include <vector>

namespace engine {
class KeyValueStore;
}

namespace game {

// The skin catalogue in the store: which of the 22 skins are unlocked ("Skin Locked 21" + i) and
// which one is worn ("Skin Selected 10"). Every unlock and every equip goes through here.
class SkinLocks {
  public:
    static constexpr int kCount = 22;
    static constexpr int kDefaultSkin = 4;
    static constexpr char kLockedPrefix[] = "Skin Locked 21";
    static constexpr char kSelected[] = "Skin Selected 10";

    static bool IsUnlocked(const engine::KeyValueStore& store, int skin);
    static void Unlock(engine::KeyValueStore& store, int skin);
    // The worn skin; a stored value outside 0–21 gives the default skin, with one logged warning.
    static int Selected(const engine::KeyValueStore& store);
    static void Select(engine::KeyValueStore& store, int skin);

    // The locked skins from `first` to `last`, in index order.
    static std::vector<int> Locked(const engine::KeyValueStore& store, int first, int last);
    static bool AllUnlocked(const engine::KeyValueStore& store, int first, int last);

    // Skins 8–11 and 15–21 wear the new hand shape, the others the old one.
    static bool UsesNewShape(int skin) { return (skin >= 8 && skin <= 11) || skin >= 15; }
    static bool InRange(int skin) { return skin >= 0 && skin < kCount; }
};

}  // namespace game
