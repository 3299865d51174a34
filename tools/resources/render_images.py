"""Renders the image manifest into PNG files and writes the Qt resource list that names them.

Each PNG is named after the digest of its drawing, so only what has changed is rendered again.
"""

import argparse
import hashlib
import re
import subprocess
import sys
import xml.etree.ElementTree as xml
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

OPTIONS = {"stroke", "fill", "pad", "plate", "radius"}
SCALES = {"": 1, "@2x": 2}


class Artist:
    def __init__(self, resources, glyphs):
        self.own = resources / "svg"
        self.glyphs = glyphs
        self.theme = dict(re.findall(r"(\w+) *= *(\S+)", (resources / "dark.theme").read_text()))

    def colour(self, text):
        """The #RRGGBB and the opacity of a theme key or of a colour in Qt's notation, which has the alpha first."""
        match = re.fullmatch(r"#([0-9A-Fa-f]{2})?([0-9A-Fa-f]{6})", self.theme.get(text, text))
        if not match:
            raise ValueError(f"{text} is neither a colour nor a theme key")
        return "#" + match[2], f"{int(match[1] or 'FF', 16) / 255:.3f}"

    def figure(self, source, colour, options):
        figure = xml.parse(self.own / source if source.endswith(".svg") else self.glyphs / f"{source}.svg").getroot()
        if colour != "-":
            figure.attrib.update(zip(("color", "opacity"), self.colour(colour)))
        if "stroke" in options:
            figure.set("stroke-width", options["stroke"])
        if options.get("fill"):
            figure.attrib.update(zip(("fill", "fill-opacity"), self.colour(options["fill"])))
        elif "fill" in options:
            figure.set("fill", "currentColor")
        return figure

    def draw(self, source, size, colour, *words):
        options = dict(word.partition("=")[::2] for word in words)
        if unknown := options.keys() - OPTIONS:
            raise ValueError(f"unknown option {unknown.pop()}")
        width, height = map(int, size.split("x") if "x" in size else (size, size))
        pad = float(options.get("pad", 0))

        canvas = xml.Element("{http://www.w3.org/2000/svg}svg", width=str(width), height=str(height))
        if "plate" in options:
            fill, opacity = self.colour(options["plate"])
            radius = options.get("radius", str(min(width, height) / 2))
            xml.SubElement(canvas, "rect", width="100%", height="100%", rx=radius, fill=fill, opacity=opacity)
        figure = self.figure(source, colour, options)
        figure.attrib.update(x=str(pad), y=str(pad), width=str(width - 2 * pad), height=str(height - 2 * pad))
        canvas.append(figure)
        return xml.tostring(canvas)


def read_manifest(manifest, editions, artist):
    """The SVG text of every image, by resource path."""
    drawings = {}
    for number, line in enumerate(manifest.read_text().splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        try:
            for variant in sorted({line.replace("{edition}", edition) for edition in editions}):
                path, source, size, colour, *options = variant.split()
                drawing = artist.draw(source, size, colour, *options)
                if drawings.setdefault(path, drawing) != drawing:
                    raise ValueError(f"an earlier line draws {path} differently")
        except (ValueError, OSError, xml.ParseError) as error:
            sys.exit(f"{manifest}:{number}: error: {error}")
    return drawings


def render(png, drawing, scale):
    result = subprocess.run(["rsvg-convert", f"--zoom={scale}"], input=drawing, stdout=subprocess.PIPE, check=True)
    partial = png.with_suffix(".part")
    partial.write_bytes(result.stdout)
    partial.replace(png)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("manifest", type=Path)
    parser.add_argument("qrc", type=Path, help="the list to write; the PNG files go beside it")
    parser.add_argument("--glyphs", type=Path, required=True)
    parser.add_argument("--editions", nargs="+", required=True)
    arguments = parser.parse_args()

    xml.register_namespace("", "http://www.w3.org/2000/svg")
    artist = Artist(arguments.manifest.parent, arguments.glyphs)
    arguments.qrc.parent.mkdir(parents=True, exist_ok=True)
    qrc = xml.Element("RCC")
    files = xml.SubElement(qrc, "qresource", prefix="/image")
    missing = {}
    for path, drawing in read_manifest(arguments.manifest, arguments.editions, artist).items():
        for suffix, scale in SCALES.items():
            png = arguments.qrc.with_name(f"{hashlib.sha256(drawing).hexdigest()[:24]}{suffix}.png")
            xml.SubElement(files, "file", alias=f"{path.removesuffix('.png')}{suffix}.png").text = png.name
            if not png.exists():
                missing[png] = (png, drawing, scale)
    with ThreadPoolExecutor() as pool:
        list(pool.map(lambda job: render(*job), missing.values()))
    arguments.qrc.write_bytes(xml.tostring(qrc))


if __name__ == "__main__":
    main()
