// The page around the game: checks for WebGL 2, shows the loading bar, mounts the save on IndexedDB
// before the game starts and writes it back within a second of a change and when the page is
// hidden or closed, starts the sound at the first touch, and registers the offline worker.
"use strict";

(function () {
  const SAVE = "/save";                // the game's data folder (--data-dir), on IDBFS
  const SYNC_EVERY_MS = 500;           // a change is written back within a second
  const loading = document.getElementById("loading");
  const fill = document.getElementById("loading-fill");
  const loadingText = document.getElementById("loading-text");

  function problem(text) {
    loading.hidden = true;
    document.getElementById("problem-text").textContent = text;
    document.getElementById("problem").hidden = false;
  }

  function progress(share, text) {
    const percent = Math.max(0, Math.min(100, Math.round(share * 100)));
    fill.style.width = percent + "%";
    loading.setAttribute("aria-valuenow", String(percent));
    if (text) loadingText.textContent = text;
  }

  // WebGL 2 first: without it nothing can be drawn, and the player should know why.
  const probe = document.createElement("canvas").getContext("webgl2");
  if (!probe) {
    problem("This browser has no WebGL 2, which Glumo draws with. Try a current Chrome, Firefox " +
      "or Safari, and check that hardware acceleration is not turned off.");
    return;
  }
  if (typeof WebAssembly !== "object") {
    problem("This browser cannot run WebAssembly, which Glumo is made of. Try a current browser.");
    return;
  }

  // Browsers keep sound off until the player touches the page: every audio context the game
  // makes is resumed at the first touch, click or key.
  const contexts = [];
  for (const name of ["AudioContext", "webkitAudioContext"]) {
    const Original = window[name];
    if (!Original) continue;
    window[name] = function (...args) {
      const context = new Original(...args);
      contexts.push(context);
      return context;
    };
    window[name].prototype = Original.prototype;
  }
  function resumeSound() {
    for (const context of contexts) {
      if (context.state === "suspended") context.resume().catch(() => {});
    }
  }
  for (const type of ["pointerdown", "touchend", "keydown"]) {
    window.addEventListener(type, resumeSound, { capture: true, passive: true });
  }

  // The save: written back when a file under /save changed since the last write, and at once
  // when the page is hidden or closed. One write at a time; a change during it waits for the next.
  let syncing = false;
  let lastWritten = 0;
  let ready = false;
  function newestChange() {
    let newest = 0;
    try {
      for (const name of FS.readdir(SAVE)) {
        if (name === "." || name === "..") continue;
        const stat = FS.stat(SAVE + "/" + name);
        newest = Math.max(newest, stat.mtime.getTime());
      }
    } catch (e) {
      return 0;
    }
    return newest;
  }
  function writeBack(always) {
    if (!ready || syncing) return;
    const changed = newestChange();
    if (!always && changed <= lastWritten) return;
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) {
        console.warn("glumo: the save could not be written to the browser's storage:", error);
      } else {
        lastWritten = Math.max(lastWritten, changed);
        Module.savesWritten = (Module.savesWritten || 0) + 1;
      }
    });
  }
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") writeBack(true);
  });
  window.addEventListener("pagehide", () => writeBack(true));

  // The game's log goes to the console: its errors as errors, the rest as information.
  function log(text) {
    if (/\[(error|critical)\]/.test(text)) console.error(text);
    else console.info(text);
  }

  // For benchmarks and demonstrations the address may ask for the bot (?bot) and a seed
  // (?seed=N, digits only); nothing else of the address reaches the game.
  const query = new URLSearchParams(location.search);
  const args = ["--data-dir", SAVE];
  if (query.has("bot")) args.push("--autoplay");
  if (/^[0-9]{1,19}$/.test(query.get("seed") || "")) args.push("--seed", query.get("seed"));

  let dataShare = 0;
  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: args,
    print: log,
    printErr: log,
    preRun: [function () {
      // The save is read from IndexedDB before main opens it.
      FS.mkdir(SAVE);
      FS.mount(IDBFS, {}, SAVE);
      addRunDependency("glumo-save");
      FS.syncfs(true, (error) => {
        if (error) console.warn("glumo: the saved progress could not be read from the browser's storage:", error);
        lastWritten = newestChange();
        ready = true;
        removeRunDependency("glumo-save");
      });
    }],
    // Emscripten reports the data's download as "Downloading data... (done/total)".
    setStatus: function (text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
      if (m) {
        dataShare = Number(m[1]) / Math.max(1, Number(m[2]));
        progress(0.3 + 0.6 * dataShare, "Loading…");
      } else if (text) {
        progress(0.3 + 0.6 * dataShare, "Starting…");
      }
    },
    onGlumoStarted: function () {
      progress(1);
      loading.hidden = true;
      Module.canvas.focus();
      setInterval(() => writeBack(false), SYNC_EVERY_MS);
    },
    onAbort: function (what) {
      problem("Glumo stopped: " + what + ". Reloading the page starts it again; your progress is kept.");
    },
  };

  // The browser may clear a site's storage when space runs short, unless the site is allowed to
  // keep it: ask (an installed web app usually is).
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persisted().then((already) => already || navigator.storage.persist())
      .then((kept) => { Module.storagePersisted = kept; })
      .catch(() => {});
  }

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch((e) => console.warn("glumo: no offline copy:", e));
  }

  // The wasm (the bulk of the download) first, with progress, then the program that runs it.
  progress(0.02, "Loading…");
  fetch("glumo.wasm").then((response) => {
    if (!response.ok) throw new Error("glumo.wasm: " + response.status);
    const total = Number(response.headers.get("Content-Length")) || 0;
    if (!response.body || !total) return response.arrayBuffer();
    const reader = response.body.getReader();
    const parts = [];
    let got = 0;
    function pump() {
      return reader.read().then(({ done, value }) => {
        if (done) {
          const all = new Uint8Array(got);
          let at = 0;
          for (const part of parts) { all.set(part, at); at += part.length; }
          return all.buffer;
        }
        parts.push(value);
        got += value.length;
        progress(0.3 * Math.min(1, got / total));
        return pump();
      });
    }
    return pump();
  }).then((binary) => {
    Module.wasmBinary = binary;
    progress(0.3);
    const script = document.createElement("script");
    script.src = "glumo.js";
    script.onerror = () => problem("The game's program could not be loaded. Check the connection and reload.");
    document.body.appendChild(script);
  }).catch((e) => {
    problem("The game could not be loaded (" + e.message + "). Check the connection and reload.");
  });
})();
