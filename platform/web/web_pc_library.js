// The page's side of the browser PC (see web_machine.h): the calls the WebAssembly program
// makes, linked into flipdom.js by Emscripten. Drawing, keys and sound go to the page's host
// object, Module.webPc (web/page.js); the game directory's store is the page's too.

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

  // The next queued input, -1 when none is queued. A key press: its name (KeyboardEvent.key)
  // written into `name`, and the modifiers returned as bits (1 Shift, 2 Ctrl, 4 Alt, 8 Meta).
  // A click: the pixel of the emulated screen written into the two ints at `point`, and -2
  // returned. A key bar button: its place into the first int at `point`, its label into
  // `name`, and -3 returned. The page closing: -4.
  web_pc_next_input: function (name, size, point) {
    var input = Module['webPc'].nextInput();
    if (!input) return -1;
    if (input.closed) return -4;
    if (input.click) {
      HEAP32[point >> 2] = input.click.x;
      HEAP32[(point >> 2) + 1] = input.click.y;
      return -2;
    }
    if (input.choice) {
      HEAP32[point >> 2] = input.choice.index;
      stringToUTF8(input.choice.label, name, size);
      return -3;
    }
    stringToUTF8(input.name, name, size);
    return input.modifiers;
  },

  // The labels of the keys the screen takes now, a line each, for the page's key bar; a
  // button's place among them is what the page hands back when it is pressed.
  web_pc_accepts: function (labels) {
    Module['webPc'].accepts(UTF8ToString(labels).split('\n').filter(function (label) {
      return label !== '';
    }));
  },

  // Whether the page is closing: the program then ends at its next check.
  web_pc_closed: function () {
    return Module['webPc'].closing() ? 1 : 0;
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

  // The game directory: in memory, loaded from the browser's store at the start (Asyncify) and
  // saved file by file whenever the program waits for a key (web/store.js, through the page).
  web_pc_open_store__deps: ['$Asyncify', '$FS'],
  web_pc_open_store: function (directory) {
    var dir = UTF8ToString(directory);
    return Asyncify.handleSleep(function (wakeUp) {
      FS.mkdir(dir);
      Module['webPc'].openStore(FS, dir).then(function (kept) { wakeUp(kept ? 1 : 0); });
    });
  },

  web_pc_keep_store: function () {
    Module['webPc'].keepStore();
  },

  // The local time zone's short name ("UTC", "CET", "GMT+2") for the records' dates, where the
  // C library would take the browser's long one ("Coordinated Universal Time").
  tzset_impl: function (timezone, daylight, tzname) {
    var year = new Date().getFullYear();
    var winter = new Date(year, 0, 1);
    var summer = new Date(year, 6, 1);
    var winterOffset = winter.getTimezoneOffset();
    var summerOffset = summer.getTimezoneOffset();
    HEAP32[timezone >> 2] = Math.max(winterOffset, summerOffset) * 60;
    HEAP32[daylight >> 2] = Number(winterOffset !== summerOffset);
    function shortName(date) {
      try {
        var parts = new Intl.DateTimeFormat('en-US', { timeZoneName: 'short' }).formatToParts(date);
        for (var i = 0; i < parts.length; ++i) {
          if (parts[i].type === 'timeZoneName') return parts[i].value.replace(/[^A-Za-z0-9+:-]/g, '');
        }
      } catch (error) {}
      return 'UTC';
    }
    var standard = allocateUTF8(shortName(summerOffset < winterOffset ? winter : summer));
    var saving = allocateUTF8(shortName(summerOffset < winterOffset ? summer : winter));
    HEAP32[tzname >> 2] = standard;
    HEAP32[(tzname >> 2) + 1] = saving;
  },

  web_pc_ended: function (status, message) {
    Module['webPc'].ended(status, UTF8ToString(message));
  },
});
