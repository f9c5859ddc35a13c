// The interface's vocabulary: the shell with its windows, toasts and top bar, the
// state record `ui`, the `hooks` the controller fills, and the shared formatters.
export { ui, hooks, gameOn, type UiState, type Hooks, type SlotInfo } from './state';
export { esc, tipAttr } from './html';
export { formatWhole, formatTenth, iconImg, progressBar } from './format';
export { shell, modal, close, ask, toast, toastText, toastSound, tipPlace, hideTip, type Choice, type ModalOptions } from './shell';
export { top } from './topbar';
export { side, unitPic } from './side';
export { actions, keyAction, sellTreasure, ORDER_WORDS, type Action } from './actions';
export { unitName } from '../engine/index';
export { humanGoal, governorPath, placeNew, placeAt, tileJob, setGovernor, redistribute, type Place } from './colonywork';
export { colony } from './colony';
export { windows, type WindowKey } from './windows';
export { screens, type Screens } from './screens';
export { europeScreen } from './europe';
export { profHint, profHintText, unitTip, UNIT_HINTS } from './europe-hints';
export { report } from './report';
export { fight, fightTable, defenderLabel } from './fight';
export { congress } from './congress';
export { diplomacy, moodWord, peaceLabel } from './diplomacy';
export { overview } from './overview';
