// The page's side of the browser PC (see web_machine.h): the calls the WebAssembly program
// makes, linked into flipdom.js by Emscripten. Drawing, keys and sound go to the page's host
// object, Module.webPc (web/page.js); the game directory's store is kept here.

mergeInto(LibraryManager.library, {
  // Sleeps until a key or a click arrives or `ms` milliseconds have passed (Asyncify).
  web_pc_wait__deps: ['$Asyncify'],
  web_pc_wait: function (ms) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['webPc'].wait(ms, wakeUp);
    });
  },

  // Gives the browser one turn of its event loop: input, drawing, timers (Asyncify).
  web_pc_yield__deps: ['$Asyncify'],
  web_pc_yield: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['webPc'].yieldTurn(wakeUp);
    });
  },

  // The shown page as RGBA bytes, and the text grid as lines of UTF-8.
  web_pc_present: function (rgba, width, height, text) {
    Module['webPc'].present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height,
                            UTF8ToString(text));
  },

  // The next queued key press or click, -1 when none is queued. A key press: its name
  // (KeyboardEvent.key) written into `name`, and the modifiers returned as bits (1 Shift,
  // 2 Ctrl, 4 Alt, 8 Meta). A click: the pixel of the emulated screen written into the two
  // ints at `point`, and -2 returned.
  web_pc_next_input: function (name, size, point) {
    var input = Module['webPc'].nextInput();
    if (!input) return -1;
    if (input.click) {
      HEAP32[point >> 2] = input.click.x;
      HEAP32[(point >> 2) + 1] = input.click.y;
      return -2;
    }
    stringToUTF8(input.name, name, size);
    return input.modifiers;
  },

  web_pc_beep: function () {
    Module['webPc'].beep();
  },

  // The browser's local time of day in seconds, with the fraction.
  web_pc_seconds_since_midnight: function () {
    var now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
           now.getMilliseconds() / 1000;
  },

  // The game directory lives in IndexedDB: mounted and read in at the start (Asyncify), and
  // written back whenever the program waits for a key after changing it. (A file the platform
  // writes durably is in the store already: under Asyncify, Emscripten's fsync writes the
  // mount back before it returns. The check at the key waits keeps the rest, such as the
  // shipped files of a first visit and an empty book created in place of a missing one.)
  $webPcStore__deps: ['$FS', '$IDBFS'],
  $webPcStore: {
    directory: null,
    persistent: false,
    stored: '',
    syncing: false,
    again: false,
    waiters: [],

    // The names, sizes and times of the directory's entries: what a sync would look at.
    signature: function () {
      var dir = webPcStore.directory;
      return FS.readdir(dir).filter(function (name) {
        return name !== '.' && name !== '..';
      }).map(function (name) {
        var stat = FS.stat(dir + '/' + name);
        return name + ':' + stat.size + ':' + stat.mtime.getTime();
      }).join('/');
    },

    keep: function () {
      if (!webPcStore.persistent) return;
      var now = webPcStore.signature();
      if (now === webPcStore.stored) return;
      webPcStore.stored = now;
      webPcStore.write();
    },

    write: function () {
      if (webPcStore.syncing) {
        webPcStore.again = true;
        return;
      }
      webPcStore.syncing = true;
      FS.syncfs(false, function (error) {
        webPcStore.syncing = false;
        if (error) Module['webPc'].storeFailed('cannot store the game directory: ' + error);
        if (webPcStore.again) {
          webPcStore.again = false;
          webPcStore.write();
          return;
        }
        var waiters = webPcStore.waiters;
        webPcStore.waiters = [];
        waiters.forEach(function (resolve) { resolve(); });
      });
    },

    // Resolves when everything the program wrote is in the store.
    settled: function () {
      webPcStore.keep();
      if (!webPcStore.syncing) return Promise.resolve();
      return new Promise(function (resolve) { webPcStore.waiters.push(resolve); });
    },
  },

  // Returns 1 when the directory is kept in the store, 0 when only in memory (the page says why).
  web_pc_open_store__deps: ['$Asyncify', '$webPcStore', '$FS', '$IDBFS'],
  web_pc_open_store: function (directory) {
    var dir = UTF8ToString(directory);
    return Asyncify.handleSleep(function (wakeUp) {
      webPcStore.directory = dir;
      FS.mkdir(dir);
      try {
        FS.mount(IDBFS, {}, dir);
      } catch (error) {
        Module['webPc'].storeFailed('no browser store for the game directory: ' + error);
        wakeUp(0);
        return;
      }
      FS.syncfs(true, function (error) {
        if (error) {
          FS.unmount(dir);
          Module['webPc'].storeFailed('cannot read the game directory from the browser\'s store: ' +
                                      error);
          wakeUp(0);
          return;
        }
        webPcStore.persistent = true;
        webPcStore.stored = webPcStore.signature();
        Module['webPcStore'] = webPcStore;
        wakeUp(1);
      });
    });
  },

  web_pc_keep_store__deps: ['$webPcStore'],
  web_pc_keep_store: function () {
    webPcStore.keep();
  },

  web_pc_ended: function (status, message) {
    Module['webPc'].ended(status, UTF8ToString(message));
  },
});
