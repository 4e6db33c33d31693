"""Turns a folder of assets/, or what a generator writes, into one C++ resource file.

usage: pack_assets.py RCC SOURCE OUTPUT.cpp

A generator is called with an empty folder; a file it writes as FOLDER/art/cards/back.svg becomes
qrc:/art/cards/back.svg. A file of assets/ keeps its path below assets/.
"""
import shutil
import subprocess
import sys
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

rcc, source, output = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3]).resolve()

if source.is_dir():
    root, folder = Path(__file__).resolve().parent.parent / "assets", source.resolve()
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
subprocess.run([rcc, "--format-version", "1", "--no-zstd", "--name", output.stem, "-o", output, listing], check=True)
