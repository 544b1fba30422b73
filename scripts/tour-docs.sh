#!/usr/bin/env bash
# The README's pictures from the last `make tour`: docs/screenshots/ takes the reader's launcher,
# catalogue and first page (the window alone), the catalogue on a 1920 x 1080 screen, and the
# installer's six pages in two rows. Without metadata, so that an unchanged screen gives an
# unchanged file.
#   scripts/tour-docs.sh [TOUR_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
tour="${1:-build/tour}"
docs=docs/screenshots
fail() { echo "tour-docs: $*" >&2; exit 1; }
picture() {
  [ -f "$tour/$1" ] || fail "$tour/$1 is missing: run make tour"
  convert "$tour/$1" -strip "$docs/$2"
}
mkdir -p "$docs"
picture window/01-launcher.png launcher.png
picture window/03-topic-7.png catalogue.png
picture 1920x1080/04-entry-3-marked.png catalogue-1920x1080.png
picture window/10-entry-page-1.png reader-page.png
pages=()
for page in 0-welcome 1-agreement 2-folder 3-ready 4-installing 5-finished; do
  [ -f "$tour/setup-$page.png" ] || fail "$tour/setup-$page.png is missing: run make tour"
  pages+=("$tour/setup-$page.png")
done
convert \( "${pages[@]:0:3}" +append \) \( "${pages[@]:3:3}" +append \) -append -strip "$docs/setup-pages.png"
echo "tour-docs: $docs refreshed from $tour"
