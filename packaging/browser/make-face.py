#!/usr/bin/python3
"""The Japanese face of the browser build: IPA P Gothic cut down to the characters the lesson
can show, renamed, with its licence.

    make-face.py SOURCE_ROOT OUT_DIR

writes OUT_DIR/LessonPGothic.ttf, OUT_DIR/LICENSE-LessonPGothic.txt and OUT_DIR/face-characters.txt
(the characters kept, one line of text). The IPA Font License requires a derived font (a subset is
one) to carry a name without "IPA" in its font and file names, and to ship the licence; the
copyright notice stays as it is.

The characters come from the sources: every character of the program's own texts (any
non-ASCII character in app/, scene/, journey/, pen/ and the page), the Japanese texts of Qt's
menus that the text fields show, the full-width digits, letters and signs a teacher may type, the
ideographic space, and all printable ASCII (numbers, exponents, "NaN", "Inf").
"""

import pathlib
import struct
import subprocess
import sys
import tempfile

from fontTools.ttLib import TTFont

FAMILY = "Lesson P Gothic"
POSTSCRIPT = "LessonPGothic"
FILE = "LessonPGothic.ttf"
SOURCE_FACE = pathlib.Path("/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf")
LICENCE_SOURCE = pathlib.Path("/usr/share/doc/fonts-ipafont-gothic/copyright")
QT_JAPANESE = pathlib.Path("/usr/share/qt6/translations/qtbase_ja.qm")
# The Qt classes whose texts the lesson's text box and speed box show (their context menus).
QT_CONTEXTS = {"QLineEdit", "QWidgetTextControl", "QUnicodeControlCharacterMenu"}
SOURCE_FOLDERS = ("app", "scene", "journey", "pen")
PAGE = "packaging/browser/index.html"


def qm_translations(path, contexts):
    """The translations of the given contexts in a Qt .qm file."""
    data = path.read_bytes()
    pos = 16  # past the magic number
    messages = b""
    while pos + 5 <= len(data):
        tag, length = data[pos], struct.unpack(">I", data[pos + 1:pos + 5])[0]
        if tag == 0x69:  # the messages block
            messages = data[pos + 5:pos + 5 + length]
        pos += 5 + length
    texts, translations, context = [], [], None
    pos = 0
    while pos < len(messages):
        tag = messages[pos]
        pos += 1
        if tag == 0x01:  # end of one message
            if context in contexts:
                texts.extend(translations)
            translations, context = [], None
        elif tag == 0x03:  # translation, UTF-16 big-endian
            length = struct.unpack(">I", messages[pos:pos + 4])[0]
            pos += 4
            if length != 0xFFFFFFFF:
                translations.append(messages[pos:pos + length].decode("utf-16-be"))
                pos += length
        elif tag in (0x06, 0x07, 0x08):  # source text, context, comment: 8-bit
            length = struct.unpack(">I", messages[pos:pos + 4])[0]
            value = messages[pos + 4:pos + 4 + length]
            pos += 4 + length
            if tag == 0x07:
                context = value.decode("utf-8")
        elif tag == 0x05:  # obsolete hash
            pos += 4
        else:
            raise ValueError(f"{path}: unknown tag {tag:#x}")
    return texts


def characters(root):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars |= {chr(c) for c in range(0xFF01, 0xFF5F)}  # full-width forms of ASCII
    chars.add("\u3000")  # ideographic space
    files = [p for folder in SOURCE_FOLDERS for p in sorted((root / folder).rglob("*"))
             if p.suffix in (".cpp", ".h")]
    files.append(root / PAGE)
    for path in files:
        chars |= {c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F}
    for text in qm_translations(QT_JAPANESE, QT_CONTEXTS):
        chars |= set(text)
    return "".join(sorted(c for c in chars if c.isprintable() or c == "\u3000"))


def rename(font):
    names = font["name"]
    for record in names.names:
        if record.nameID in (1, 4, 16):
            record.string = FAMILY
        elif record.nameID == 3:
            record.string = f"{POSTSCRIPT} 003.03 subset"
        elif record.nameID == 6:
            record.string = POSTSCRIPT
    for record in names.names:
        if record.nameID in (1, 3, 4, 6, 16):
            assert "IPA" not in record.toUnicode(), record


def licence():
    lines = LICENCE_SOURCE.read_text(encoding="utf-8").splitlines()
    start = [i for i, line in enumerate(lines) if line == "License: IPA-1"][-1]
    body = []
    for line in lines[start + 1:]:
        if line.startswith("License:"):
            break
        body.append("" if line.strip() == "." else line[1:])
    while body and not body[-1]:
        body.pop()
    return ("Lesson P Gothic (LessonPGothic.ttf) is a subset of IPA P Gothic (IPAPGothic,\n"
            "Version 003.03) holding only the characters this lesson shows, renamed as the\n"
            "licence below requires of a derived program. It is distributed under that licence.\n"
            "The original font: https://moji.or.jp/ipafont/\n\n" + "\n".join(body) + "\n")


def main():
    root, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    text = characters(root)
    (out / "face-characters.txt").write_text(text, encoding="utf-8")
    with tempfile.TemporaryDirectory() as tmp:
        subset = pathlib.Path(tmp) / "subset.ttf"
        text_file = pathlib.Path(tmp) / "text.txt"
        text_file.write_text(text, encoding="utf-8")
        subprocess.run(["pyftsubset", str(SOURCE_FACE), f"--text-file={text_file}",
                        f"--output-file={subset}", "--layout-features=*", "--name-IDs=*",
                        "--name-languages=*", "--notdef-outline", "--no-hinting"], check=True)
        font = TTFont(subset)
        rename(font)
        font.save(out / FILE)
    (out / "LICENSE-LessonPGothic.txt").write_text(licence(), encoding="utf-8")


if __name__ == "__main__":
    main()
