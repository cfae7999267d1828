// Runs on the page before the game's main: the persistent data folder is mounted and read back from
// IndexedDB, the settings file is fetched (a file of the page, so a host sets its own addresses), the
// shipped clips get their names in the file system (their pictures stay on the server until a player
// needs them) and the fonts finish loading, so the first texts are drawn in them.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("recess-data");
  FS.syncfs(true, (error) => {
    if (error) {
      console.warn("store: the browser's storage could not be read", error);
    }
    removeRunDependency("recess-data");
  });
  // What the last frames wrote must not wait for the next sync when the page goes away.
  const save = () => FS.syncfs(false, () => {});
  document.addEventListener("visibilitychange", () => document.hidden && save());
  window.addEventListener("pagehide", save);

  addRunDependency("recess-settings");
  fetch("config/settings.json")
    .then((response) => (response.ok ? response.text() : Promise.reject(new Error("status " + response.status))))
    .then((text) => {
      FS.mkdirTree("/config");
      FS.writeFile("/config/settings.json", text);
    })
    .catch((error) => console.warn("settings: the page's settings file did not load; defaults apply", error))
    .finally(() => removeRunDependency("recess-settings"));

  FS.mkdirTree("/assets/CrossVideos");
  for (const clip of Module.recessClips || []) {
    FS.writeFile("/assets/CrossVideos/" + clip, "");
  }

  addRunDependency("recess-fonts");
  Promise.all([document.fonts.load("16px Recess"), document.fonts.load("bold 16px Recess")])
    .catch((error) => console.warn("fonts did not load", error))
    .finally(() => removeRunDependency("recess-fonts"));
});
