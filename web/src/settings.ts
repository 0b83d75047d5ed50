// The page's choices kept in the browser's storage, so a lesson starts as the last one ended.
const prefix = 'prokhodchik.';

// The controls whose value is kept: selects, number and range fields, check boxes.
const kept = ['step-kind', 'search-kind', 'speed', 'quiz-cell', 'quiz-wave', 'quiz-walls', 'quiz-grenades', 'quiz-frequency', 'quiz-k', 'gen-kind', 'gen-size', 'gen-target', 'var-kind', 'var-size', 'var-target', 'var-count'];

function storage(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null; // refused (a file:// page in some browsers): the choices live as long as the page
  }
}

export function keepSettings(): void {
  const store = storage();
  for (const id of kept) {
    const control = document.getElementById(id) as HTMLInputElement | HTMLSelectElement | null;
    if (!control) continue;
    const saved = store?.getItem(prefix + id);
    if (saved !== null && saved !== undefined) {
      if (control instanceof HTMLInputElement && control.type === 'checkbox') control.checked = saved === 'true';
      else control.value = saved;
    }
    control.addEventListener('change', () => {
      const value = control instanceof HTMLInputElement && control.type === 'checkbox' ? String(control.checked) : control.value;
      try {
        store?.setItem(prefix + id, value);
      } catch {
        // full or refused: the page goes on without keeping it
      }
    });
  }
}
