#!/usr/bin/env python3
"""Writes the translations of a Qt .ts file as JSON for the web page.

Usage: translations_json.py IN.ts OUT.json

The JSON is a list of [context, source, translation], one for each message
that lrelease would put into the program's .qm file: messages with a
translation text, but for those lupdate marked vanished or obsolete.
"""
import json
import sys
import xml.etree.ElementTree as ElementTree


def text_of(element):
    """The text of a source or translation, with the control characters that
    lupdate writes as <byte value="xd"/> elements put back."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def messages(ts_path):
    root = ElementTree.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("vanished", "obsolete"):
                continue
            text = text_of(translation)
            if text:
                yield [name, text_of(message.find("source")), text]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    entries = list(messages(sys.argv[1]))
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        json.dump(entries, out, ensure_ascii=False, separators=(",", ":"))
        out.write("\n")


if __name__ == "__main__":
    main()
