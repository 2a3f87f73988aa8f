// The core's module, which the web build puts beside the page's script.
declare const createTobraneCore: (options?: object) => Promise<unknown>;
export default createTobraneCore;
