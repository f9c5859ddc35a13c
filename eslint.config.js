// Lint rules that keep the architecture true: each subsystem is entered only through
// its index.ts, layers import only downwards, and the rules, world, engine and computer
// players never touch the DOM, the clock or the unseeded random source.
import tseslint from 'typescript-eslint';
import { layers } from './tools/lint-layers.js';

const PURE = ['rules', 'world', 'engine', 'ai'];
const BROWSER = 'Regeln laufen ohne Browser.';
const CLOCK = 'Die Uhr entscheidet in den Regeln nichts.';
const CHANCE = 'Zufall nur aus dem Spielgenerator R.';

// Every file: imports resolved and checked against the subsystems' doors and layers.
const layerRules = {
  plugins: { solvanei: { rules: { layers } } },
  rules: { 'solvanei/layers': 'error' },
};

// The global object is a way round every one of these, so the rules never name it.
const pureRules = {
  files: PURE.map((s) => `page/${s}/**/*.ts`),
  ignores: ['**/*.test.ts'],
  rules: {
    // Code made from text would reach the global object unseen.
    'no-eval': 'error',
    'no-new-func': 'error',
    'no-restricted-properties': [
      'error',
      { object: 'Math', property: 'random', message: CHANCE },
      { object: 'Date', property: 'now', message: CLOCK },
      { object: 'performance', property: 'now', message: CLOCK },
    ],
    'no-restricted-globals': [
      'error',
      ...['window', 'document', 'localStorage', 'sessionStorage', 'navigator', 'location'].map((name) => ({
        name, message: BROWSER,
      })),
      ...['globalThis', 'self', 'global'].map((name) => ({ name, message: `${BROWSER} Auch nicht über ${name}.` })),
      { name: 'performance', message: CLOCK },
      { name: 'crypto', message: CHANCE },
    ],
    'no-restricted-syntax': [
      'error',
      { selector: "NewExpression[callee.name='Date']", message: CLOCK },
      { selector: "CallExpression[callee.name='Date']", message: CLOCK },
      // Math and Date only with a dot: a copy of either would carry random or now past the ban.
      { selector: ":not(MemberExpression) > Identifier[name=/^(Math|Date)$/]", message: `${CHANCE} ${CLOCK}` },
      { selector: "MemberExpression[computed=true][object.name=/^(Math|Date|performance)$/][property.type!='Literal']",
        message: `${CHANCE} ${CLOCK}` },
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
  layerRules,
  pureRules,
);
