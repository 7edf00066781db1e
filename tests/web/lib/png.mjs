// Pixels of PNG shots, and the ways the tests compare them.
import { PNG } from 'pngjs';

export function decode(bytes) {
  const p = PNG.sync.read(bytes);
  return { width: p.width, height: p.height, data: p.data };
}

// The image shrunk by a whole factor, each pixel the mean of its block.
export function shrink(img, factor) {
  if (factor === 1) return img;
  const width = Math.floor(img.width / factor);
  const height = Math.floor(img.height / factor);
  const data = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      for (let c = 0; c < 4; ++c) {
        let sum = 0;
        for (let dy = 0; dy < factor; ++dy)
          for (let dx = 0; dx < factor; ++dx) sum += img.data[((y * factor + dy) * img.width + x * factor + dx) * 4 + c];
        data[(y * width + x) * 4 + c] = Math.round(sum / (factor * factor));
      }
    }
  }
  return { width, height, data };
}

export function pixel(img, x, y) {
  const i = (y * img.width + x) * 4;
  return [img.data[i], img.data[i + 1], img.data[i + 2]];
}

// Over a rectangle [left, top, right, bottom) of both images: the mean
// difference of a channel (0..255) and the share of pixels that differ by
// more than `far` in some channel.
export function compare(a, b, [left, top, right, bottom] = [0, 0, a.width, a.height], far = 64) {
  let sum = 0;
  let farCount = 0;
  let n = 0;
  for (let y = top; y < bottom; ++y) {
    for (let x = left; x < right; ++x) {
      const p = pixel(a, x, y);
      const q = pixel(b, x, y);
      let worst = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(p[c] - q[c]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > far) ++farCount;
      ++n;
    }
  }
  return { mean: sum / (3 * n), farShare: farCount / n };
}

// The share of a rectangle's pixels near a colour.
export function share(img, [left, top, right, bottom], [r, g, b], near = 48) {
  let hit = 0;
  let n = 0;
  for (let y = top; y < bottom; ++y) {
    for (let x = left; x < right; ++x) {
      const p = pixel(img, x, y);
      if (Math.abs(p[0] - r) <= near && Math.abs(p[1] - g) <= near && Math.abs(p[2] - b) <= near) ++hit;
      ++n;
    }
  }
  return hit / n;
}
