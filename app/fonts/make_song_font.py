#!/usr/bin/python3
"""Builds the program's own Song-style face from an installed one.

Usage: make_song_font.py SOURCE_FONT FAMILY OUTPUT TEXT_FILE...

Every window's text is Chinese. A full CJK face is 25 MB with its glyphs
spread over the whole file, so each character drawn maps a fresh stretch of
it: a few windows cost megabytes of memory and the face takes milliseconds to
open. This keeps, of the face named FAMILY in SOURCE_FONT (a .ttc or .otf),
only the characters the program's own texts use (read from TEXT_FILEs),
printable ASCII and the characters a clock line may show, renamed so that it
cannot be taken for the full face. Anything else the user types is drawn by
the full face, which Qt falls back to.

Only the Regular face is kept: bold and italic are made from it when drawn,
as they are for 宋体, which has no others.

宋体 draws Latin letters, digits and ASCII signs half an em wide, and every
window was laid out with them so: a material name such as 不锈钢线SUS304 just
fits its box. The source face's own Latin is proportional and wider, so each
printable ASCII character is mapped to the face's half-width form of it (its
'hwid' feature) instead.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

NEW_FAMILY = "Kestrum Song"
ASKED_FOR = "宋体"  # ui::kSongTi
CHINESE = 0x804  # Windows language id, Chinese (PRC)
NEW_POSTSCRIPT = "KestrumSong-Regular"
# Printable ASCII; the en space labels draw blanks with; what a clock line
# may show in a Chinese locale.
EXTRA = ("".join(chr(c) for c in range(0x20, 0x7F)) + "\u2002" + "上午下午年月日时分秒星期一二三四五六" +
         "０１２３４５６７８９：／")


def face_index(path, family):
    if not path.lower().endswith((".ttc", ".otc")):
        return 0
    for i, font in enumerate(TTCollection(path, lazy=True).fonts):
        if font["name"].getDebugName(1) == family:
            return i
    sys.exit(f"{path} has no face of the family {family}")


def half_width_forms(font):
    """The face's 'hwid' substitutions, glyph name to glyph name."""
    forms = {}
    if "GSUB" not in font:
        return forms
    gsub = font["GSUB"].table
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag != "hwid":
            continue
        for index in record.Feature.LookupListIndex:
            for table in gsub.LookupList.Lookup[index].SubTable:
                forms.update(getattr(table, "mapping", None) or {})
    return forms


def use_half_width_ascii(font):
    forms = half_width_forms(font)
    for table in font["cmap"].tables:
        if not table.isUnicode():
            continue
        for code in range(0x20, 0x7F):
            glyph = table.cmap.get(code)
            if glyph in forms:
                table.cmap[code] = forms[glyph]
    missing = [chr(c) for c in range(0x20, 0x7F)
               if font["hmtx"][font.getBestCmap()[c]][0] * 2 != font["head"].unitsPerEm]
    if missing:
        sys.exit(f"the face has no half-width form of {''.join(missing)!r}")


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    source, family, output, *texts = sys.argv[1:]
    chars = set(EXTRA)
    for path in texts:
        with open(path, encoding="utf-8") as f:
            chars.update(c for c in f.read() if c >= " ")

    options = subset.Options()
    options.font_number = face_index(source, family)
    options.layout_features = ["*"]
    options.name_IDs = ["*"]  # the copyright and licence stay with the face
    options.name_languages = ["*"]
    options.notdef_outline = True
    font = subset.load_font(source, options, lazy=True)
    use_half_width_ascii(font)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(chars)))
    subsetter.subset(font)

    names = font["name"]
    old_full = names.getDebugName(4) or family
    for record in list(names.names):
        if record.nameID in (1, 16) and record.platformID == 3 and record.langID == CHINESE:
            # Its Chinese family name is the one the windows ask for: a face
            # of the family asked for is found at once, where one of another
            # name is found only after the font system has been searched for
            # that name, its aliases and stand-ins for it.
            record.string = ASKED_FOR
        elif record.nameID in (1, 16):
            record.string = NEW_FAMILY
        elif record.nameID == 4:
            record.string = NEW_FAMILY
        elif record.nameID == 3:
            record.string = f"{NEW_POSTSCRIPT};subset of {old_full}"
        elif record.nameID == 6:
            record.string = NEW_POSTSCRIPT
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [NEW_POSTSCRIPT]
        top = cff.topDictIndex[0]
        for key in ("FullName", "FamilyName"):
            if hasattr(top, key):
                setattr(top, key, NEW_FAMILY)
    font.save(output)


if __name__ == "__main__":
    main()
