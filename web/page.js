// The page around the game: the canvas the emulated PC draws into, its keys and clicks, its
// beep, the full-screen button and the status line; and window.flipdom, through which scripts
// (the browser tests) read the emulated screen. The PC's side of these calls is
// platform/web/web_pc_library.js.
'use strict';

(function () {
  const box = document.getElementById('screen-box');
  const canvas = document.getElementById('screen');
  const status = document.getElementById('status');
  const fullScreenButton = document.getElementById('full-screen');
  const shown = canvas.getContext('2d', { alpha: false });

  // The emulated picture at its own size (640x350 or 640x200), and the same picture enlarged
  // by whole multiples, from which the 4:3 view on the page is scaled.
  const picture = document.createElement('canvas');
  const pictureContext = picture.getContext('2d', { alpha: false });
  const enlarged = document.createElement('canvas');
  const enlargedContext = enlarged.getContext('2d', { alpha: false });

  let screen = { width: 0, height: 0, rgba: new Uint8ClampedArray(0) };
  let screenText = '';
  let paintQueued = false;
  let firstKeyWaitMs = null;

  // The view: the largest 4:3 rectangle of whole device pixels that fits the box.
  function fitView() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.floor(box.clientWidth * ratio);
    const height = Math.floor(box.clientHeight * ratio);
    const viewWidth = Math.max(4, Math.floor(Math.min(width, (height * 4) / 3) / 4) * 4);
    if (canvas.width !== viewWidth) {
      canvas.width = viewWidth;
      canvas.height = (viewWidth * 3) / 4;
    }
    canvas.style.width = canvas.width / ratio + 'px';
    canvas.style.height = canvas.height / ratio + 'px';
    queuePaint();
  }

  // Even pixels at any size: every emulated pixel first becomes a block of whole device pixels
  // (nearest neighbour, enough to cover the view), then that picture is scaled down to the view
  // linearly, which blends only the edges between blocks. A view that is a whole multiple of
  // the picture in a direction is exact in it.
  function paint() {
    paintQueued = false;
    if (!screen.width) return;
    const across = Math.max(1, Math.ceil(canvas.width / screen.width));
    const down = Math.max(1, Math.ceil(canvas.height / screen.height));
    if (enlarged.width !== screen.width * across || enlarged.height !== screen.height * down) {
      enlarged.width = screen.width * across;
      enlarged.height = screen.height * down;
    }
    enlargedContext.imageSmoothingEnabled = false;
    enlargedContext.drawImage(picture, 0, 0, enlarged.width, enlarged.height);
    shown.imageSmoothingEnabled = true;
    shown.imageSmoothingQuality = 'low';
    shown.drawImage(enlarged, 0, 0, canvas.width, canvas.height);
  }

  function queuePaint() {
    if (paintQueued) return;
    paintQueued = true;
    requestAnimationFrame(paint);
  }

  // Keys and clicks, queued in their order until the program polls: a key as the browser
  // names it, a click as the emulated pixel under it (the program turns it into the keys of
  // the moment). The browser keeps its own shortcuts (with Ctrl, Alt or Meta, and the
  // function keys); every other key is the game's alone, so that arrows do not scroll and
  // Backspace does not go back.
  const inputs = [];
  function modifierBits(event) {
    return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
           (event.metaKey ? 8 : 0);
  }
  let running = true;
  window.addEventListener('keydown', (event) => {
    startSound();
    if (!running || event.isComposing) return;
    if (event.altKey && event.key === 'Enter') {
      event.preventDefault();
      toggleFullScreen();
      return;
    }
    if (!event.ctrlKey && !event.altKey && !event.metaKey && !/^F\d+$/.test(event.key)) {
      event.preventDefault();
    }
    inputs.push({ name: event.key, modifiers: modifierBits(event) });
    wakeSoon();
  });
  // Any press of a mouse button or a finger starts the sound; a left click (or a touch) on
  // the picture is also the game's.
  window.addEventListener('pointerdown', (event) => {
    startSound();
    const click = event.target === canvas && event.button === 0 && running && pixelAt(event);
    if (click) {
      event.preventDefault();
      inputs.push({ click });
    }
    wakeSoon();
  });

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

  // The beep: a square wave of about 800 Hz for a quarter second. Browsers let a page sound
  // only after the player's first key or click, which starts the sound.
  let audio = null;
  let soundEnd = 0;
  let beeps = 0;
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
    if (!audio || audio.state !== 'running') return;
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

  // In full screen the page asks to keep Escape, the game's key, where the browser allows it:
  // a press then goes to the game, and holding Escape leaves full screen.
  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (box.requestFullscreen) {
      box.requestFullscreen().then(() => {
        if (navigator.keyboard && navigator.keyboard.lock) {
          navigator.keyboard.lock(['Escape']).catch(() => {});
        }
      }, (error) => say('Full screen is not available: ' + error.message));
    }
  }
  fullScreenButton.addEventListener('click', () => {
    fullScreenButton.blur();
    toggleFullScreen();
  });

  function say(text, action) {
    delete status.dataset.loading;
    status.textContent = text;
    if (action) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = action.label;
      button.addEventListener('click', action.run);
      status.append(' ', button);
    }
  }

  // What the program calls (see web_pc_library.js).
  const host = {
    present(rgba, width, height, text) {
      if (screen.width !== width || screen.height !== height) {
        screen = { width, height, rgba: new Uint8ClampedArray(width * height * 4) };
        picture.width = width;
        picture.height = height;
      }
      screen.rgba.set(rgba);
      screenText = text;
      pictureContext.putImageData(new ImageData(screen.rgba, width, height), 0, 0);
      queuePaint();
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
    storeFailed(message) {
      say('Nothing will be kept after this page closes (' + message + ').');
      console.warn('flipdom: ' + message);
    },
    ended(exitStatus, message) {
      running = false;
      const again = { label: 'Play again', run: () => location.reload() };
      if (exitStatus === 0) say('Flipdom has ended.', again);
      else say('Flipdom stopped: ' + message, again);
    },
  };

  // For scripts and tests: the emulated framebuffer itself (RGBA bytes, row by row), the
  // text grid, whether the program waits for a key with no key or click queued, and a promise
  // that the game directory is in the browser's store.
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
      return options.webPcStore ? options.webPcStore.settled() : Promise.resolve();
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

  // The program's module object: the store puts itself here once it is open.
  const adapter = new URLSearchParams(location.search).get('adapter');
  const options = {
    webPc: host,
    arguments: adapter === 'cga' ? ['--adapter', 'cga'] : [],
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
