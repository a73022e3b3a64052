/*
 * Keeps skin ownership and the worn skin as integers in a key-value store that the caller passes
 * in. Each key lookup comes after a range check, which the unchecked index into the key list
 * relies on. A bad stored selection is read as the default skin, and the stored value is left as
 * it is.
 */
#include "meta/SkinLocks.h"

#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

namespace game {

namespace {

// The keys, made once: the shop reads all 22 every frame.
const std::string& LockedKey(int skin) {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> made;
        // The number follows the prefix with no separator, so skin 3 has the key "Skin Locked
        // 213".
        for (int i = 0; i < SkinLocks::kCount; ++i)
            made.push_back(SkinLocks::kLockedPrefix + std::to_string(i));
        return made;
    }();
    return keys[static_cast<std::size_t>(skin)];
}

}  // namespace

bool SkinLocks::IsUnlocked(const engine::KeyValueStore& store, int skin) {
    // Under a key that says "Locked", 1 means unlocked; a missing key reads as 0, so a skin starts
    // locked.
    return InRange(skin) && store.GetInt(LockedKey(skin), 0) == 1;
}

void SkinLocks::Unlock(engine::KeyValueStore& store, int skin) {
    if (!InRange(skin)) {
        engine::Log::Warning("Skins: there is no skin {} to unlock", skin);
        return;
    }
    store.SetInt(LockedKey(skin), 1);
}

int SkinLocks::Selected(const engine::KeyValueStore& store) {
    const int skin = store.GetInt(kSelected, 0);
    if (InRange(skin)) return skin;
    // Read every frame: one warning for each bad value met, not one a frame.
    static int warnedAbout = 0;
    // The starting 0 is a valid skin, so it cannot hide a bad value.
    if (skin != warnedAbout) {
        warnedAbout = skin;
        engine::Log::Warning("Skins: \"{}\" is {}, not a skin from 0 to {}; skin {} is worn",
                             kSelected, skin, kCount - 1, kDefaultSkin);
    }
    return kDefaultSkin;
}

void SkinLocks::Select(engine::KeyValueStore& store, int skin) {
    if (InRange(skin)) store.SetInt(kSelected, skin);
}

std::vector<int> SkinLocks::Locked(const engine::KeyValueStore& store, int first, int last) {
    std::vector<int> locked;
    for (int skin = first; skin <= last; ++skin)
        if (!IsUnlocked(store, skin)) locked.push_back(skin);
    return locked;
}

bool SkinLocks::AllUnlocked(const engine::KeyValueStore& store, int first, int last) {
    // An empty range, such as 5 to 4, counts as all unlocked.
    for (int skin = first; skin <= last; ++skin)
        if (!IsUnlocked(store, skin)) return false;
    return true;
}

}  // namespace game
