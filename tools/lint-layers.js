// The lint rule that keeps the page's layers: every import is resolved to the file it
// names, so no spelling of a path (./../engine/state, ../engine/./state) slips past.
// A subsystem is entered from outside only through its index.ts, also from the tools
// and the end-to-end tests, and a subsystem imports only the layers below it.
import { dirname, isAbsolute, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '..');

export const SUBSYSTEMS = ['rules', 'world', 'engine', 'ai', 'view', 'art', 'ui', 'sound', 'controller'];
// What each subsystem may import besides itself.
export const MAY_IMPORT = {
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

// Tests may also reach the engine's hand-made test worlds, which are kept out of its
// index so that they never ship in the page.
const TEST_DOORS = ['engine/fixture'];

/** The subsystem a file belongs to and its path inside it without extension, or null. */
function placeOf(file) {
  const parts = relative(ROOT, file).split(sep);
  if (parts[0] !== 'page' || parts.length < 3 || !SUBSYSTEMS.includes(parts[1])) return null;
  return { sub: parts[1], inner: parts.slice(2).join('/').replace(/\.(ts|js|mjs)$/, '') };
}

/** The literal module name of an import-like node, or null when it is computed. */
function specifier(node) {
  if (!node) return null;
  if (node.type === 'Literal' && typeof node.value === 'string') return node.value;
  if (node.type === 'TemplateLiteral' && node.expressions.length === 0) return node.quasis[0].value.cooked;
  if (node.type === 'TSLiteralType') return specifier(node.literal);
  return null;
}

export const layers = {
  meta: {
    type: 'problem',
    docs: { description: 'Teilsysteme nur über ihre index.ts und nur abwärts einbinden' },
    messages: {
      door: 'Andere Teilsysteme nur über ihre index.ts einbinden ({{target}}).',
      layer: '{{sub}} darf {{target}} nicht einbinden (Schichten importieren nur abwärts).',
      outside: 'Ein Teilsystem der Seite bindet außerhalb seiner Schichten nichts ein ({{target}}).',
    },
    schema: [],
  },
  create(context) {
    const file = context.filename;
    const own = placeOf(file);
    const test = /\.test\.ts$/.test(file);
    function check(node, source) {
      const name = specifier(source);
      if (name === null || !(name.startsWith('.') || isAbsolute(name))) return;
      const path = resolve(dirname(file), name);
      const target = placeOf(path);
      if (own && !target) {
        context.report({ node, messageId: 'outside', data: { target: relative(ROOT, path) } });
        return;
      }
      if (!target || target.sub === own?.sub) return;
      const shown = `${target.sub}/${target.inner}`;
      if (own && !MAY_IMPORT[own.sub].includes(target.sub)) {
        context.report({ node, messageId: 'layer', data: { sub: own.sub, target: target.sub } });
      } else if (target.inner !== 'index' && !(test && TEST_DOORS.includes(shown))) {
        context.report({ node, messageId: 'door', data: { target: shown } });
      }
    }
    return {
      ImportDeclaration: (node) => check(node, node.source),
      ExportAllDeclaration: (node) => check(node, node.source),
      ExportNamedDeclaration: (node) => check(node, node.source),
      ImportExpression: (node) => check(node, node.source),
      TSImportType: (node) => check(node, node.source ?? node.argument),
      TSExternalModuleReference: (node) => check(node, node.expression),
      CallExpression(node) {
        if (node.callee.type === 'Identifier' && node.callee.name === 'require') check(node, node.arguments[0]);
      },
    };
  },
};
