// The page around the game: the canvas the emulated PC draws into, its keys, clicks and taps,
// its beep, the page's buttons (sound, on-screen keys, files, full screen) and the status line;
// the game directory's store (store.js); and window.flipdom, through which scripts (the browser
// tests) read the emulated screen. The PC's side of these calls is
// platform/web/web_pc_library.js.
'use strict';

(function () {
  const box = document.getElementById('screen-box');
  const canvas = document.getElementById('screen');
  const status = document.getElementById('status');
  const liveText = document.getElementById('screen-text');
  const keyBar = document.getElementById('key-bar');
  const button = (id) => document.getElementById(id);
  const shown = canvas.getContext('2d', { alpha: false });
  const built = JSON.parse(document.querySelector('meta[name="flipdom-files"]').content);
  // One game directory, and one set of page settings, for each copy of the game on a site.
  const folder = location.pathname.replace(/[^/]*$/, '');
  const storeName = 'flipdom ' + folder;

  // The emulated picture at its own size (640x350 or 640x200), and the same picture enlarged
  // by whole multiples, from which the 4:3 view on the page is scaled.
  const picture = document.createElement('canvas');
  const pictureContext = picture.getContext('2d', { alpha: false });
  const enlarged = document.createElement('canvas');

  let screen = { width: 0, height: 0, rgba: new Uint8ClampedArray(0) };
  let screenText = '';
  let paintQueued = false;
  let firstKeyWaitMs = null;
  let store = null;
  let running = true;

  // The page's own settings (sound, the key bar), kept in the browser beside the game's.
  function setting(name) {
    try {
      return localStorage.getItem(storeName + ' ' + name);
    } catch {
      return null;
    }
  }
  function keepSetting(name, value) {
    try {
      localStorage.setItem(storeName + ' ' + name, value);
    } catch {
      // A page without storage keeps its settings until it closes.
    }
  }

  // ---- The view ---------------------------------------------------------------------------

  // The largest 4:3 rectangle of whole device pixels that fits the box; upright, the box is as
  // high as the picture at the screen's whole width.
  function fitView() {
    const ratio = window.devicePixelRatio || 1;
    if (window.matchMedia('(orientation: portrait)').matches) {
      box.style.height = Math.floor((box.clientWidth * 3) / 4) + 'px';
    } else {
      box.style.height = '';
    }
    const width = Math.floor(box.clientWidth * ratio);
    const height = Math.floor(box.clientHeight * ratio);
    const viewWidth = Math.max(4, Math.floor(Math.min(width, (height * 4) / 3) / 4) * 4);
    if (canvas.width !== viewWidth) {
      canvas.width = viewWidth;
      canvas.height = (viewWidth * 3) / 4;
    }
    canvas.style.width = canvas.width / ratio + 'px';
    canvas.style.height = canvas.height / ratio + 'px';
    canvas.classList.add('fitted');
    queuePaint();
  }

  // Even pixels at any size: every emulated pixel first becomes a block of whole device pixels
  // (nearest neighbour, enough to cover the target), then that picture is scaled down to the
  // target linearly, which blends only the edges between blocks. A target that is a whole
  // multiple of the picture in a direction is exact in it.
  function drawEven(target, width, height) {
    const across = Math.max(1, Math.ceil(width / screen.width));
    const down = Math.max(1, Math.ceil(height / screen.height));
    if (enlarged.width !== screen.width * across || enlarged.height !== screen.height * down) {
      enlarged.width = screen.width * across;
      enlarged.height = screen.height * down;
    }
    const enlargedContext = enlarged.getContext('2d', { alpha: false });
    enlargedContext.imageSmoothingEnabled = false;
    enlargedContext.drawImage(picture, 0, 0, enlarged.width, enlarged.height);
    target.imageSmoothingEnabled = true;
    target.imageSmoothingQuality = 'low';
    target.drawImage(enlarged, 0, 0, width, height);
  }

  function paint() {
    paintQueued = false;
    if (screen.width) drawEven(shown, canvas.width, canvas.height);
  }

  function queuePaint() {
    if (paintQueued) return;
    paintQueued = true;
    requestAnimationFrame(paint);
  }

  // ---- Keys, clicks and taps --------------------------------------------------------------

  // Keys and clicks, queued in their order until the program polls: a key as the browser
  // names it, a click as the emulated pixel under it (the program turns it into the keys of
  // the moment). The game has the keys while no control of the page has the focus; Tab only
  // while the canvas has it, so that Tab reaches the page's buttons. The browser keeps its
  // own shortcuts (with Ctrl, Alt or Meta, and the function keys); every other key is the
  // game's alone, so that arrows do not scroll and Backspace does not go back.
  const inputs = [];
  function modifierBits(event) {
    return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
           (event.metaKey ? 8 : 0);
  }
  function toGame(name, modifiers) {
    if (!running) return;
    inputs.push({ name, modifiers });
    wakeSoon();
  }

  // The page's own keys, before the game's: whether the key was one.
  function pageKey(event) {
    if (event.altKey && event.key === 'Enter') {
      toggleFullScreen();
    } else if (event.ctrlKey && !event.altKey && (event.key === 'm' || event.key === 'M')) {
      setMuted(!muted);
    } else if (event.key === 'F12' && !event.ctrlKey && !event.altKey && !event.shiftKey) {
      saveScreenshots();
    } else if (event.key === 'Escape' && document.fullscreenElement) {
      // In full screen Escape leaves full screen, and only that.
      document.exitFullscreen().catch(() => {});
    } else {
      return false;
    }
    event.preventDefault();
    return true;
  }

  window.addEventListener('keydown', (event) => {
    startSound();
    if (event.isComposing || pageKey(event)) return;
    const onControl = document.activeElement && document.activeElement !== canvas &&
                      document.activeElement !== document.body;
    if (onControl || (event.key === 'Tab' && document.activeElement !== canvas)) return;
    if (!event.ctrlKey && !event.altKey && !event.metaKey && !/^F\d+$/.test(event.key)) {
      event.preventDefault();
    }
    toGame(event.key, modifierBits(event));
  });
  // A press of a mouse button or a finger on the picture: a left click (or a tap) is the
  // game's, and the picture takes the keys.
  canvas.addEventListener('pointerdown', (event) => {
    startSound();
    canvas.focus({ preventScroll: true });
    const click = event.button === 0 && running && pixelAt(event);
    if (!click) return;
    event.preventDefault();
    inputs.push({ click });
    wakeSoon();
  });
  // Browsers let a page sound only after a key or a click; a finger counts once it lifts.
  for (const kind of ['pointerdown', 'pointerup', 'touchend', 'click']) {
    window.addEventListener(kind, startSound, { capture: true, passive: true });
  }

  // The emulated pixel under a pointer event, or null off the picture. The canvas is the 4:3
  // view itself (the page's letterbox is the black box around it), so its box on the page
  // spans the whole picture, stretched from 640x350 or 640x200.
  function pixelAt(event) {
    if (!screen.width) return null;
    const view = canvas.getBoundingClientRect();
    const x = Math.floor(((event.clientX - view.left) * screen.width) / view.width);
    const y = Math.floor(((event.clientY - view.top) * screen.height) / view.height);
    if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) return null;
    return { x, y };
  }

  // Turns of the browser's event loop without the delay that timers add when they follow
  // one another.
  const turns = new MessageChannel();
  const turnWaiters = [];
  turns.port1.onmessage = () => {
    const next = turnWaiters.shift();
    if (next) next();
  };
  function nextTurn(callback) {
    turnWaiters.push(callback);
    turns.port2.postMessage(0);
  }

  // The program's key wait: woken by a key or a click (on a turn of its own, so that the
  // event's handler ends first), or by its timer.
  let sleeper = null;
  function wakeSoon() {
    const waking = sleeper;
    if (waking) nextTurn(waking);
  }

  // ---- Sound ------------------------------------------------------------------------------

  // The beep: a square wave of about 800 Hz for a quarter second. A beep before the sound has
  // started is not lost: the browser plays it as the sound starts.
  const soundButton = button('sound');
  let muted = setting('muted') === 'yes';
  let audio = null;
  let soundEnd = 0;
  let beeps = 0;
  function setMuted(quiet) {
    muted = quiet;
    soundButton.setAttribute('aria-pressed', String(quiet));
    keepSetting('muted', quiet ? 'yes' : 'no');
  }
  setMuted(muted);
  soundButton.addEventListener('click', () => setMuted(!muted));
  function startSound() {
    if (!audio) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      audio = new Context();
    }
    if (audio.state === 'suspended') audio.resume().catch(() => {});
  }
  function beep() {
    beeps += 1;
    if (!audio || muted) return;
    const now = audio.currentTime;
    const start = Math.max(now, soundEnd);
    // A beep while two are still to sound is dropped rather than delayed further.
    if (start - now >= 0.5) return;
    const tone = audio.createOscillator();
    tone.type = 'square';
    tone.frequency.value = 800;
    const volume = audio.createGain();
    volume.gain.value = 0.1;
    tone.connect(volume).connect(audio.destination);
    tone.start(start);
    tone.stop(start + 0.25);
    soundEnd = start + 0.25;
  }

  // ---- Full screen ------------------------------------------------------------------------

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (document.body.requestFullscreen) {
      document.body.requestFullscreen({ navigationUI: 'hide' })
        .catch((error) => say('Full screen is not available: ' + error.message));
    }
  }
  button('full-screen').addEventListener('click', toggleFullScreen);

  // ---- The status line ----------------------------------------------------------------------

  function say(text, action) {
    delete status.dataset.loading;
    status.textContent = text;
    if (action) {
      const again = document.createElement('button');
      again.type = 'button';
      again.textContent = action.label;
      again.addEventListener('click', action.run);
      status.append(' ', again);
    }
  }

  // ---- Files out and in ---------------------------------------------------------------------

  function download(name, blob) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  async function downloadFile(name) {
    const bytes = store && (await store.file(name));
    if (!bytes) {
      say(name + ' is not there yet: ' + (name === 'games.ggf' ? 'no game has been recorded.'
                                                                 : 'the settings were never saved.'));
      return;
    }
    download(name, new Blob([bytes], { type: 'text/plain' }));
  }
  button('download-games').addEventListener('click', () => downloadFile('games.ggf'));
  button('download-settings').addEventListener('click', () => downloadFile('fdm.par'));
  button('import-games').addEventListener('change', async (event) => {
    const file = event.target.files[0];
    event.target.value = '';
    if (!file || !store) return;
    const result = await store.importRecords(new Uint8Array(await file.arrayBuffer()));
    say(`${file.name}: ${result.found} records, ${result.added} of them new, added to games.ggf.`);
  });

  // F12 or the button: the shown screen as two PNG files, as the window saves them: the
  // emulated screen's own pixels, and the 4:3 picture as the player sees it at 1280x960.
  function saveScreenshots() {
    if (!screen.width) return;
    const two = (n) => String(n).padStart(2, '0');
    const now = new Date();
    const name = `flipdom-${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}-` +
                 `${two(now.getHours())}${two(now.getMinutes())}${two(now.getSeconds())}`;
    const scaled = document.createElement('canvas');
    scaled.width = 1280;
    scaled.height = 960;
    drawEven(scaled.getContext('2d', { alpha: false }), 1280, 960);
    picture.toBlob((blob) => download(name + '.png', blob), 'image/png');
    scaled.toBlob((blob) => download(name + '-1280x960.png', blob), 'image/png');
    say('Screenshots saved: ' + name + '.png and ' + name + '-1280x960.png');
  }
  button('screenshot').addEventListener('click', saveScreenshots);

  // ---- Leaving ----------------------------------------------------------------------------

  // A game under way: the board's panel shows and no game has ended on it.
  function inGame() {
    return running && /Black: *\d/.test(screenText) && !/Play again\?/.test(screenText);
  }
  window.addEventListener('beforeunload', (event) => {
    if (!inGame()) return;
    event.preventDefault();
    event.returnValue = '';
  });
  // The page closing (or reloading) closes the machine: a game under way is recorded as left,
  // now, before the page goes. The program runs to its end within this handler: its sleep is
  // ended at once rather than on a later turn.
  let closing = false;
  window.addEventListener('pagehide', () => {
    if (!running) return;
    closing = true;
    if (store) store.close();
    inputs.push({ closed: true });
    const waiting = sleeper || turnWaiters.shift();
    if (waiting) waiting();
    if (store) store.keep();
  });
  // A page kept by the browser for going back comes back with its program ended: a fresh
  // start instead.
  window.addEventListener('pageshow', (event) => {
    if (event.persisted && closing) location.reload();
  });

  // ---- The text for screen readers ----------------------------------------------------------

  // What changed on the 80x25 screen (the disc counts after a move, a prompt, a result), said
  // once the screen has stood still for a moment: the lines that are new since the last time.
  let spokenLines = [];
  let speakTimer = 0;
  function speakLater() {
    clearTimeout(speakTimer);
    speakTimer = setTimeout(() => {
      const lines = screenText.split('\n').map((line) => line.replace(/\s+/g, ' ').trim());
      // The clocks' lines ("White 0: 12") change every second and are left out.
      const fresh = lines.filter((line, row) => /\w/.test(line) && line !== spokenLines[row] &&
                                                !/^(White|Black) +\d+: *\d+$/.test(line));
      spokenLines = lines;
      if (fresh.length) liveText.textContent = fresh.slice(0, 6).join('. ');
    }, 400);
  }

  // ---- The on-screen keys -------------------------------------------------------------------

  const showKeys = button('show-keys');
  function setKeyBar(on) {
    document.body.classList.add('keys-chosen');
    document.body.classList.toggle('key-bar', on);
    showKeys.setAttribute('aria-pressed', String(on));
    fitView();
  }
  showKeys.addEventListener('click', () => {
    const on = !document.body.classList.contains('key-bar');
    keepSetting('key bar', on ? 'yes' : 'no');
    setKeyBar(on);
  });
  const keyBarChoice = setting('key bar');
  setKeyBar(keyBarChoice ? keyBarChoice === 'yes' : window.matchMedia('(pointer: coarse)').matches);

  // The keys the game takes at this moment (the labels the program gives them), each a button;
  // a press hands back the button's place and label, which the program checks against what
  // the screen takes then.
  const shownLabels = { Up: '\u2191', Down: '\u2193', Left: '\u2190', Right: '\u2192' };
  let barLabels = '';
  function showBarKeys(labels) {
    const signature = labels.join('\n');
    if (signature === barLabels) return;
    barLabels = signature;
    keyBar.replaceChildren(...labels.map((label, index) => {
      const key = document.createElement('button');
      key.type = 'button';
      key.textContent = shownLabels[label] || label;
      if (shownLabels[label]) key.setAttribute('aria-label', label);
      // A tap on a key leaves the focus where it was.
      key.addEventListener('pointerdown', (event) => event.preventDefault());
      key.addEventListener('click', () => {
        if (!running) return;
        inputs.push({ choice: { index, label } });
        wakeSoon();
      });
      return key;
    }));
  }

  // A button pressed with the mouse or a finger gives the keys back to the game at once (one
  // reached with Tab keeps the focus, for the next Tab); a chosen item closes the Files menu.
  const filesMenu = button('files');
  document.querySelector('header').addEventListener('click', (event) => {
    const control = event.target.closest('button, summary, label');
    if (!control) return;
    if (control.closest('.menu')) filesMenu.open = false;
    if (event.detail > 0) control.blur();
  });

  // ---- The program ------------------------------------------------------------------------

  // What the program calls (see web_pc_library.js).
  const host = {
    present(rgba, width, height, text) {
      if (screen.width !== width || screen.height !== height) {
        screen = { width, height, rgba: new Uint8ClampedArray(width * height * 4) };
        picture.width = width;
        picture.height = height;
      }
      screen.rgba.set(rgba);
      if (text !== screenText) {
        screenText = text;
        speakLater();
      }
      pictureContext.putImageData(new ImageData(screen.rgba, width, height), 0, 0);
      queuePaint();
    },
    accepts(labels) {
      showBarKeys(labels);
    },
    closing() {
      return closing;
    },
    nextInput() {
      return inputs.shift() || null;
    },
    wait(ms, wakeUp) {
      if (firstKeyWaitMs === null) {
        firstKeyWaitMs = performance.now();
        if ('loading' in status.dataset) say('');
      }
      const timer = setTimeout(() => awake(), ms);
      const awake = () => {
        if (sleeper !== awake) return;
        sleeper = null;
        clearTimeout(timer);
        wakeUp();
      };
      sleeper = awake;
      if (inputs.length) wakeSoon();
    },
    yieldTurn(wakeUp) {
      nextTurn(wakeUp);
    },
    beep,
    async openStore(FS, directory) {
      store = new window.FlipdomStore(FS, directory, storeName);
      store.onFailure = (message) => {
        say('Your games could not be saved: ' + message + '. Reload the page to try again.');
        console.warn('flipdom: ' + message);
      };
      const opened = await store.open();
      if (!opened.kept) {
        say('Nothing will be kept after this page closes (' + opened.reason + '): this browser ' +
            'gives the page no storage, so the game plays from memory.');
        console.warn('flipdom: no store: ' + opened.reason);
        return false;
      }
      if (opened.firstVisit) {
        say('First visit at ' + location.host + folder + ': a new game directory. The browser ' +
            'keeps one for each address and port.');
      }
      if (navigator.storage && navigator.storage.persist) {
        navigator.storage.persist().catch(() => false);
      }
      return true;
    },
    keepStore() {
      if (store) store.keep();
    },
    ended(exitStatus, message) {
      running = false;
      const again = { label: 'Play again', run: () => location.reload() };
      if (exitStatus === 0) say('Flipdom has ended.', again);
      else say('Flipdom stopped: ' + message, again);
    },
  };

  // For scripts and tests: the emulated framebuffer itself (RGBA bytes, row by row), the
  // text grid, whether the program waits for a key with no key or click queued, a promise
  // that the game directory is in the browser's store, and a stored file's text.
  window.flipdom = {
    screen() {
      return { width: screen.width, height: screen.height, rgba: new Uint8Array(screen.rgba) };
    },
    text() {
      return screenText;
    },
    idle() {
      return sleeper !== null && inputs.length === 0;
    },
    stored() {
      return store ? store.settled() : Promise.resolve();
    },
    async file(name) {
      const bytes = store && (await store.file(name));
      return bytes ? new TextDecoder().decode(bytes) : null;
    },
    beeps() {
      return beeps;
    },
    firstKeyWaitMs() {
      return firstKeyWaitMs;
    },
  };

  new ResizeObserver(fitView).observe(box);
  window.addEventListener('resize', fitView);
  fitView();

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    // Every visit asks whether the build changed; a new one is fetched and cached now and
    // taken from the next visit on.
    navigator.serviceWorker.register('sw.js')
      .then((registration) => registration.update())
      .catch((error) => console.info('flipdom: no offline copy: ' + error.message));
  }

  const adapter = new URLSearchParams(location.search).get('adapter');
  const options = {
    webPc: host,
    arguments: adapter === 'cga' ? ['--adapter', 'cga'] : [],
    locateFile: (name) => built[name] || name,
    onAbort: (what) => {
      running = false;
      say('Flipdom stopped: ' + what, { label: 'Play again', run: () => location.reload() });
    },
  };
  createFlipdom(options).catch((error) => {
    const hint = location.protocol === 'file:' ? ' (the page needs a web server: ./play --web)' : '';
    say('Flipdom could not start: ' + error + hint);
  });
})();
