// The soak's fresh process: reads a saved-game text on stdin, loads it, plays up to T
// turns (--turns T) as the soak does and writes the game's text at the end to stdout.
import { readFileSync } from 'node:fs';
import { G, bind, serializeGame } from '../page/engine/index';
import { takeFaults } from '../page/ai/index';
import { int, readArgs } from './args';
import { ended, simTurn } from './sim-turn';

const { values: o } = readArgs({
  cmd: 'tsx tools/soak-child.ts',
  usage: '--turns T < spielstand.json',
  about: 'Lädt den Spielstand von der Standardeingabe, spielt T Runden und druckt den Spielstand danach.',
  options: { turns: int('T', 'so viele Runden; Vorgabe 10', { lo: 0, hi: 5000 }) },
});
if (!bind(JSON.parse(readFileSync(0, 'utf8')))) {
  console.error('Der Spielstand lässt sich nicht laden.');
  process.exit(1);
}
for (let k = 0; k < (o.turns ?? 10) && !ended(G); k++) simTurn();
const faults = takeFaults();
if (faults.length > 0) {
  console.error(faults[0]!.stack);
  process.exit(1);
}
process.stdout.write(serializeGame(G));
