// The paper model's net printed at its true size: the SVG the desktop writes
// with `tobrane --net`, set at its width and height in millimetres on a page
// of just that size without margins, so that nothing scales it (views.css
// prints only it while the page's body is marked printing-net).
const holderId = 'net-print';
const pageStyleId = 'net-print-page';

export function printNet(svg: string): void {
  const parsed = new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement;
  const width = parsed.getAttribute('width') ?? '';
  const height = parsed.getAttribute('height') ?? '';
  if (!/mm$/.test(width) || !/mm$/.test(height)) return;
  const drawn = document.importNode(parsed, true) as unknown as SVGSVGElement;
  drawn.style.width = width;
  drawn.style.height = height;
  let holder = document.getElementById(holderId);
  if (!holder) {
    holder = document.createElement('div');
    holder.id = holderId;
    holder.setAttribute('aria-hidden', 'true');
    document.body.append(holder);
  }
  holder.replaceChildren(drawn);
  let pageStyle = document.getElementById(pageStyleId);
  if (!pageStyle) {
    pageStyle = document.createElement('style');
    pageStyle.id = pageStyleId;
    document.head.append(pageStyle);
  }
  pageStyle.textContent = `@page { size: ${width} ${height}; margin: 0; }`;
  document.body.classList.add('printing-net');
  window.addEventListener('afterprint', () => {
    document.body.classList.remove('printing-net');
    holder?.replaceChildren();
    if (pageStyle) pageStyle.textContent = '';
  }, { once: true });
  window.print();
}
