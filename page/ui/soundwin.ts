// The sound settings: a row per channel (on or off, volume, what it plays), the piece
// of background music, and muting everything. The music director does the work.
import {
  AUTO_PIECE, CHANNELS, CHANNEL_NAMES, MUTE_NAME, PIECE_GROUPS, PIECE_HEADING, piece, setVol, sfx, sting, toggle, vol,
  type Channel,
} from '../sound/index';
import { esc } from './html';
import { close, modal } from './shell';
import { top } from './topbar';
import { gameOn } from './state';

/** What a channel plays when it is switched on or its slider let go, so the player hears it. */
function sample(c: Channel): void {
  if (c === 'effekte') sfx('a_soldier');
  else if (c === 'ereignis') sting('fertig');
}

/** A change to a channel first lifts the general muting. */
function unmute(): void {
  if (!vol.stumm) return;
  setVol('stumm', 0);
  if (gameOn()) top();
}

function channelRow(c: Channel): string {
  const on = !vol.aus[c];
  const { n, d } = CHANNEL_NAMES[c];
  return (
    `<div class="snd-row${on ? '' : ' off'}"><label class="snd-on"><input type="checkbox" data-ch="${c}"${on ? ' checked' : ''}> ${esc(n)}</label>` +
    `<input type="range" min="0" max="100" value="${Math.round(vol[c] * 100)}" data-vol="${c}" aria-label="Lautstärke ${esc(n)}">` +
    `<small class="dim">${esc(d)}</small></div>`
  );
}

function pieceList(): string {
  const opt = (id: string, n: string): string => `<option value="${esc(id)}"${vol.stueck === id ? ' selected' : ''}>${esc(n)}</option>`;
  const groups = PIECE_GROUPS.map((g) => `<optgroup label="${esc(g.n)}">${g.pieces.map((p) => opt(p.id, p.n)).join('')}</optgroup>`);
  return `<select data-piece aria-label="${esc(PIECE_HEADING)}">${opt(AUTO_PIECE.id, AUTO_PIECE.n)}${groups.join('')}</select>`;
}

/** The sound window, redrawn in place after every change. */
export function soundWindow(): void {
  const win = modal(
    '<h2>Ton</h2>' +
      `<div class="snd-rows">${CHANNELS.map(channelRow).join('')}</div>` +
      `<label class="snd-piece">${esc(PIECE_HEADING)} ${pieceList()}</label>` +
      `<label class="snd-mute"><input type="checkbox" data-mute${vol.stumm ? ' checked' : ''}> ${esc(MUTE_NAME)}</label>` +
      '<div class="opts row"><button class="pri" data-done>Fertig</button></div>',
    { id: 'ton', cls: 'small' },
  );
  win.querySelectorAll<HTMLInputElement>('[data-ch]').forEach((box) => {
    box.addEventListener('change', () => {
      const c = box.dataset.ch as Channel;
      if (box.checked) unmute();
      toggle(c, box.checked);
      if (box.checked) sample(c);
      soundWindow();
    });
  });
  win.querySelectorAll<HTMLInputElement>('[data-vol]').forEach((slider) => {
    const c = slider.dataset.vol as Channel;
    slider.addEventListener('input', () => {
      unmute();
      if (vol.aus[c]) toggle(c, true);
      setVol(c, Number(slider.value) / 100);
      // The row and the mute box follow without redrawing the slider under the pointer.
      slider.closest('.snd-row')?.classList.remove('off');
      const box = win.querySelector<HTMLInputElement>(`[data-ch="${c}"]`);
      if (box) box.checked = true;
      const mute = win.querySelector<HTMLInputElement>('[data-mute]');
      if (mute) mute.checked = false;
    });
    slider.addEventListener('change', () => sample(c));
  });
  win.querySelector<HTMLSelectElement>('[data-piece]')?.addEventListener('change', (e) => {
    piece((e.target as HTMLSelectElement).value);
  });
  win.querySelector<HTMLInputElement>('[data-mute]')?.addEventListener('change', (e) => {
    setVol('stumm', (e.target as HTMLInputElement).checked ? 1 : 0);
    if (gameOn()) top();
  });
  win.querySelector('[data-done]')?.addEventListener('click', () => close());
}
