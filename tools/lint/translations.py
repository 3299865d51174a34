"""Fails on a text of src/ that a language lacks, has left unfinished, or translates with other placeholders."""

import re
import subprocess
import sys
import tempfile
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[2]
PLACEHOLDER = re.compile(r"%L?(?:\d+|n)")


def read(path):
    """The translation elements of a Linguist file, by context, source text and disambiguation."""
    return {
        (context.findtext("name"), message.findtext("source"), message.findtext("comment")): message.find("translation")
        for context in ElementTree.parse(path).iter("context")
        for message in context.iter("message")
    }


def texts_in_sources():
    with tempfile.TemporaryDirectory() as folder:
        found = Path(folder) / "found.ts"
        subprocess.run(["lupdate", "-qt=5", "-silent", "-I", "src", "src", "-ts", found],
                       cwd=ROOT, check=True, stderr=subprocess.DEVNULL)
        return list(read(found))


def fault(source, translation):
    if translation is None:
        return "missing"
    forms = [form.text or "" for form in translation.findall("numerusform") or [translation]]
    if translation.get("type") or not all(form.strip() for form in forms):
        return "unfinished"
    if any(set(PLACEHOLDER.findall(form)) != set(PLACEHOLDER.findall(source)) for form in forms):
        return "other placeholders"
    return None


def main():
    texts = texts_in_sources()
    faults = {}
    for path in sorted((ROOT / "resources/translations").glob("*.ts")):
        translations = read(path)
        for text in texts:
            context, source, _ = text
            if found := fault(source, translations.get(text)):
                faults.setdefault(f"{context}: {source!r}: {found}", []).append(path.name)
    for description, files in faults.items():
        print(description, "in", ", ".join(files), file=sys.stderr)
    return 'See "Adding a text" in docs/resources.md.' if faults else 0


if __name__ == "__main__":
    sys.exit(main())
