// Plays SWF movies in Ruffle inside one headless Chromium, each on a page of its own, and reports
// what happened, one fact a line, each movie's facts after a line "movie <index>" (from 0):
//   movie <index>
//   loaded 0|1
//   renderer <name>       (the renderer Ruffle used: canvas, webgl, ...)
//   meta <width> <height> <frameRate> <numFrames> <swfVersion>
//   trace <text>          (each trace() of the movie)
//   error <text>          (console errors, page errors, a player that failed to load)
//   pixel <x> <y> <r> <g> <b>
//   opened <target> <url>  (each page the movie asked the browser to open; none is opened)
//
// node play.mjs --serve
//   keeps one browser for a whole test program: reads one run a line on standard input, a JSON
//   array of the arguments below, and answers with the run's facts followed by a line "done"
//   (or "fatal <text>" and "done" when the run itself failed). It ends at the end of its input.
//
// node play.mjs [--report out.txt] [--timeout-ms 30000]
//               --swf movie.swf [--wait-ms 500] [--until-trace TEXT] [--probe x,y ...] [--screenshot out.png]
//                               [--renderer canvas|webgl] [--click x,y ...] [--hover x,y] [--press x,y]
//                               [--type TEXT] [--after-click-trace TEXT] [--drag x1,y1,x2,y2 ...]
//                               [--flashvars name=value&...]
//               [--swf another.swf ...] [--page page.html ...]
// A --page is a web page that plays its movie itself (through Ruffle beside it): it is opened from
// its folder, served as it stands, and its first Ruffle player is probed; its options are those of
// a --swf.
// The options after a --swf belong to that movie. Pixel positions are in movie pixels from the
// movie's top-left corner. --hover moves the mouse there after the clicks; --press moves it there
// and holds the button down (it is never released).
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const ruffleDir = path.join(here, "node_modules", "@ruffle-rs", "ruffle");

function parseArgs(argv) {
  const a = { movies: [], timeoutMs: 30000 };
  const movie = (k) => {
    if (!a.movies.length) throw new Error(`${k} comes before any --swf`);
    return a.movies[a.movies.length - 1];
  };
  for (let i = 0; i < argv.length; ++i) {
    const k = argv[i];
    const v = argv[i + 1];
    if (k === "--swf") { a.movies.push({ swf: path.resolve(v), probes: [], clicks: [], drags: [], waitMs: 500 }); ++i; }
    else if (k === "--page") { a.movies.push({ page: path.resolve(v), probes: [], clicks: [], drags: [], waitMs: 500 }); ++i; }
    else if (k === "--url") { a.movies.push({ page: v, url: v, probes: [], clicks: [], drags: [], waitMs: 500 }); ++i; }
    else if (k === "--wait-ms") { movie(k).waitMs = Number(v); ++i; }
    else if (k === "--timeout-ms") { a.timeoutMs = Number(v); ++i; }
    else if (k === "--until-trace") { movie(k).untilTrace = v; ++i; }
    else if (k === "--probe") { const [x, y] = v.split(",").map(Number); movie(k).probes.push({ x, y }); ++i; }
    else if (k === "--screenshot") { movie(k).screenshot = v; ++i; }
    else if (k === "--renderer") { movie(k).renderer = v; ++i; }
    else if (k === "--click") { const [x, y] = v.split(",").map(Number); movie(k).clicks.push({ x, y }); ++i; }
    else if (k === "--drag") { const [x1, y1, x2, y2] = v.split(",").map(Number); movie(k).drags.push({ x1, y1, x2, y2 }); ++i; }
    else if (k === "--after-click-trace") { movie(k).afterClickTrace = v; ++i; }
    else if (k === "--hover" || k === "--press") { const [x, y] = v.split(",").map(Number); movie(k)[k.slice(2)] = { x, y }; ++i; }
    else if (k === "--type") { movie(k).typed = v; ++i; }
    else if (k === "--flashvars") { movie(k).flashVars = v; ++i; }
    else if (k === "--report") { a.report = v; ++i; }
  }
  if (!a.movies.length) throw new Error("--swf or --page is required");
  return a;
}

const types = { ".js": "text/javascript", ".wasm": "application/wasm", ".swf": "application/x-shockwave-flash",
  ".html": "text/html", ".map": "application/json" };

// Movies are served by a number that is never reused, so that the page never plays a movie of an
// earlier run from its cache.
function serve(served, pages) {
  const page = `<!doctype html><html><head><style>html,body{margin:0;padding:0;background:#808080}</style></head>
<body><div id="c"></div><script src="/ruffle/ruffle.js"></script></body></html>`;
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(req.url.split("?")[0]);
    let file = null;
    if (url === "/favicon.ico") { res.writeHead(204); res.end(); return; }
    if (url === "/" || url === "/index.html") { res.writeHead(200, { "Content-Type": "text/html" }); res.end(page); return; }
    const m = /^\/movie\/(\d+)\.swf$/.exec(url);
    const inPage = /^\/page\/(\d+)\/(.+)$/.exec(url);
    if (inPage && pages.has(Number(inPage[1]))) {
      // A file of a page's folder, never one outside it.
      const dir = pages.get(Number(inPage[1]));
      const wanted = path.resolve(dir, inPage[2]);
      if (wanted.startsWith(dir + path.sep)) file = wanted;
    } else if (m && served.has(Number(m[1]))) file = served.get(Number(m[1]));
    else if (/^\/(movie\/)?[^/]+$/.test(url)) {
      // A file a movie loads by a relative name (the player takes it from the page's folder): the
      // one beside a movie being played.
      for (const movie of served.values()) {
        const beside = path.join(path.dirname(movie), path.basename(url));
        if (fs.existsSync(beside)) { file = beside; break; }
      }
    } else if (url.startsWith("/ruffle/")) {
      const name = path.basename(url);
      file = path.join(ruffleDir, name);
    }
    if (!file || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
    // A page's copy of the player is kept by the browser from one page to the next (its compiled
    // code too); the page and its movie are fetched anew every time.
    const cache = inPage ? (/^ruffle\//.test(inPage[2]) ? "max-age=3600" : "no-store") : null;
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream",
      ...(cache ? { "Cache-Control": cache } : {}) });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// The screenshot read back in the page: the colours at the probes, each [x, y, r, g, b], and
// whether every pixel has the colour of its first.
async function readScreenshot(page, png, probes) {
  return page.evaluate(async ({ data, probes }) => {
    const img = new Image();
    img.src = `data:image/png;base64,${data}`;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width; c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    let oneColour = true;
    for (let i = 4; i < d.length && oneColour; i += 4)
      oneColour = d[i] === d[0] && d[i + 1] === d[1] && d[i + 2] === d[2];
    const pixels = probes.map(({ x, y }) => {
      if (x < 0 || y < 0 || x >= c.width || y >= c.height) return [x, y, 0, 0, 0];
      const at = (y * c.width + x) * 4;
      return [x, y, d[at], d[at + 1], d[at + 2]];
    });
    return { pixels, oneColour };
  }, { data: png.toString("base64"), probes });
}

// The colours of the screenshot at the probes, one "pixel x y r g b" line each.
async function pushProbedPixels(page, png, probes, lines) {
  if (!probes.length) return;
  const { pixels } = await readScreenshot(page, png, probes);
  for (const p of pixels) lines.push(`pixel ${p.join(" ")}`);
}

// Plays movie number `index` in a player of its own on the page and appends its facts to lines.
// The page (and the player's code, loaded once) serves every movie of the run in turn.
async function play(page, number, movie, timeoutMs, lines) {
  const meta = await page.evaluate(async ({ url, timeoutMs, renderer, flashVars }) => {
    window.__traces = [];
    // The pages a movie opens (getURL to a window) are recorded, never loaded.
    window.__opened = [];
    window.open = (u, t) => { window.__opened.push(`${t} ${u}`); return null; };
    const previous = document.getElementById("player");
    if (previous) previous.remove();
    const ruffle = window.RufflePlayer.newest();
    const player = ruffle.createPlayer();
    player.id = "player";
    document.getElementById("c").appendChild(player);
    player.ruffle().traceObserver = (t) => window.__traces.push(String(t));
    const metaPromise = new Promise((resolve) => player.addEventListener("loadedmetadata", () => resolve(player.metadata)));
    const failPromise = new Promise((resolve) => player.addEventListener("loaderror", (e) => resolve({ error: String(e.detail || "load error") })));
    await player.ruffle().load({ url, autoplay: "on", unmuteOverlay: "hidden", splashScreen: false,
      letterbox: "off", preferredRenderer: renderer, logLevel: "warn", contextMenu: "off",
      ...(flashVars ? { parameters: flashVars } : {}) });
    // The observer reaches the movie's instance only once it exists.
    player.ruffle().traceObserver = (t) => window.__traces.push(String(t));
    const timeout = new Promise((resolve) => setTimeout(() => resolve({ error: "timed out loading the movie" }), timeoutMs));
    return await Promise.race([metaPromise, failPromise, timeout]);
  }, { url: `/movie/${number}.swf`, timeoutMs, renderer: movie.renderer || "canvas", flashVars: movie.flashVars || "" });
  if (meta.error) {
    lines.push("loaded 0");
    lines.push(`error ${meta.error}`);
    return;
  }
  lines.push("loaded 1");
  lines.push(`meta ${meta.width} ${meta.height} ${meta.frameRate} ${meta.numFrames} ${meta.swfVersion}`);
  // Size the player to the movie so that movie pixels are screen pixels.
  await page.evaluate(({ w, h }) => { const p = document.getElementById("player"); p.style.width = `${w}px`; p.style.height = `${h}px`; },
    { w: meta.width, h: meta.height });
  if (movie.untilTrace) {
    // A trailing "*" waits for the first line that starts with the rest.
    await page.waitForFunction((t) => t.endsWith("*") ? window.__traces.some((l) => l.startsWith(t.slice(0, -1)))
      : window.__traces.includes(t), movie.untilTrace, { timeout: timeoutMs })
      .catch(() => lines.push(`error trace "${movie.untilTrace}" never came`));
    await afterNextPaint(page);
  }
  await page.waitForTimeout(movie.waitMs);
  const box = await page.locator("#player").boundingBox();
  // Clicks at movie pixels, in order, once the movie stands where the test wants it.
  for (const { x, y } of movie.clicks) await page.mouse.click(box.x + x, box.y + y);
  // Drags: pressed at the first point, moved in steps to the second and released there.
  for (const { x1, y1, x2, y2 } of movie.drags) {
    await page.mouse.move(box.x + x1, box.y + y1, { steps: 2 });
    await page.mouse.down();
    await page.mouse.move(box.x + x2, box.y + y2, { steps: 8 });
    await page.mouse.up();
  }
  for (const at of [movie.hover, movie.press]) if (at) await page.mouse.move(box.x + at.x, box.y + at.y, { steps: 2 });
  if (movie.press) await page.mouse.down();
  // Keys typed after the clicks, into whatever the last click focused.
  if (movie.typed) await page.keyboard.type(movie.typed);
  if (movie.afterClickTrace) {
    await page.waitForFunction((t) => window.__traces.includes(t), movie.afterClickTrace, { timeout: timeoutMs })
      .catch(() => lines.push(`error trace "${movie.afterClickTrace}" never came`));
  }
  const clip = { x: box.x, y: box.y, width: meta.width, height: meta.height };
  let png = await page.screenshot({ clip });
  // The GPU renderers show a frame some paints after the page asked for it, later still on a busy
  // machine: the picture counts once two shots a paint apart agree and show more than one colour.
  if (/^(wgpu|webgpu)/.test(movie.renderer || "")) {
    for (let i = 0; i < 100; ++i) {
      await afterNextPaint(page);
      const again = await page.screenshot({ clip });
      const settled = again.equals(png) && !(await readScreenshot(page, again, [])).oneColour;
      png = again;
      if (settled) break;
    }
  }
  if (movie.screenshot) fs.writeFileSync(movie.screenshot, png);
  await pushProbedPixels(page, png, movie.probes, lines);
  const traces = await page.evaluate(() => window.__traces);
  for (const t of traces) lines.push(`trace ${t.replace(/\n/g, " ")}`);
  const opened = await page.evaluate(() => window.__opened);
  for (const o of opened) lines.push(`opened ${o.replace(/\n/g, " ")}`);
  // The movie stops with its facts taken, while its files are still there: a file it would ask for
  // later (its test's folder gone by then) must not count against the next movie.
  await page.evaluate(() => { const p = document.getElementById("player"); if (p) p.remove(); });
}

// Opens a web page in a tab of its own and reports its movie's facts as play() does. Ruffle's
// settings are given before the page's own scripts run; the movie's trace() lines come through
// the player's log (at level "info").
async function playPage(session, number, movie, timeoutMs, lines) {
  if (!session.pageContext) session.pageContext = await session.browser.newContext({ viewport: { width: 1600, height: 1200 } });
  const page = await session.pageContext.newPage();
  const traces = [];
  page.on("console", (m) => {
    const text = m.text();
    // Ruffle logs a trace() line through its log adapter, the line between the styles of its prefix.
    const traced = /log_adapter\.rs:\d+%c ([\s\S]*?)(?: color: whitesmoke; background: #444[\s\S]*)?$/.exec(text);
    if (traced) traces.push(traced[1]);
    else if (m.type() === "error") lines.push(`error ${text.replace(/\n/g, " ")}`);
  });
  page.on("pageerror", (e) => lines.push(`error ${String(e).replace(/\n/g, " ")}`));
  await page.addInitScript(() => {
    window.RufflePlayer = { config: { autoplay: "on", splashScreen: false, unmuteOverlay: "hidden", letterbox: "off",
      preferredRenderer: "canvas", logLevel: "info", contextMenu: "off" } };
  });
  try {
    await page.goto(movie.url || `http://127.0.0.1:${session.port}/page/${number}/${encodeURIComponent(path.basename(movie.page))}`);
    const player = page.locator("ruffle-object, ruffle-embed").first();
    const meta = await player.evaluate((p, timeoutMs) => new Promise((resolve) => {
      if (p.metadata) resolve(p.metadata);
      p.addEventListener("loadedmetadata", () => resolve(p.metadata));
      p.addEventListener("loaderror", (e) => resolve({ error: String(e.detail || "load error") }));
      setTimeout(() => resolve({ error: "timed out loading the movie" }), timeoutMs);
    }), timeoutMs).catch((e) => ({ error: `no player on the page: ${String(e.message || e).split("\n")[0]}` }));
    if (meta.error) {
      lines.push("loaded 0");
      lines.push(`error ${meta.error}`);
      return;
    }
    lines.push("loaded 1");
    lines.push(`meta ${meta.width} ${meta.height} ${meta.frameRate} ${meta.numFrames} ${meta.swfVersion}`);
    if (movie.untilTrace) {
      const seen = () => movie.untilTrace.endsWith("*") ? traces.some((l) => l.startsWith(movie.untilTrace.slice(0, -1)))
        : traces.includes(movie.untilTrace);
      const until = Date.now() + timeoutMs;
      while (!seen() && Date.now() < until) await new Promise((resolve) => setTimeout(resolve, 10));
      if (!seen()) lines.push(`error trace "${movie.untilTrace}" never came`);
      await afterNextPaint(page);
    }
    await page.waitForTimeout(movie.waitMs);
    const box = await player.boundingBox();
    const png = await page.screenshot({ clip: { x: box.x, y: box.y, width: box.width, height: box.height } });
    if (movie.screenshot) fs.writeFileSync(movie.screenshot, png);
    await pushProbedPixels(page, png, movie.probes, lines);
    for (const t of traces) lines.push(`trace ${t.replace(/\n/g, " ")}`);
  } finally {
    await page.close();
  }
}

// The frame whose script traced is drawn by the player's next paint: a busy machine can take the
// picture before it otherwise.
async function afterNextPaint(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

async function openBrowser() {
  const served = new Map();
  const pages = new Map();
  const server = await serve(served, pages);
  const port = server.address().port;
  const browser = await chromium.launch({
    executablePath: process.env.GLIM_CHROMIUM || "/usr/bin/chromium",
    // WebGL runs in software (SwiftShader) for the movies that ask for Ruffle's WebGL renderers. On
    // a busy machine a software frame can outlast the GPU watchdog, and a few such restarts would
    // block WebGL for the rest of the run.
    args: ["--no-sandbox", "--disable-gpu", "--enable-unsafe-swiftshader", "--disable-gpu-watchdog",
      "--disable-gpu-process-crash-limit", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
  const session = { served, pages, pageNumbers: new Map(), port, server, browser, next: 0, lines: null };
  try {
    const page = await browser.newPage({ viewport: { width: 1600, height: 1200 } });
    page.on("console", (m) => {
      if (!session.lines) return;
      const used = /Used renderer: (\w+)/.exec(m.text());
      if (used) session.lines.push(`renderer ${used[1]}`);
      if (m.type() === "error") session.lines.push(`error ${m.text().replace(/\n/g, " ")}`);
    });
    page.on("pageerror", (e) => { if (session.lines) session.lines.push(`error ${String(e).replace(/\n/g, " ")}`); });
    await openPlayerPage(page, port);
    session.page = page;
  } catch (e) {
    await closeBrowser(session);
    throw e;
  }
  return session;
}

// The page that plays the movies, with the player's code loaded.
async function openPlayerPage(page, port) {
  await page.goto(`http://127.0.0.1:${port}/`);
  await page.waitForFunction(() => window.RufflePlayer && window.RufflePlayer.newest);
}

async function closeBrowser(session) {
  await session.browser.close();
  session.server.close();
}

// Plays the movies of one run on the session's page; the facts, one a line.
async function run(session, args) {
  const lines = [];
  session.lines = lines;
  try {
    for (let i = 0; i < args.movies.length; ++i) {
      const number = session.next++;
      lines.push(`movie ${i}`);
      if (args.movies[i].page) {
        // One folder keeps its number, so that its copy of the player is loaded once.
        const dir = path.dirname(args.movies[i].page);
        if (!session.pageNumbers.has(dir)) session.pageNumbers.set(dir, number);
        session.pages.set(session.pageNumbers.get(dir), dir);
        await playPage(session, session.pageNumbers.get(dir), args.movies[i], args.timeoutMs, lines);
        continue;
      }
      session.served.set(number, args.movies[i].swf);
      // A GPU renderer starts on a fresh page: the players played before keep their WebGL
      // contexts until the page goes, and past the browser's limit a new one draws nothing.
      if (/^(wgpu|webgpu)/.test(args.movies[i].renderer || "")) await openPlayerPage(session.page, session.port);
      await play(session.page, number, args.movies[i], args.timeoutMs, lines);
      session.served.delete(number);
    }
  } finally {
    session.lines = null;
  }
  return lines;
}

async function serveRuns() {
  const session = await openBrowser();
  let pending = "";
  const queue = [];
  let wake = null;
  let ended = false;
  process.stdin.setEncoding("utf8");
  process.stdin.on("data", (chunk) => {
    pending += chunk;
    let n;
    while ((n = pending.indexOf("\n")) >= 0) {
      queue.push(pending.slice(0, n));
      pending = pending.slice(n + 1);
    }
    if (wake) wake();
  });
  process.stdin.on("end", () => { ended = true; if (wake) wake(); });
  try {
    for (;;) {
      while (!queue.length && !ended) await new Promise((resolve) => { wake = resolve; });
      wake = null;
      if (!queue.length) break;
      const request = queue.shift();
      let out;
      try {
        const lines = await run(session, parseArgs(JSON.parse(request)));
        out = lines.join("\n") + "\ndone\n";
      } catch (e) {
        out = `fatal ${String(e && e.message || e).replace(/\n/g, " ")}\ndone\n`;
      }
      process.stdout.write(out);
    }
  } finally {
    await closeBrowser(session);
  }
}

async function main() {
  if (process.argv.includes("--serve")) return serveRuns();
  const args = parseArgs(process.argv.slice(2));
  const session = await openBrowser();
  let lines;
  try {
    lines = await run(session, args);
  } finally {
    await closeBrowser(session);
  }
  const text = lines.join("\n") + "\n";
  if (args.report) fs.writeFileSync(args.report, text);
  else process.stdout.write(text);
}

main().catch((e) => { console.error(String(e && e.stack || e)); process.exit(2); });
