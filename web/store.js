// The game directory in the browser's IndexedDB, kept file by file and shared by every tab of
// the page. The program plays on a directory in memory (Emscripten's MEMFS); this store loads it
// at the start and, whenever the program waits for a key, saves the files it changed, one by
// one. Every save is written without reading anything, so that it still goes through as the
// page closes, and it goes in under a key of its own, "<file>:<time>-<tab>-<count>", the time
// being when the program wrote the file. games.ggf only ever grows: each save is a piece holding
// this tab's new records, and the file is all its pieces in order, so that no save of any tab
// can take a record away. The other files (fdm.par, open.pos) are kept whole: each save is a
// version, the latest written is the file, whatever order the saves come in, and a save removes
// the versions older than its own. Saves take turns under a Web Lock; a tab that saved tells the
// others (a BroadcastChannel), which read the changed files into their memory unless they wrote
// the same file later themselves.
'use strict';

(function () {
  const Records = 'games.ggf';
  const newline = 10;
  const tabId = Math.random().toString(36).slice(2, 10);
  let pieces = 0;

  const nothing = new Uint8Array(0);

  // The key of a save of the file written at `time` (milliseconds): keys sort in the order of
  // time, then of the tab, then of the tab's own count. Whatever an earlier page kept under the
  // file's plain name sorts before them all.
  function saveKey(name, time) {
    pieces += 1;
    return `${name}:${String(time).padStart(15, '0')}-${tabId}-${String(pieces).padStart(6, '0')}`;
  }

  // The file a key of the store holds, and the time the save was written (0: a plain name).
  function keyFile(key) {
    const colon = key.indexOf(':');
    return colon < 0 ? key : key.slice(0, colon);
  }
  function keyTime(key) {
    const colon = key.indexOf(':');
    return colon < 0 ? 0 : Number(key.slice(colon + 1, colon + 16));
  }

  function sameBytes(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  function startsWith(bytes, prefix) {
    return bytes.length >= prefix.length && sameBytes(bytes.subarray(0, prefix.length), prefix);
  }

  function joined(...parts) {
    const all = new Uint8Array(parts.reduce((size, part) => size + part.length, 0));
    let at = 0;
    for (const part of parts) {
      all.set(part, at);
      at += part.length;
    }
    return all;
  }

  // The records this tab added to games.ggf since it last met the store: what follows the stored
  // text it started from (or, should the file have been rewritten, its lines the store lacks).
  function addedRecords(local, base) {
    if (startsWith(local, base)) return local.subarray(base.length);
    const decoder = new TextDecoder();
    const known = new Set(decoder.decode(base).split('\n'));
    const lines = decoder.decode(local).split('\n').filter((line) => line && !known.has(line));
    return new TextEncoder().encode(lines.map((line) => line + '\n').join(''));
  }

  // Records appended to a stored games.ggf, on a line of their own.
  function appendRecords(stored, added) {
    if (!added.length) return stored;
    const gap = stored.length && stored[stored.length - 1] !== newline ? [newline] : [];
    return joined(stored, new Uint8Array(gap), added);
  }

  function request(operation) {
    return new Promise((resolve, reject) => {
      operation.onsuccess = () => resolve(operation.result);
      operation.onerror = () => reject(operation.error);
    });
  }

  function finished(transaction) {
    return new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve();
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error || new Error('the save was cut short'));
    });
  }

  function openDatabase(name) {
    return new Promise((resolve, reject) => {
      const opening = indexedDB.open(name, 1);
      opening.onupgradeneeded = () => opening.result.createObjectStore('files');
      opening.onsuccess = () => resolve(opening.result);
      opening.onerror = () => reject(opening.error);
      opening.onblocked = () => reject(new Error('another tab holds an older store open'));
    });
  }

  // The files the earlier page kept in Emscripten's store of the whole directory (a database
  // named after the mount point), for a first visit of this store. None when there is none:
  // the database is not created by looking.
  async function earlierFiles(directory) {
    const db = await new Promise((resolve) => {
      const opening = indexedDB.open(directory);
      opening.onupgradeneeded = () => opening.transaction.abort();
      opening.onsuccess = () => resolve(opening.result);
      opening.onerror = () => resolve(null);
    });
    if (!db) return new Map();
    const files = new Map();
    try {
      const store = db.transaction('FILE_DATA').objectStore('FILE_DATA');
      const [keys, values] = await Promise.all([request(store.getAllKeys()),
                                                request(store.getAll())]);
      keys.forEach((key, i) => {
        const name = String(key).slice(directory.length + 1);
        const contents = values[i] && values[i].contents;
        if (String(key).startsWith(directory + '/') && !name.includes('/') &&
            contents instanceof Uint8Array) files.set(name, contents);
      });
    } catch {
      // Not the store of the earlier page: nothing to take over.
    } finally {
      db.close();
    }
    return files;
  }

  class GameStore {
    // `name`: the database's, one per copy of the game on a site.
    constructor(FS, directory, name) {
      this.FS = FS;
      this.directory = directory;
      this.name = name;
      this.db = null;
      // Each file's bytes as the store held them when this tab last read or wrote it.
      this.base = new Map();
      this.signature = '';
      this.saving = Promise.resolve();
      this.failed = null;
      this.onFailure = () => {};
    }

    // Loads the directory. Resolves to { kept, firstVisit, reason }: kept false when the
    // browser gives the page no store (the game then plays from memory alone).
    async open() {
      try {
        if (!window.indexedDB) throw new Error('this browser has no IndexedDB');
        this.db = await openDatabase(this.name);
        await this.moveInAside();
        let files = await this.readAll();
        if (files.size === 0) {
          files = await earlierFiles(this.directory);
          if (files.size) await this.writeAll(files);
        }
        const firstVisit = files.size === 0;
        for (const [name, bytes] of files) this.writeLocal(name, bytes);
        this.signature = this.localSignature();
        this.listen();
        return { kept: true, firstVisit };
      } catch (error) {
        if (this.db) this.db.close();
        this.db = null;
        return { kept: false, firstVisit: true, reason: String(error.message || error) };
      }
    }

    // The stored files (only `names`, when given), each as { bytes, time }: games.ggf put
    // together from its pieces, any other file its latest version and the time it was written.
    async readStore(names = null) {
      const store = this.db.transaction('files').objectStore('files');
      const [keys, values] = await Promise.all([request(store.getAllKeys()),
                                                request(store.getAll())]);
      const files = new Map();
      // The keys come sorted, so each file's saves come in the order they were written.
      keys.forEach((key, i) => {
        const name = keyFile(String(key));
        if (names && !names.includes(name)) return;
        const time = keyTime(String(key));
        const bytes = name === Records
          ? appendRecords((files.get(name) || { bytes: nothing }).bytes, values[i])
          : values[i];
        files.set(name, { bytes, time });
      });
      return files;
    }

    async readAll(names = null) {
      const files = new Map();
      for (const [name, { bytes }] of await this.readStore(names)) files.set(name, bytes);
      return files;
    }

    async writeAll(files) {
      const transaction = this.db.transaction('files', 'readwrite');
      for (const [name, bytes] of files) transaction.objectStore('files').put(bytes, name);
      await finished(transaction);
    }

    // ---- The directory in memory -----------------------------------------------------------

    path(name) {
      return this.directory + '/' + name;
    }

    // The plain files the game keeps: its own names, not the hidden files of a save under way.
    localNames() {
      return this.FS.readdir(this.directory).filter((name) =>
        !name.startsWith('.') && this.FS.isFile(this.FS.stat(this.path(name)).mode));
    }

    readLocal(name) {
      try {
        return this.FS.readFile(this.path(name));
      } catch {
        return null;
      }
    }

    writeLocal(name, bytes) {
      this.FS.writeFile(this.path(name), bytes);
      this.base.set(name, bytes);
    }

    // When the program last wrote the file, in milliseconds.
    writtenAt(name) {
      return this.FS.stat(this.path(name)).mtime.getTime();
    }

    // Changes whenever the program writes a file: a file replaced within the same millisecond
    // by one of the same size is a new node.
    localSignature() {
      return this.localNames().map((name) => {
        const stat = this.FS.stat(this.path(name));
        return [name, stat.size, stat.mtime.getTime(), stat.ino].join(':');
      }).join('/');
    }

    // ---- Saves ----------------------------------------------------------------------------

    // Called when the program waits for a key: saves what it changed since the last save.
    keep() {
      if (!this.db) return;
      const now = this.localSignature();
      if (now === this.signature) return;
      this.signature = now;
      const changed = this.localNames().filter((name) =>
        !sameBytes(this.readLocal(name), this.base.get(name)));
      if (changed.length) this.queue(() => this.save(changed));
    }

    // Resolves when every save asked for so far is done.
    settled() {
      this.keep();
      return this.saving;
    }

    queue(work) {
      const failed = (error) => {
        this.failed = String(error.message || error);
        this.onFailure(this.failed);
      };
      // As the page goes there is no later turn to wait for: the save starts at once.
      if (this.closing) {
        work().catch(failed);
        return;
      }
      const locked = () => navigator.locks
        ? navigator.locks.request(this.name, work)
        : work();
      this.saving = this.saving.then(locked).catch(failed);
    }

    // The page is going: saves from now on start at once, outside the lock.
    close() {
      this.closing = true;
    }

    // ---- Saves as the page goes -------------------------------------------------------------

    // A browser may cut short a store's transaction when the page goes, so what is saved then
    // is also put aside where a write is done when it returns: the page's local storage, under
    // the key it has in the store. The next page of the site to open the store moves it in; a
    // piece moved twice is the same piece.
    putAside(bytes, key) {
      try {
        let text = '';
        for (let at = 0; at < bytes.length; at += 0x8000) {
          text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
        }
        localStorage.setItem(this.asideKey(key), text);
      } catch {
        // No local storage, or full: the store's own transaction is all there is.
      }
    }

    asideKey(key) {
      return this.name + ' aside ' + key;
    }

    async moveInAside() {
      let keys;
      try {
        keys = Object.keys(localStorage).filter((key) => key.startsWith(this.asideKey('')));
      } catch {
        return;
      }
      if (!keys.length) return;
      const transaction = this.db.transaction('files', 'readwrite');
      for (const key of keys) {
        const text = localStorage.getItem(key);
        if (text === null) continue;
        const bytes = Uint8Array.from(text, (c) => c.charCodeAt(0));
        transaction.objectStore('files').put(bytes, key.slice(this.asideKey('').length));
      }
      await finished(transaction);
      for (const key of keys) localStorage.removeItem(key);
    }

    // Every request is made before the first wait, so that a save begun as the page closes
    // is whole in the store or not there at all. A file that took another tab's later text
    // since it was found changed has nothing left to save.
    async save(names) {
      const transaction = this.db.transaction('files', 'readwrite');
      const files = transaction.objectStore('files');
      const kept = new Map();
      const put = (bytes, key) => {
        files.put(bytes, key);
        if (this.closing) this.putAside(bytes, key);
      };
      for (const name of names) {
        const local = this.readLocal(name);
        const base = this.base.get(name) || nothing;
        if (!local || sameBytes(local, base)) continue;
        if (name === Records) {
          const added = addedRecords(local, base);
          if (added.length) put(added, saveKey(name, Date.now()));
          kept.set(name, appendRecords(base, added));
          continue;
        }
        // The versions before this one go (a later one, from a tab that saved first, stays).
        const key = saveKey(name, this.writtenAt(name));
        files.delete(name);
        files.delete(IDBKeyRange.bound(name + ':', key, false, true));
        put(local, key);
        kept.set(name, local);
      }
      await finished(transaction);
      for (const [name, bytes] of kept) this.base.set(name, bytes);
      this.tell([...kept.keys()]);
    }

    // ---- The other tabs -------------------------------------------------------------------

    listen() {
      if (!window.BroadcastChannel) return;
      this.channel = new BroadcastChannel(this.name);
      this.channel.onmessage = (message) => {
        const names = (message.data && message.data.saved) || [];
        if (names.length) this.queue(() => this.reread(names));
      };
    }

    tell(names) {
      if (this.channel && names.length) this.channel.postMessage({ saved: names });
    }

    // Another tab saved these files: games.ggf takes the other tab's records before any of
    // this tab's not yet saved; any other file takes the stored text unless this tab wrote it
    // later, its own change then being the one to keep. What the program wrote meanwhile stays
    // for the next keep() to find: the signature is left as it was.
    async reread(names) {
      for (const [name, stored] of await this.readStore(names)) {
        const local = this.readLocal(name);
        const base = this.base.get(name) || nothing;
        if (name === Records && local) {
          this.writeLocal(name, appendRecords(stored.bytes, addedRecords(local, base)));
          this.base.set(name, stored.bytes);
        } else if (!local || sameBytes(local, base) || stored.time > this.writtenAt(name)) {
          this.writeLocal(name, stored.bytes);
        }
      }
    }

    // ---- The page's own files in and out --------------------------------------------------

    // The file as the store holds it now, or what the tab has in memory without a store.
    async file(name) {
      await this.settled();
      if (!this.db) return this.readLocal(name);
      return (await this.readAll([name])).get(name) || null;
    }

    // Adds the records of a games.ggf from elsewhere that the store lacks (a line each).
    async importRecords(bytes) {
      const text = new TextDecoder().decode(bytes);
      const records = text.split(/\r?\n/).filter((line) => /^\s*\(;/.test(line));
      let added = 0;
      const merge = async () => {
        const local = this.readLocal(Records) || nothing;
        const known = new Set(new TextDecoder().decode(local).split('\n'));
        const fresh = records.filter((line) => !known.has(line));
        added = fresh.length;
        if (!added) return;
        const bytesAdded = new TextEncoder().encode(fresh.map((line) => line + '\n').join(''));
        this.FS.writeFile(this.path(Records), appendRecords(local, bytesAdded));
      };
      await this.settled();
      await merge();
      await this.settled();
      return { found: records.length, added };
    }
  }

  window.FlipdomStore = GameStore;
})();
