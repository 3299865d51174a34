"""Fails on an include in src/ that points up or sideways in the layering, or that brings Qt where none belongs."""

import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parents[2] / "src"

# Top layer first. A folder may include itself and the layers below its own.
APPLICATION = [
    ["startup"],
    ["mainwindow"],
    ["results", "settings", "models"],
    ["account"],
    ["widgets", "tasks"],
    ["app"],
    ["media"],
    ["platform"],
]
WORKERS = [["worker_cpu"], ["worker_dml"], ["worker"], ["tasks/ipc"], ["media"], ["platform"]]

# Subfolders that are libraries of their own, without Qt, and all that they may include.
PLAIN_SUBFOLDERS = {
    "tasks/ipc": {"platform"},
    "tasks/client": {"tasks/ipc", "platform"},
    "models/downloader": {"platform"},
}
WITHOUT_QT = {folder for layer in WORKERS for folder in layer} | set(PLAIN_SUBFOLDERS)

INCLUDE = re.compile(r'\s*#\s*include\s*(["<])([^">]+)')


def folder_of(path):
    return next((folder for folder in PLAIN_SUBFOLDERS if path.startswith(folder + "/")), path.split("/")[0])


def allowed_from(folder):
    if folder in PLAIN_SUBFOLDERS:
        return PLAIN_SUBFOLDERS[folder] | {folder}
    for layers in (APPLICATION, WORKERS):
        for depth, layer in enumerate(layers):
            if folder in layer:
                allowed = {folder}.union(*layers[depth + 1 :])
                return allowed | {sub for sub in PLAIN_SUBFOLDERS if sub.split("/")[0] in allowed}
    return set()


def fault(folder, delimiter, header):
    if delimiter == "<":
        return f"{folder}/ must not use Qt" if header.startswith("Q") and folder in WITHOUT_QT else None
    if "/" not in header:
        return None if header.startswith("ui_") or header.endswith(".moc") else "includes start at src/"
    return None if folder_of(header) in allowed_from(folder) else f"{folder}/ must not include {header}"


def faults():
    for source in sorted([*SRC.rglob("*.h"), *SRC.rglob("*.cpp")]):
        path = source.relative_to(SRC).as_posix()
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            include = INCLUDE.match(line)
            if include and (text := fault(folder_of(path), *include.groups())):
                yield f"src/{path}:{number}: {text}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or None)
