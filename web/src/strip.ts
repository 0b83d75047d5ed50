// A queue's strip of entries. Entries leave at the front and join at the back, so the items shown
// are kept: the front ones that left are dropped and the new ones appended, and a step's layout
// touches a few nodes instead of renaming every item. Only the items put anew are formatted.
import { lang } from './i18n';

export type Entry = readonly [number, number, number]; // row, column, the entry's key

const shown = new WeakMap<HTMLElement, { lang: string; keys: string[] }>();

export function fillStrip(list: HTMLElement, entries: readonly Entry[], text: (entry: Entry) => string): void {
  const keys = entries.map(([r, c, w]) => `${r},${c},${w}`);
  const before = shown.get(list);
  const old = before?.lang === lang() ? before.keys : [];
  if (old.length === 0) list.replaceChildren();
  const drop = keys.length === 0 ? old.length : Math.max(0, old.indexOf(keys[0]!));
  for (let i = 0; i < drop; i++) list.firstElementChild?.remove();
  const kept = old.length - drop;
  for (let i = 0; i < Math.min(kept, keys.length); i++) {
    if (old[drop + i] !== keys[i]) list.children[i]!.textContent = text(entries[i]!);
  }
  while (list.children.length > keys.length) list.lastElementChild!.remove();
  const added = document.createDocumentFragment();
  for (let i = kept; i < keys.length; i++) {
    const li = document.createElement('li');
    li.textContent = text(entries[i]!);
    added.append(li);
  }
  list.append(added);
  shown.set(list, { lang: lang(), keys });
}

// A text put only when it differs: putting the same text still lays its box out again.
export function setText(element: HTMLElement, text: string): void {
  if (element.textContent !== text) element.textContent = text;
}

// A box of a fixed height, so that its text is laid out alone, grown when a text needs more room
// than any before it. Reading the heights costs nothing more: the step's layout is due anyway.
export function setGrowingText(element: HTMLElement, text: string): void {
  setText(element, text);
  const over = element.scrollHeight - element.clientHeight;
  if (over > 0) element.style.height = `${parseFloat(getComputedStyle(element).height) + over}px`;
}
