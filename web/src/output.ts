// What leaves the page: a picture of the maze, a file saved, the printed sheets.
import type { Way } from './grid';
import type { MazeState } from './model';

const Green = 'rgb(0, 128, 0)';
const Red = 'rgb(255, 0, 0)';

// The maze as the grid shows it, with the way's marks too (a dot on the way, a cross on a blown
// wall), so the picture reads in black and white as well. Numbered rows and columns when asked.
export function drawPicture(s: MazeState, way: Way, cell: number, numbered = false): HTMLCanvasElement {
  const margin = numbered ? cell : 0;
  const canvas = document.createElement('canvas');
  canvas.width = canvas.height = margin + s.n * cell + 1;
  const g = canvas.getContext('2d');
  if (!g) return canvas;
  g.fillStyle = '#fff';
  g.fillRect(0, 0, canvas.width, canvas.height);
  g.font = `${Math.max(8, Math.round(cell * 0.55))}px DejaVu Sans, sans-serif`;
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  for (let r = 0; r < s.n; r++) {
    for (let c = 0; c < s.n; c++) {
      const i = r * s.n + c;
      const x = margin + c * cell;
      const y = margin + r * cell;
      const crossing = way.get(i);
      g.fillStyle = crossing === 'blown' ? Red : crossing === 'way' ? Green : s.cells[i] === 1 ? '#000' : '#fff';
      g.fillRect(x, y, cell, cell);
      g.strokeStyle = '#c0c0c0';
      g.strokeRect(x + 0.5, y + 0.5, cell, cell);
      const isStart = s.start?.[0] === r && s.start?.[1] === c;
      const isFinish = s.finish?.[0] === r && s.finish?.[1] === c;
      if (crossing === 'blown') {
        g.strokeStyle = '#fff';
        g.lineWidth = Math.max(1, cell / 10);
        g.beginPath();
        g.moveTo(x + cell * 0.25, y + cell * 0.25);
        g.lineTo(x + cell * 0.75, y + cell * 0.75);
        g.moveTo(x + cell * 0.75, y + cell * 0.25);
        g.lineTo(x + cell * 0.25, y + cell * 0.75);
        g.stroke();
        g.lineWidth = 1;
      } else if (crossing === 'way' && !isStart && !isFinish) {
        g.fillStyle = '#fff';
        g.beginPath();
        g.arc(x + cell / 2, y + cell / 2, Math.max(1.5, cell / 8), 0, 2 * Math.PI);
        g.fill();
      }
      if (isStart || isFinish) {
        g.fillStyle = crossing ? '#fff' : '#000';
        g.fillText(isStart ? 's' : 'f', x + cell / 2, y + cell / 2);
      }
    }
  }
  if (numbered) {
    g.fillStyle = '#000';
    g.font = `${Math.max(7, Math.round(cell * 0.45))}px DejaVu Sans, sans-serif`;
    for (let i = 0; i < s.n; i++) {
      g.fillText(String(i + 1), margin + i * cell + cell / 2, margin / 2);
      g.fillText(String(i + 1), margin / 2, margin + i * cell + cell / 2);
    }
  }
  return canvas;
}

export interface SheetTexts {
  title: string;
  name: string;
  task: string;
  answer: string;
}

function element(tag: string, className: string, text = ''): HTMLElement {
  const e = document.createElement(tag);
  e.className = className;
  e.textContent = text;
  return e;
}

function mazeImage(s: MazeState, way: Way): HTMLImageElement {
  const img = document.createElement('img');
  img.src = drawPicture(s, way, 40, true).toDataURL('image/png');
  img.alt = '';
  return img;
}

// One printed page for a student: the title, a line for the name, the task, the maze numbered
// and without its way (that would be the answer), and a box for the answer.
export function taskSheet(s: MazeState, texts: SheetTexts): HTMLElement {
  const sheet = element('section', 'sheet');
  const nameLine = element('p', 'name-line');
  nameLine.append(element('span', '', texts.name), element('span', 'blank'));
  const maze = element('div', 'sheet-maze');
  maze.append(mazeImage(s, new Map()));
  const answer = element('p', 'answer-box', texts.answer + ' ');
  answer.append(element('span', 'box'));
  sheet.append(element('h2', '', texts.title), nameLine, element('p', 'sheet-task', texts.task), maze, answer);
  return sheet;
}

// The teacher's page: each maze with its way (a dot on the way, a cross on a blown wall, readable
// in black and white) and the answer line.
export function answerSheet(title: string, answers: { label: string; maze: MazeState; way: Way; line: string }[]): HTMLElement {
  const sheet = element('section', 'sheet answers');
  sheet.append(element('h2', '', title));
  const list = element('div', 'answer-list');
  for (const a of answers) {
    const item = element('figure', 'answer');
    // The label and the answer on lines of their own: the answer line has its own colon.
    const caption = element('figcaption', '');
    caption.append(element('strong', '', a.label), element('span', '', a.line));
    item.append(mazeImage(a.maze, a.way), caption);
    list.append(item);
  }
  sheet.append(list);
  return sheet;
}

interface SavePicker {
  showSaveFilePicker?: (options: {
    suggestedName: string;
    types: { description: string; accept: Record<string, string[]> }[];
  }) => Promise<{ name: string; createWritable(): Promise<{ write(b: Blob): Promise<void>; close(): Promise<void> }> }>;
}

// Saves through the browser's file-saving dialog where it has one, else as a download. The name
// saved under, or nothing when the user cancelled.
export async function download(blob: Blob, name: string, kind: 'maze' | 'png' | 'zip'): Promise<string | null> {
  const picker = (window as unknown as SavePicker).showSaveFilePicker;
  if (picker) {
    try {
      const accept = {
        maze: { 'text/plain': ['.maze'] },
        png: { 'image/png': ['.png'] },
        zip: { 'application/zip': ['.zip'] },
      }[kind];
      const handle = await picker({ suggestedName: name, types: [{ description: name, accept }] });
      const out = await handle.createWritable();
      await out.write(blob);
      await out.close();
      return handle.name;
    } catch (error) {
      if (error instanceof DOMException && error.name === 'AbortError') return null;
      // a picker that cannot write here (a file:// page): fall back to a download
    }
  }
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  return name;
}
