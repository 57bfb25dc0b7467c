"""Merges the areas' text files into one table for each language.

usage: merge_texts.py OUTPUT_FOLDER FILE...

Each file holds {"KEY": {"en": "...", "es": "...", "pt": "..."}}. Nothing is written when a key occurs twice,
lacks a language, or has other places ("{0}") in one language than in another.
"""

import json
import re
import sys
from pathlib import Path

LANGUAGES = ("en", "es", "pt")
PLACE = re.compile(r"\{\d+\}")


class TextError(Exception):
    pass


def without_duplicates(members):
    unique = {}
    for name, value in members:
        if name in unique:
            raise TextError(f'"{name}" occurs twice')
        unique[name] = value
    return unique


def check_entry(key, texts):
    if not isinstance(texts, dict) or sorted(texts) != sorted(LANGUAGES):
        raise TextError(f'"{key}" needs exactly the languages {", ".join(LANGUAGES)}')
    if not all(isinstance(text, str) and text for text in texts.values()):
        raise TextError(f'"{key}" has an empty text')
    if len({frozenset(PLACE.findall(text)) for text in texts.values()}) > 1:
        raise TextError(f'"{key}" has different places in its languages')


def read_entries(files):
    entries, origins = {}, {}
    for file in files:
        try:
            area = json.loads(file.read_text(encoding="utf-8"), object_pairs_hook=without_duplicates)
            for key, texts in area.items():
                if key in entries:
                    raise TextError(f'"{key}" is also in {origins[key].name}')
                check_entry(key, texts)
                entries[key], origins[key] = texts, file
        except (TextError, ValueError) as failure:
            sys.exit(f"{file}: error: {failure}")
    return entries


def main(folder, *files):
    entries = read_entries(map(Path, files))
    Path(folder).mkdir(parents=True, exist_ok=True)
    for language in LANGUAGES:
        table = [{"key": key, "text": entries[key][language]} for key in sorted(entries)]
        content = json.dumps(table, ensure_ascii=False, indent=1)
        Path(folder, f"localization_{language}.json").write_text(content + "\n", encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
