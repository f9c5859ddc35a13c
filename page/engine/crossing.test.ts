import { beforeEach, expect, test } from 'vitest';
import { TRAIN, type FatherId } from '../rules/index';
import { makeRng } from '../world/index';
import { drawEmigrant } from './crossing';
import { stateForDraw, testWorld } from './fixture';
import { G } from './state';

beforeEach(() => {
  testWorld('.');
});

test.each<[number, number, FatherId[], string]>([
  [0, 0.2, [], 'criminal'],
  [0.23, 0.49, [], 'servant'],
  [0.51, 0.71, [], 'free'],
  [0, 0.2, ['tolvenhurst'], 'free'],
  [0.23, 0.49, ['tolvenhurst'], 'free'],
])('a first draw in [%f, %f) with fathers %j brings a %s', (lo, hi, fathers, prof) => {
  G.nations[0]!.fathers = fathers;
  G.rng.s = stateForDraw(lo, hi);
  expect(drawEmigrant(0)).toBe(prof);
});

test.each<[FatherId[]]>([[[]], [['tolvenhurst']]])('above 0.72 an expert is drawn evenly from the training list (%j)', (fathers) => {
  G.nations[0]!.fathers = fathers;
  const s = stateForDraw(0.73, 1);
  const r = makeRng({ s });
  r();
  const expected = Object.keys(TRAIN)[Math.floor(r() * 20)];
  G.rng.s = s;
  expect(drawEmigrant(0)).toBe(expected);
  expect(G.rng.s).toBe(r.state.s);
});
