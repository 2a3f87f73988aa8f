// The English texts of the translation file, [context, source, translation].
declare module 'tobrane-translations' {
  const table: string[][];
  export default table;
}
