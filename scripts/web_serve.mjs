// Serves the built web page (build/web/page, or the folder given) on http://localhost:PORT/, as a
// host must for the game: cross-origin isolated (the game's threads need shared memory), compressed,
// and never cached by the browser's HTTP cache (the service worker keeps the page offline instead).
// Usage: node scripts/web_serve.mjs [PORT] [FOLDER]   (PORT 0: any free one, printed)
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, resolve } from "node:path";
import { gzipSync } from "node:zlib";

const port = Number(process.argv[2] ?? 8080);
const root = resolve(process.argv[3] ?? new URL("../build/web/page", import.meta.url).pathname);
const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json", ".json": "application/json", ".png": "image/png",
  ".woff": "font/woff", ".mp4": "video/mp4", ".txt": "text/plain; charset=utf-8",
};
// Already compressed: gzip would only cost time.
const stored = new Set([".png", ".woff", ".mp4"]);

async function answer(request, response) {
  const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
  const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
  if (!file.startsWith(root + "/") || request.method !== "GET") {
    response.writeHead(404).end();
    return;
  }
  let body;
  try {
    body = await readFile(file);
  } catch {
    response.writeHead(404).end();
    return;
  }
  const headers = {
    "Content-Type": types[extname(file)] ?? "application/octet-stream",
    "Cross-Origin-Opener-Policy": "same-origin",
    "Cross-Origin-Embedder-Policy": "require-corp",
    "Cross-Origin-Resource-Policy": "same-origin",
    "Cache-Control": "no-cache",
  };
  if (!stored.has(extname(file)) && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "")) {
    body = gzipSync(body, { level: 9 });
    headers["Content-Encoding"] = "gzip";
  }
  headers["Content-Length"] = body.length;
  response.writeHead(200, headers).end(body);
}

const server = createServer((request, response) => {
  answer(request, response).catch(() => response.writeHead(500).end());
});
server.listen(port, "127.0.0.1", () => console.log(`serving ${root} on http://localhost:${server.address().port}/`));
