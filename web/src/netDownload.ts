// The files the page offers, the very bytes the desktop writes: the paper
// model's net as SVG at true scale (`tobrane --net`), the construction
// (`tobrane --construction`) and the solids (`tobrane --solid`).
export function downloadFile(data: BlobPart, type: string, fileName: string): void {
  const url = URL.createObjectURL(new Blob([data], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

export function downloadSvg(svg: string, fileName: string): void {
  downloadFile(svg, 'image/svg+xml', fileName);
}
