#!/usr/bin/env python3
"""The figures an editor reads the texts by: shared headings, openings with a child's age, and
the characters that stand word for word in two texts.

  scripts/text-figures.py [--details] [TEXTS_DIR]

- headings: every heading with the number of texts it stands in (a text counts once); the
  libraries' age-band headings ("【0～2岁：…】") are left out.
- openings: texts whose first paragraph gives a child's age within its first sixty characters.
- shared runs: the share of all characters (line breaks and blanks removed) that lie inside a run
  of 30 or more characters standing in two or more texts, and the texts that share most.
"""
import collections
import pathlib
import re
import sys

RUN = 30
AGE_BAND = re.compile(r"^【\d+～\d+岁")
AGE = re.compile(r"[一二两三四五六七八九十\d]+(?:个)?(?:岁|个月|周岁)|岁半|刚满|不到[一二两三四五六七八九十]岁")


def load(folder):
    texts = {}
    for path in sorted(folder.glob("*.txt"), key=lambda p: int(p.stem)):
        texts[path.stem] = path.read_text(encoding="utf-8")
    return texts


def headings(texts):
    where = collections.defaultdict(set)
    for name, text in texts.items():
        for line in text.splitlines():
            line = line.strip()
            if line.startswith("【") and not AGE_BAND.match(line):
                where[line].add(name)
    return where


def first_paragraph(text):
    for line in text.splitlines():
        if line.startswith("    ") and line.strip():
            return line.strip()
    return ""


def age_openings(texts):
    found = {}
    for name, text in texts.items():
        head = first_paragraph(text)[:60]
        match = AGE.search(head)
        if match:
            found[name] = head
    return found


def squeezed(text):
    return re.sub(r"\s+", "", text)


def shared_runs(texts):
    bodies = {name: squeezed(text) for name, text in texts.items()}
    owners = collections.defaultdict(set)
    for name, body in bodies.items():
        for i in range(len(body) - RUN + 1):
            owners[body[i:i + RUN]].add(name)
    covered_total = 0
    total = 0
    pairs = collections.Counter()
    for name, body in bodies.items():
        covered = bytearray(len(body))
        for i in range(len(body) - RUN + 1):
            others = owners[body[i:i + RUN]]
            if len(others) > 1:
                covered[i:i + RUN] = b"\x01" * RUN
                for other in others:
                    if other != name:
                        pairs[tuple(sorted((name, other)))] += 1
        covered_total += sum(covered)
        total += len(body)
    return covered_total, total, pairs


def runs_between(texts, a, b):
    """The shared runs of two texts, each as one string."""
    x, y = squeezed(texts[a]), squeezed(texts[b])
    grams = {y[i:i + RUN] for i in range(len(y) - RUN + 1)}
    runs, i = [], 0
    while i <= len(x) - RUN:
        if x[i:i + RUN] in grams:
            j = i + RUN
            while j < len(x) and x[j - RUN + 1:j + 1] in grams:
                j += 1
            runs.append(x[i:j])
            i = j
        else:
            i += 1
    return runs


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    details = "--details" in sys.argv
    folder = pathlib.Path(args[0] if args else pathlib.Path(__file__).resolve().parent.parent / "resources/texts")
    texts = load(folder)

    where = headings(texts)
    crowded = sorted(((len(v), k) for k, v in where.items() if len(v) > 5), reverse=True)
    print(f"headings in more than five texts: {len(crowded)}")
    for count, heading in crowded:
        print(f"  {count:3d}  {heading}  ({' '.join(sorted(where[heading], key=int))})")

    openings = age_openings(texts)
    print(f"openings with a child's age: {len(openings)} of {len(texts)} (at most {len(texts) // 3})")
    if details:
        for name, head in openings.items():
            print(f"  {name}: {head}")

    covered, total, pairs = shared_runs(texts)
    print(f"characters in shared runs of {RUN}+: {covered} of {total} = {100.0 * covered / total:.2f} %")
    for (a, b), count in pairs.most_common(15 if details else 8):
        print(f"  {a} / {b}: {count}")
        if details:
            for run in runs_between(texts, a, b):
                print(f"      {run}")


if __name__ == "__main__":
    main()
