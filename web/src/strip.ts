// A queue's strip of entries. Entries leave at the front and join at the back, so the items shown
// are kept: the front ones that left are dropped and the new ones appended, and a step's layout
// touches a few nodes instead of renaming every item.
const shown = new WeakMap<HTMLElement, string[]>();

export function fillStrip(list: HTMLElement, texts: readonly string[]): void {
  const old = shown.get(list) ?? [];
  const drop = texts.length === 0 ? old.length : Math.max(0, old.indexOf(texts[0]!));
  for (let i = 0; i < drop; i++) list.firstElementChild?.remove();
  const kept = old.length - drop;
  for (let i = 0; i < Math.min(kept, texts.length); i++) {
    if (old[drop + i] !== texts[i]) list.children[i]!.textContent = texts[i]!;
  }
  while (list.children.length > texts.length) list.lastElementChild!.remove();
  const added = document.createDocumentFragment();
  for (let i = kept; i < texts.length; i++) {
    const li = document.createElement('li');
    li.textContent = texts[i]!;
    added.append(li);
  }
  list.append(added);
  shown.set(list, texts.slice());
}

// A text put only when it differs: putting the same text still lays its box out again.
export function setText(element: HTMLElement, text: string): void {
  if (element.textContent !== text) element.textContent = text;
}
