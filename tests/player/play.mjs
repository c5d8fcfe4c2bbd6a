// Plays a SWF movie in Ruffle inside headless Chromium and reports what happened, one fact a line:
//   loaded 0|1
//   meta <width> <height> <frameRate> <numFrames> <swfVersion>
//   trace <text>          (each trace() of the movie)
//   error <text>          (console errors, page errors, a player that failed to load)
//   pixel <x> <y> <r> <g> <b>
//
// node play.mjs --swf movie.swf [--wait-ms 500] [--until-trace TEXT] [--probe x,y ...]
//               [--screenshot out.png] [--report out.txt]
// Pixel positions are in movie pixels from the movie's top-left corner.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const ruffleDir = path.join(here, "node_modules", "@ruffle-rs", "ruffle");

function parseArgs(argv) {
  const a = { probes: [], waitMs: 500, timeoutMs: 30000 };
  for (let i = 0; i < argv.length; ++i) {
    const k = argv[i];
    const v = argv[i + 1];
    if (k === "--swf") { a.swf = v; ++i; }
    else if (k === "--wait-ms") { a.waitMs = Number(v); ++i; }
    else if (k === "--timeout-ms") { a.timeoutMs = Number(v); ++i; }
    else if (k === "--until-trace") { a.untilTrace = v; ++i; }
    else if (k === "--probe") { const [x, y] = v.split(",").map(Number); a.probes.push({ x, y }); ++i; }
    else if (k === "--screenshot") { a.screenshot = v; ++i; }
    else if (k === "--report") { a.report = v; ++i; }
  }
  if (!a.swf) throw new Error("--swf is required");
  return a;
}

const types = { ".js": "text/javascript", ".wasm": "application/wasm", ".swf": "application/x-shockwave-flash",
  ".html": "text/html", ".map": "application/json" };

function serve(swfPath) {
  const page = `<!doctype html><html><head><style>html,body{margin:0;padding:0;background:#808080}</style></head>
<body><div id="c"></div><script src="/ruffle/ruffle.js"></script></body></html>`;
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(req.url.split("?")[0]);
    let file = null;
    if (url === "/favicon.ico") { res.writeHead(204); res.end(); return; }
    if (url === "/" || url === "/index.html") { res.writeHead(200, { "Content-Type": "text/html" }); res.end(page); return; }
    if (url === "/movie.swf") file = swfPath;
    else if (url.startsWith("/ruffle/")) {
      const name = path.basename(url);
      file = path.join(ruffleDir, name);
    }
    if (!file || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

async function main() {
  const args = parseArgs(process.argv.slice(2));
  const lines = [];
  const server = await serve(path.resolve(args.swf));
  const port = server.address().port;
  const browser = await chromium.launch({
    executablePath: process.env.GLIM_CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
  try {
    const page = await browser.newPage({ viewport: { width: 1600, height: 1200 } });
    page.on("console", (m) => { if (m.type() === "error") lines.push(`error ${m.text().replace(/\n/g, " ")}`); });
    page.on("pageerror", (e) => lines.push(`error ${String(e).replace(/\n/g, " ")}`));
    await page.goto(`http://127.0.0.1:${port}/`);
    await page.waitForFunction(() => window.RufflePlayer && window.RufflePlayer.newest);
    const meta = await page.evaluate(async (timeoutMs) => {
      window.__traces = [];
      const ruffle = window.RufflePlayer.newest();
      const player = ruffle.createPlayer();
      player.id = "player";
      document.getElementById("c").appendChild(player);
      player.ruffle().traceObserver = (t) => window.__traces.push(String(t));
      const metaPromise = new Promise((resolve) => player.addEventListener("loadedmetadata", () => resolve(player.metadata)));
      const failPromise = new Promise((resolve) => player.addEventListener("loaderror", (e) => resolve({ error: String(e.detail || "load error") })));
      await player.ruffle().load({ url: "/movie.swf", autoplay: "on", unmuteOverlay: "hidden", splashScreen: false,
        letterbox: "off", preferredRenderer: "canvas", logLevel: "warn", contextMenu: "off" });
      // The observer reaches the movie's instance only once it exists.
      player.ruffle().traceObserver = (t) => window.__traces.push(String(t));
      const timeout = new Promise((resolve) => setTimeout(() => resolve({ error: "timed out loading the movie" }), timeoutMs));
      return await Promise.race([metaPromise, failPromise, timeout]);
    }, args.timeoutMs);
    if (meta.error) {
      lines.push("loaded 0");
      lines.push(`error ${meta.error}`);
    } else {
      lines.push("loaded 1");
      lines.push(`meta ${meta.width} ${meta.height} ${meta.frameRate} ${meta.numFrames} ${meta.swfVersion}`);
      // Size the player to the movie so that movie pixels are screen pixels.
      await page.evaluate(({ w, h }) => { const p = document.getElementById("player"); p.style.width = `${w}px`; p.style.height = `${h}px`; },
        { w: meta.width, h: meta.height });
      if (args.untilTrace) {
        await page.waitForFunction((t) => window.__traces.includes(t), args.untilTrace, { timeout: args.timeoutMs })
          .catch(() => lines.push(`error trace "${args.untilTrace}" never came`));
      }
      await page.waitForTimeout(args.waitMs);
      const box = await page.locator("#player").boundingBox();
      const png = await page.screenshot({ clip: { x: box.x, y: box.y, width: meta.width, height: meta.height } });
      if (args.screenshot) fs.writeFileSync(args.screenshot, png);
      if (args.probes.length) {
        const pixels = await page.evaluate(async ({ data, probes }) => {
          const img = new Image();
          img.src = `data:image/png;base64,${data}`;
          await img.decode();
          const c = document.createElement("canvas");
          c.width = img.width; c.height = img.height;
          const g = c.getContext("2d");
          g.drawImage(img, 0, 0);
          return probes.map(({ x, y }) => { const d = g.getImageData(x, y, 1, 1).data; return [x, y, d[0], d[1], d[2]]; });
        }, { data: png.toString("base64"), probes: args.probes });
        for (const p of pixels) lines.push(`pixel ${p.join(" ")}`);
      }
      const traces = await page.evaluate(() => window.__traces);
      for (const t of traces) lines.push(`trace ${t.replace(/\n/g, " ")}`);
    }
  } finally {
    await browser.close();
    server.close();
  }
  const text = lines.join("\n") + "\n";
  if (args.report) fs.writeFileSync(args.report, text);
  else process.stdout.write(text);
}

main().catch((e) => { console.error(String(e && e.stack || e)); process.exit(2); });
