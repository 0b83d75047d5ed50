// A queue's strip of entries. Entries leave at the front and join at the back, so the items shown
// are kept: the front ones that left are dropped and the new ones appended, and a step's layout
// touches a few nodes instead of renaming every item. Only the items put anew are formatted.
import type { StepVariable } from './engine';
import { lang, t } from './i18n';

export type Entry = readonly [number, number, number]; // row, column, the entry's key

// The front entries shown, a last item telling how many more wait: a strip of hundreds would be
// laid out again at every step, and its box shows a few dozen without scrolling.
export const MostShown = 60;

const shown = new WeakMap<HTMLElement, { lang: string; keys: string[]; more: HTMLElement | null }>();

export function fillStrip(list: HTMLElement, entries: readonly Entry[], text: (entry: Entry) => string): void {
  const front = entries.length > MostShown ? entries.slice(0, MostShown) : entries;
  const keys = front.map(([r, c, w]) => `${r},${c},${w}`);
  const before = shown.get(list);
  const old = before?.lang === lang() ? before.keys : [];
  if (old.length === 0) list.replaceChildren();
  // The «more» item stays last, after the entries.
  let more = before?.more?.parentElement === list ? before.more : null;
  const drop = keys.length === 0 ? old.length : Math.max(0, old.indexOf(keys[0]!));
  for (let i = 0; i < drop; i++) list.firstElementChild?.remove();
  const kept = old.length - drop;
  for (let i = 0; i < Math.min(kept, keys.length); i++) {
    if (old[drop + i] !== keys[i]) list.children[i]!.textContent = text(front[i]!);
  }
  for (let i = keys.length; i < kept; i++) (more ? more.previousElementSibling : list.lastElementChild)?.remove();
  const added = document.createDocumentFragment();
  for (let i = kept; i < keys.length; i++) {
    const li = document.createElement('li');
    li.textContent = text(front[i]!);
    added.append(li);
  }
  list.insertBefore(added, more);
  if (entries.length > front.length) {
    if (!more) {
      more = Object.assign(document.createElement('li'), { className: 'more' });
      list.append(more);
    }
    setText(more, t('queueMore', { n: entries.length - front.length }));
  } else {
    more?.remove();
    more = null;
  }
  shown.set(list, { lang: lang(), keys, more });
}

// A text put only when it differs: putting the same text still lays its box out again.
export function setText(element: HTMLElement, text: string): void {
  if (element.textContent !== text) element.textContent = text;
}

// A box of a fixed height, so that its text is laid out alone, grown when its text needs more
// room than any before it. It reads the layout: called after a step's last change to the page,
// it costs nothing more, the step's layout being due anyway.
export function growToText(element: HTMLElement): void {
  const over = element.scrollHeight - element.clientHeight;
  if (over > 0) element.style.height = `${parseFloat(getComputedStyle(element).height) + over}px`;
}

// The pseudocode's variables as a step leaves them, a name and its value each.
export function fillVariables(list: HTMLElement, variables: readonly StepVariable[]): void {
  // The pairs stay and only the texts that changed are written: a step changes a value or two.
  while (list.children.length > variables.length) list.lastElementChild!.remove();
  variables.forEach((v, i) => {
    let pair = list.children[i];
    if (!pair) {
      pair = document.createElement('div');
      pair.append(document.createElement('dt'), document.createElement('dd'));
      list.append(pair);
    }
    setText(pair.children[0] as HTMLElement, v.name);
    setText(pair.children[1] as HTMLElement, v.value);
  });
}
