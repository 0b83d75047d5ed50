// The emscripten module factory: resolves to the module with the bound functions.
declare module 'prokhodchik-engine' {
  const createEngine: (options: { locateFile?: (file: string) => string }) => Promise<unknown>;
  export default createEngine;
}

// The worker's bundled code, as text (the build makes it).
declare module 'worker-source' {
  const source: string;
  export default source;
}
