#!/usr/bin/env python3
"""Writes the notices of the third-party code inside Qt's libraries, from the attribution files
Qt keeps beside that code, each with the licence text it names.

    qt-attributions.py QT_SOURCE_DIR OUTPUT_FILE
"""
import json
import pathlib
import sys


def entries(path):
    # Qt's attribution files hold line breaks inside strings, which strict JSON forbids.
    data = json.loads(path.read_text(encoding="utf-8"), strict=False)
    return data if isinstance(data, list) else [data]


def main():
    source, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    parts = [
        "Third-party code built into the Qt libraries of this package (Qt 6 qtbase), as Qt\n"
        "itself lists it. Some entries are for parts of Qt this build leaves out.\n"
    ]
    for path in sorted((source / "src").rglob("qt_attribution.json")):
        for entry in entries(path):
            lines = [
                "=" * 78,
                entry.get("Name", entry.get("Id", "")),
                "=" * 78,
            ]
            for key in ("Version", "Homepage", "QtUsage", "License", "Copyright"):
                if entry.get(key):
                    lines.append(f"{key}: {str(entry[key]).strip()}")
            files = entry.get("LicenseFiles") or [entry.get("LicenseFile")]
            for name in filter(None, files):
                licence = path.parent / name
                if licence.is_file():
                    lines += ["", licence.read_text(encoding="utf-8", errors="replace").strip()]
            parts.append("\n".join(lines) + "\n")
    output.write_text("\n".join(parts), encoding="utf-8", newline="\r\n")


if __name__ == "__main__":
    main()
