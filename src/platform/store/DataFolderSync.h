#pragma once

namespace engine {

// Called after each committed write to the data folder. On the desktop a commit is on disk when
// it returns and this does nothing; in the browser the folder lives in memory and the page copies
// it to IndexedDB, one transaction per copy, so a tab closed meanwhile keeps the last commit.
void SyncDataFolder();

}  // namespace engine
