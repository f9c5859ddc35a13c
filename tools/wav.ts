// Sample buffers out of the tools: 16-bit PCM WAV files, the peak level, and the float
// channels a page sends back as base64.
import { fmt } from './measure';

/** A 16-bit PCM WAV file of the channels. */
export function wav(channels: Float32Array[], sr: number): Buffer {
  const n = channels[0]!.length;
  const k = channels.length;
  const buf = Buffer.alloc(44 + n * k * 2);
  buf.write('RIFF', 0);
  buf.writeUInt32LE(36 + n * k * 2, 4);
  buf.write('WAVEfmt ', 8);
  buf.writeUInt32LE(16, 16);
  buf.writeUInt16LE(1, 20);
  buf.writeUInt16LE(k, 22);
  buf.writeUInt32LE(sr, 24);
  buf.writeUInt32LE(sr * k * 2, 28);
  buf.writeUInt16LE(k * 2, 32);
  buf.writeUInt16LE(16, 34);
  buf.write('data', 36);
  buf.writeUInt32LE(n * k * 2, 40);
  for (let i = 0; i < n; i++) {
    for (let c = 0; c < k; c++) {
      const v = Math.max(-1, Math.min(1, channels[c]![i]!));
      buf.writeInt16LE(Math.round(v * 32767), 44 + (i * k + c) * 2);
    }
  }
  return buf;
}

export function peak(channels: Float32Array[]): number {
  let p = 0;
  for (const d of channels) for (const v of d) p = Math.max(p, Math.abs(v));
  return p;
}

export const peakDb = (channels: Float32Array[]): string => {
  const p = peak(channels);
  return p > 0 ? fmt(20 * Math.log10(p), 1) + ' dB' : '−∞';
};

export function rmsDb(channels: Float32Array[]): string {
  let s = 0;
  let n = 0;
  for (const d of channels) {
    for (const v of d) s += v * v;
    n += d.length;
  }
  return s > 0 ? fmt(10 * Math.log10(s / n), 1) + ' dB' : '−∞';
}

/** Float samples sent from a page as base64. */
export function floats(b64: string): Float32Array {
  const bytes = Buffer.from(b64, 'base64');
  return new Float32Array(bytes.buffer, bytes.byteOffset, bytes.byteLength / 4);
}
