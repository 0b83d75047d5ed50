// The emscripten module factory: resolves to the module with the bound functions.
declare module 'prokhodchik-engine' {
  const createEngine: (options: { locateFile?: (file: string) => string }) => Promise<unknown>;
  export default createEngine;
}
