// Reads the PNG files the headless program writes (8-bit RGB or RGBA, not interlaced) as RGBA.

import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';

// Undoes one row's filter (None, Sub, Up, Average, Paeth) in place.
function unfilter(type, row, previous, bytesPerPixel) {
  for (let i = 0; i < row.length; ++i) {
    const left = i >= bytesPerPixel ? row[i - bytesPerPixel] : 0;
    const up = previous ? previous[i] : 0;
    const upLeft = previous && i >= bytesPerPixel ? previous[i - bytesPerPixel] : 0;
    let add;
    switch (type) {
      case 0: add = 0; break;
      case 1: add = left; break;
      case 2: add = up; break;
      case 3: add = (left + up) >> 1; break;
      case 4: {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
        break;
      }
      default: throw new Error(`unknown PNG row filter ${type}`);
    }
    row[i] = (row[i] + add) & 0xff;
  }
}

export function readPng(path) {
  const file = readFileSync(path);
  if (file.subarray(0, 8).toString('latin1') !== '\x89PNG\r\n\x1a\n') {
    throw new Error(`${path}: not a PNG file`);
  }
  let header = null;
  const data = [];
  for (let at = 8; at + 8 <= file.length;) {
    const length = file.readUInt32BE(at);
    const type = file.subarray(at + 4, at + 8).toString('latin1');
    const body = file.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') header = body;
    if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  if (!header) throw new Error(`${path}: no header`);
  const width = header.readUInt32BE(0), height = header.readUInt32BE(4);
  const [depth, colour, , , interlace] = header.subarray(8, 13);
  if (depth !== 8 || (colour !== 2 && colour !== 6) || interlace !== 0) {
    throw new Error(`${path}: only 8-bit RGB or RGBA pictures without interlace are read`);
  }
  const channels = colour === 6 ? 4 : 3;
  const pixels = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rgba = Buffer.alloc(width * height * 4);
  let previous = null;
  for (let y = 0; y < height; ++y) {
    const start = y * (stride + 1);
    const row = Buffer.from(pixels.subarray(start + 1, start + 1 + stride));
    unfilter(pixels[start], row, previous, channels);
    for (let x = 0; x < width; ++x) {
      const to = (y * width + x) * 4;
      row.copy(rgba, to, x * channels, x * channels + 3);
      rgba[to + 3] = channels === 4 ? row[x * channels + 3] : 255;
    }
    previous = row;
  }
  return { width, height, rgba };
}
