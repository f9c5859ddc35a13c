// Lint rules that keep the architecture true: each subsystem is entered only through
// its index.ts, layers import only downwards, and the rules, world, engine and computer
// players never touch the DOM, the clock or the unseeded random source.
import tseslint from 'typescript-eslint';

const SUBSYSTEMS = ['rules', 'world', 'engine', 'ai', 'view', 'art', 'ui', 'sound', 'controller'];
// What each subsystem may import besides itself.
const MAY_IMPORT = {
  rules: [],
  world: ['rules'],
  engine: ['rules', 'world'],
  ai: ['rules', 'world', 'engine'],
  view: ['rules', 'world', 'engine', 'ai', 'art'],
  art: ['rules', 'world', 'engine'],
  ui: ['rules', 'world', 'engine', 'ai', 'view', 'art', 'sound'],
  sound: ['rules', 'world', 'engine'],
  controller: ['rules', 'world', 'engine', 'ai', 'view', 'art', 'ui', 'sound'],
};
const PURE = ['rules', 'world', 'engine', 'ai'];

// An import that leaves the file's folder and reaches past another folder's index.
const deepImport = {
  regex: '^(\\.\\./)+(' + SUBSYSTEMS.join('|') + ')/(?!index(\\.ts)?$).+',
  message: 'Andere Teilsysteme nur über ihre index.ts einbinden.',
};

// Tests may also reach the engine's hand-made test worlds, which are kept out of its
// index so that they never ship in the page.
const deepImportInTests = {
  regex: '^(\\.\\./)+(?!engine/fixture(\\.ts)?$)(' + SUBSYSTEMS.join('|') + ')/(?!index(\\.ts)?$).+',
  message: deepImport.message,
};

function layerPatterns(sub, deep) {
  const forbidden = SUBSYSTEMS.filter((s) => s !== sub && !MAY_IMPORT[sub].includes(s));
  const patterns = [deep];
  if (forbidden.length) {
    patterns.push({
      regex: '^(\\.\\./)+(' + forbidden.join('|') + ')(/.*)?$',
      message: `${sub} darf diese Schicht nicht einbinden (Schichten importieren nur abwärts).`,
    });
  }
  return patterns;
}

function layerRules(sub) {
  return [
    {
      files: [`page/${sub}/**/*.ts`],
      rules: { 'no-restricted-imports': ['error', { patterns: layerPatterns(sub, deepImport) }] },
    },
    {
      files: [`page/${sub}/**/*.test.ts`],
      rules: { 'no-restricted-imports': ['error', { patterns: layerPatterns(sub, deepImportInTests) }] },
    },
  ];
}

const pureRules = {
  files: PURE.map((s) => `page/${s}/**/*.ts`),
  ignores: ['**/*.test.ts'],
  rules: {
    'no-restricted-properties': [
      'error',
      { object: 'Math', property: 'random', message: 'Zufall nur aus dem Spielgenerator R.' },
      { object: 'Date', property: 'now', message: 'Die Uhr entscheidet in den Regeln nichts.' },
      { object: 'performance', property: 'now', message: 'Die Uhr entscheidet in den Regeln nichts.' },
    ],
    'no-restricted-globals': [
      'error',
      { name: 'window', message: 'Regeln laufen ohne Browser.' },
      { name: 'document', message: 'Regeln laufen ohne Browser.' },
      { name: 'performance', message: 'Die Uhr entscheidet in den Regeln nichts.' },
      { name: 'localStorage', message: 'Regeln laufen ohne Browser.' },
    ],
    'no-restricted-syntax': [
      'error',
      { selector: "NewExpression[callee.name='Date']", message: 'Die Uhr entscheidet in den Regeln nichts.' },
    ],
  },
};

export default tseslint.config(
  { ignores: ['build/**', 'node_modules/**', 'host/**', 'page/boot.js'] },
  ...tseslint.configs.recommended,
  {
    rules: {
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_', varsIgnorePattern: '^_' }],
      '@typescript-eslint/no-non-null-assertion': 'off',
    },
  },
  ...SUBSYSTEMS.flatMap(layerRules),
  pureRules,
);
