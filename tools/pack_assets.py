"""Turns a folder of assets/, or what a generator writes, into one C++ resource file.

usage: pack_assets.py [--as-they-stand] RCC SOURCE OUTPUT.cpp [ROOT]

A generator is called with an empty folder; a file it writes as FOLDER/art/cards/back.svg becomes
qrc:/art/cards/back.svg. A file of a folder keeps its path below ROOT, or else below assets/. With --fast the files
are taken as they stand, for files that pack themselves, and the pack says where its bytes lie in the program, as
STEM_pack_begin and STEM_pack_end, so that the pages of what was read can be let go.
"""
import shutil
import subprocess
import sys
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

arguments = sys.argv[1:]
as_they_stand = arguments[0] == "--as-they-stand"
arguments = arguments[as_they_stand:]
rcc, source, output = arguments[0], Path(arguments[1]), Path(arguments[2]).resolve()

if source.is_dir():
    root = Path(arguments[3]).resolve() if len(arguments) > 3 else Path(__file__).resolve().parent.parent / "assets"
    folder = source.resolve()
else:
    root = folder = output.with_suffix("")
    shutil.rmtree(root, ignore_errors=True)
    root.mkdir()
    subprocess.run([sys.executable, "-B", source, root], check=True)

entries = [
    f"<file alias={quoteattr(file.relative_to(root).as_posix())}>{escape(str(file))}</file>"
    for file in sorted(folder.rglob("*"))
    if file.is_file()
]
listing = output.with_suffix(".qrc")
listing.write_text('<RCC><qresource prefix="/">\n' + "\n".join(entries) + "\n</qresource></RCC>\n")
# Format 1 holds no time stamps, so the same files always give the same output.
options = ["--format-version", "1", "--no-compress" if as_they_stand else "--no-zstd"]
subprocess.run([rcc, *options, "--name", output.stem, "-o", output, listing], check=True)
if as_they_stand:
    with output.open("a") as code:
        code.write(
            f"\nextern const unsigned char* const {output.stem}_pack_begin = qt_resource_data;\n"
            f"extern const unsigned char* const {output.stem}_pack_end = qt_resource_data + sizeof qt_resource_data;\n"
        )
