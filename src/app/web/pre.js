// Runs inside the game's module before it starts: the data folder (store, settings, logs) lives
// in memory and is kept in IndexedDB. It is restored before main runs, so before the first scene,
// and copied back after each commit of the store; IndexedDB takes each copy in one transaction,
// so a tab closed during a copy keeps the copy before.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/webhero');
  FS.mount(IDBFS, {}, '/webhero');
  addRunDependency('webhero-data-folder');
  FS.syncfs(true, function (error) {
    if (error) console.error('webhero: the saved data folder could not be read: ' + error);
    removeRunDependency('webhero-data-folder');
  });
});

(function () {
  var wanted = false;
  Module.webheroCopying = false;
  Module.webheroSyncDataFolder = function () {
    if (Module.webheroCopying) {
      wanted = true;
      return;
    }
    Module.webheroCopying = true;
    FS.syncfs(false, function (error) {
      if (error) console.error('webhero: the data folder could not be saved: ' + error);
      Module.webheroCopying = false;
      Module.webheroSavedCopies = (Module.webheroSavedCopies || 0) + 1;
      if (wanted) {
        wanted = false;
        Module.webheroSyncDataFolder();
      }
    });
  };
})();
