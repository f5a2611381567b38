#!/usr/bin/env python3
"""Writes the documents, folders and web page of the application folder.

    make_documents.py OUTDIR

Everything goes under OUTDIR/x/: the supervised tests, course notes and
document sheets that the two section menus open, the folders of extra
material and the page of links. Each file is sample content that names its
subject and chapter and says that the teacher replaces it with the real one.

Formats: .docx is an Office Open XML package; .doc is a Word 97-2003 binary
document (an OLE2 compound file holding the WordDocument and 1Table streams);
.html is a self-contained UTF-8 page. Nothing depends on the clock or on the
machine: zip entries carry a fixed date, so every run writes the same bytes.
"""

import io
import os
import re
import struct
import sys
import zipfile
from xml.sax.saxutils import escape

# ---------------------------------------------------------------------------
# Document model: a list of paragraphs, each with a kind (its look) and a
# language (its direction and fonts).
# ---------------------------------------------------------------------------


class Para:
    __slots__ = ("kind", "lang", "text", "new_page")

    def __init__(self, kind, lang, text, new_page=False):
        if lang == "fr":
            text = french_spacing(text)
        self.kind, self.lang, self.text, self.new_page = kind, lang, text, new_page


def french_spacing(text):
    """No-break spaces where French typography keeps things on one line:
    before ? ! : ; and », after «, before units (38 °C), and between groups
    of digits (3 000)."""
    text = re.sub(r" ([?!:;»])", "\u00a0\\1", text)
    text = text.replace("« ", "«\u00a0")
    text = re.sub(r"(\d) (°C|%)", "\\1\u00a0\\2", text)
    return re.sub(r"(\d) (\d{3})\b", "\\1\u00a0\\2", text)


class Look:
    def __init__(self, bold, italic, size, colour, centred, before, after):
        self.bold, self.italic, self.size, self.colour = bold, italic, size, colour
        self.centred, self.before, self.after = centred, before, after


# Sizes in half-points, spacing in twips.
LOOKS = {
    "note": Look(False, True, 20, "C00000", True, 0, 240),
    "title": Look(True, False, 34, "1F4E79", True, 120, 120),
    "subtitle": Look(False, False, 24, "404040", True, 0, 240),
    "heading": Look(True, False, 27, "2E74B5", False, 240, 100),
    "body": Look(False, False, 24, "000000", False, 0, 120),
    "question": Look(False, False, 24, "000000", False, 0, 60),
    "line": Look(False, False, 24, "808080", False, 0, 100),
}
LATIN_FONT = "Arial"
ARABIC_FONT = "Amiri"
ARABIC_SIZE_BONUS = 4  # Naskh letters look small beside Arial at the same size


def rtl(para):
    return para.lang == "ar"


# ---------------------------------------------------------------------------
# Office Open XML (.docx)
# ---------------------------------------------------------------------------

ZIP_DATE = (1980, 1, 1, 0, 0, 0)
W_NS = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
R_NS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG_REL_NS = "http://schemas.openxmlformats.org/package/2006/relationships"
XML_HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'

CONTENT_TYPES = XML_HEAD + (
    '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    '<Default Extension="xml" ContentType="application/xml"/>'
    '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>'
    '<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>'
    '<Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>'
    '<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>'
    '<Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/>'
    "</Types>")

PACKAGE_RELS = XML_HEAD + (
    f'<Relationships xmlns="{PKG_REL_NS}">'
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>'
    '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>'
    '<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties" Target="docProps/app.xml"/>'
    "</Relationships>")

DOCUMENT_RELS = XML_HEAD + (
    f'<Relationships xmlns="{PKG_REL_NS}">'
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>'
    '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings" Target="settings.xml"/>'
    "</Relationships>")

STYLES = XML_HEAD + (
    f'<w:styles xmlns:w="{W_NS}">'
    "<w:docDefaults><w:rPrDefault><w:rPr>"
    f'<w:rFonts w:ascii="{LATIN_FONT}" w:hAnsi="{LATIN_FONT}" w:eastAsia="{LATIN_FONT}" w:cs="{ARABIC_FONT}"/>'
    '<w:sz w:val="24"/><w:szCs w:val="28"/><w:lang w:val="fr-FR" w:eastAsia="fr-FR" w:bidi="ar-MA"/>'
    "</w:rPr></w:rPrDefault>"
    '<w:pPrDefault><w:pPr><w:spacing w:after="120" w:line="264" w:lineRule="auto"/></w:pPr></w:pPrDefault>'
    "</w:docDefaults>"
    '<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>'
    '<w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/><w:basedOn w:val="Normal"/>'
    '<w:next w:val="Normal"/><w:qFormat/><w:pPr><w:keepNext/></w:pPr></w:style>'
    '<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/>'
    '<w:next w:val="Normal"/><w:qFormat/><w:pPr><w:keepNext/><w:outlineLvl w:val="0"/></w:pPr></w:style>'
    '<w:style w:type="character" w:default="1" w:styleId="DefaultParagraphFont">'
    '<w:name w:val="Default Paragraph Font"/><w:uiPriority w:val="1"/><w:semiHidden/></w:style>'
    "</w:styles>")

SETTINGS = XML_HEAD + (
    f'<w:settings xmlns:w="{W_NS}"><w:defaultTabStop w:val="709"/>'
    '<w:characterSpacingControl w:val="doNotCompress"/><w:compat>'
    '<w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/>'
    "</w:compat></w:settings>")

STYLE_OF_KIND = {"title": "Title", "heading": "Heading1"}


def docx_paragraph(para):
    look = LOOKS[para.kind]
    ppr = []
    if para.kind in STYLE_OF_KIND:
        ppr.append(f'<w:pStyle w:val="{STYLE_OF_KIND[para.kind]}"/>')
    if para.new_page:
        ppr.append("<w:pageBreakBefore/>")
    if rtl(para):
        ppr.append("<w:bidi/>")
    ppr.append(f'<w:spacing w:before="{look.before}" w:after="{look.after}"/>')
    if look.centred:
        ppr.append('<w:jc w:val="center"/>')
    rpr = []
    if rtl(para):
        rpr.append("<w:rtl/>")
    if look.bold:
        rpr.append("<w:b/><w:bCs/>")
    if look.italic:
        rpr.append("<w:i/><w:iCs/>")
    rpr.append(f'<w:color w:val="{look.colour}"/>')
    rpr.append(f'<w:sz w:val="{look.size}"/><w:szCs w:val="{look.size + ARABIC_SIZE_BONUS}"/>')
    if rtl(para):
        rpr.append('<w:lang w:bidi="ar-MA"/>')
    else:
        rpr.append('<w:lang w:val="fr-FR"/>')
    text = escape(para.text)
    return (f"<w:p><w:pPr>{''.join(ppr)}<w:rPr>{''.join(rpr)}</w:rPr></w:pPr>"
            f'<w:r><w:rPr>{"".join(rpr)}</w:rPr><w:t xml:space="preserve">{text}</w:t></w:r></w:p>')


def docx_bytes(title, paras):
    section_rtl = all(rtl(p) for p in paras)
    body = "".join(docx_paragraph(p) for p in paras)
    sect = ('<w:sectPr><w:pgSz w:w="11906" w:h="16838"/>'
            '<w:pgMar w:top="1134" w:right="1134" w:bottom="1134" w:left="1134" '
            'w:header="709" w:footer="709" w:gutter="0"/>'
            + ("<w:bidi/>" if section_rtl else "") + "</w:sectPr>")
    document = XML_HEAD + (f'<w:document xmlns:w="{W_NS}" xmlns:r="{R_NS}"><w:body>'
                           f"{body}{sect}</w:body></w:document>")
    core = XML_HEAD + (
        '<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" '
        'xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" '
        'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">'
        f"<dc:title>{escape(title)}</dc:title><dc:creator>SVT 2AC</dc:creator>"
        '<dcterms:created xsi:type="dcterms:W3CDTF">2024-01-01T00:00:00Z</dcterms:created>'
        '<dcterms:modified xsi:type="dcterms:W3CDTF">2024-01-01T00:00:00Z</dcterms:modified>'
        "</cp:coreProperties>")
    app = XML_HEAD + (
        '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties">'
        "<Application>SVT 2AC</Application></Properties>")
    parts = [
        ("[Content_Types].xml", CONTENT_TYPES),
        ("_rels/.rels", PACKAGE_RELS),
        ("docProps/core.xml", core),
        ("docProps/app.xml", app),
        ("word/document.xml", document),
        ("word/_rels/document.xml.rels", DOCUMENT_RELS),
        ("word/styles.xml", STYLES),
        ("word/settings.xml", SETTINGS),
    ]
    return zip_bytes(parts)


def zip_bytes(parts):
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w") as archive:
        for name, text in parts:
            info = zipfile.ZipInfo(name, date_time=ZIP_DATE)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 0
            info.external_attr = 0
            archive.writestr(info, text.encode("utf-8"), compresslevel=9)
    return buf.getvalue()


# ---------------------------------------------------------------------------
# Word 97-2003 binary (.doc)
#
# One piece of Unicode text in the WordDocument stream, one formatting run
# per paragraph (CHPX and PAPX pages of 512 bytes), one section, a style
# sheet with "Normal" and "Default Paragraph Font", a font table, a document
# properties block and the piece table in the 1Table stream. Both streams are
# padded to at least 4096 bytes so that the compound file needs no mini
# stream.
# ---------------------------------------------------------------------------

FONTS = [  # (name, ffid: pitch | TrueType | family)
    ("Times New Roman", 0x16),
    ("Symbol", 0x15),
    (LATIN_FONT, 0x26),
    (ARABIC_FONT, 0x16),
]
FTC_LATIN, FTC_ARABIC = 2, 3
LID_FRENCH, LID_ARABIC = 0x040C, 0x1801  # French (France), Arabic (Morocco)
TEXT_FC = 0x400  # where the text starts in the WordDocument stream
PAGE = 512


def sprm(opcode, value):
    """One property modifier; the operand size follows from the opcode."""
    size = {0: 1, 1: 1, 2: 2, 3: 4, 4: 2, 5: 2, 7: 3}[opcode >> 13]
    return struct.pack("<H", opcode) + value.to_bytes(size, "little", signed=value < 0)


def colour_ref(hex_rgb):
    r, g, b = (int(hex_rgb[i:i + 2], 16) for i in (0, 2, 4))
    return r | (g << 8) | (b << 16)


def doc_char_props(para):
    look = LOOKS[para.kind]
    props = b""
    if rtl(para):
        props += sprm(0x085A, 1)  # sprmCFBiDi
        props += sprm(0x085C, int(look.bold))  # sprmCFBoldBi
        props += sprm(0x085D, int(look.italic))  # sprmCFItalicBi
        props += sprm(0x4A5E, FTC_ARABIC)  # sprmCFtcBi
        props += sprm(0x4A61, look.size + ARABIC_SIZE_BONUS)  # sprmCHpsBi
        props += sprm(0x485F, LID_ARABIC)  # sprmCLidBi
    props += sprm(0x0835, int(look.bold))  # sprmCFBold
    props += sprm(0x0836, int(look.italic))  # sprmCFItalic
    props += sprm(0x4A4F, FTC_LATIN)  # sprmCRgFtc0
    props += sprm(0x4A43, look.size)  # sprmCHps
    props += sprm(0x4873, LID_FRENCH)  # sprmCRgLid0
    props += sprm(0x6870, colour_ref(look.colour))  # sprmCCv
    return props


def doc_para_props(para):
    look = LOOKS[para.kind]
    props = sprm(0x2441, int(rtl(para)))  # sprmPFBiDi
    if look.centred:
        props += sprm(0x2403, 1)  # sprmPJc80: centred
    props += sprm(0xA413, look.before)  # sprmPDyaBefore
    props += sprm(0xA414, look.after)  # sprmPDyaAfter
    if para.kind in ("title", "heading"):
        props += sprm(0x2406, 1)  # sprmPFKeepFollow
    if para.new_page:
        props += sprm(0x2407, 1)  # sprmPFPageBreakBefore
    return props


def fkp_pages(runs, entry_size, encode):
    """Packs (fc_start, fc_end, props) runs into 512-byte formatted disk pages.

    Each page starts with the run boundaries (crun + 1 FCs), then one entry of
    entry_size bytes per run whose first byte is the word offset of the run's
    properties; properties fill the page from the end; the last byte is crun.
    Returns [(first fc, page bytes)]."""
    pages = []
    i = 0
    while i < len(runs):
        chunk, blobs = [], []
        top = PAGE - 1
        while i < len(runs):
            blob = encode(runs[i][2])
            new_top = (top - len(blob)) & ~1
            head = 4 * (len(chunk) + 2) + entry_size * (len(chunk) + 1)
            if new_top < head:
                break
            chunk.append(runs[i])
            blobs.append((new_top, blob))
            top = new_top
            i += 1
        page = bytearray(PAGE)
        fcs = [run[0] for run in chunk] + [chunk[-1][1]]
        struct.pack_into(f"<{len(fcs)}I", page, 0, *fcs)
        base = 4 * len(fcs)
        for k, (offset, blob) in enumerate(blobs):
            page[base + entry_size * k] = offset // 2
            page[offset:offset + len(blob)] = blob
        page[PAGE - 1] = len(chunk)
        pages.append((fcs[0], bytes(page)))
    return pages


def encode_chpx(props):
    return bytes([len(props)]) + props


def encode_papx(props):
    grpprl = struct.pack("<H", 0) + props  # style 0, "Normal"
    if len(grpprl) % 2:
        return bytes([(len(grpprl) + 1) // 2]) + grpprl
    return bytes([0, len(grpprl) // 2]) + grpprl


def plc(positions, items):
    return struct.pack(f"<{len(positions)}I", *positions) + b"".join(items)


def style_sheet():
    def std(sti, stk, base, next_istd, name, upxes):
        body = struct.pack("<HHHHH", sti, stk | (base << 4), len(upxes) | (next_istd << 4), 0, 0)
        body += struct.pack("<H", len(name)) + name.encode("utf-16-le") + b"\0\0"
        for upx in upxes:
            body += struct.pack("<H", len(upx)) + upx + (b"\0" if len(upx) % 2 else b"")
        body = body[:6] + struct.pack("<H", len(body)) + body[8:]  # bchUpe
        return struct.pack("<H", len(body)) + body

    normal_chp = sprm(0x4A4F, FTC_LATIN) + sprm(0x4A5E, FTC_ARABIC) + sprm(0x4A43, 24) + sprm(0x4A61, 28)
    styles = [b"\0\0"] * 15
    styles[0] = std(0, 1, 0xFFF, 0, "Normal", [struct.pack("<H", 0), normal_chp])
    styles[10] = std(65, 2, 0xFFF, 10, "Default Paragraph Font", [b""])
    stshi = struct.pack("<HHHHHHHHH", len(styles), 10, 1, 0x5B, 15, 0, 0, 0, 0)
    return struct.pack("<H", len(stshi)) + stshi + b"".join(styles)


def font_table():
    entries = b""
    for name, ffid in FONTS:
        ffn = struct.pack("<BHBB", ffid, 400, 0, 0) + bytes(10 + 24)
        ffn += name.encode("utf-16-le") + b"\0\0"
        entries += bytes([len(ffn)]) + ffn
    return struct.pack("<HH", len(FONTS), 0) + entries


def document_properties():
    dop = bytearray(500)
    dop[0] = 0x02  # fWidowControl
    struct.pack_into("<H", dop, 2, 1 << 2)  # footnotes numbered from 1
    struct.pack_into("<H", dop, 10, 709)  # default tab stop
    return bytes(dop)


def doc_bytes(paras):
    # Each paragraph ends with a paragraph mark (CR); positions count UTF-16 units.
    encoded = [(p.text.replace("\r", " ").replace("\n", " ") + "\r").encode("utf-16-le") for p in paras]
    data = b"".join(encoded)
    ccp = len(data) // 2
    fc_end = TEXT_FC + len(data)

    char_runs, para_runs = [], []
    fc = TEXT_FC
    for p, chunk in zip(paras, encoded):
        end = fc + len(chunk)
        char_runs.append((fc, end, doc_char_props(p)))
        para_runs.append((fc, end, doc_para_props(p)))
        fc = end

    word = bytearray(TEXT_FC) + data
    word += bytes(-len(word) % PAGE)

    def place_pages(runs, entry_size, encode):
        fcs, pns = [], []
        for first_fc, page in fkp_pages(runs, entry_size, encode):
            fcs.append(first_fc)
            pns.append(struct.pack("<I", len(word) // PAGE))
            word.extend(page)
        return plc(fcs + [fc_end], pns)

    bte_chpx = place_pages(char_runs, 1, encode_chpx)
    bte_papx = place_pages(para_runs, 13, encode_papx)

    section_props = sprm(0xB01F, 11906) + sprm(0xB020, 16838)  # A4
    for opcode in (0xB021, 0xB022, 0x9023, 0x9024):  # margins of 2 cm
        section_props += sprm(opcode, 1134)
    if all(rtl(p) for p in paras):
        section_props += sprm(0x3228, 1)  # sprmSFBiDi
    fc_sepx = len(word)
    word += struct.pack("<H", len(section_props)) + section_props
    cb_mac = len(word)
    word += bytes(max(0, 4096 - len(word)))

    table = bytearray()
    places = {}

    def put(name, blob):
        places[name] = (len(table), len(blob))
        table.extend(blob)

    put("Stshf", style_sheet())
    sed = struct.pack("<HIHI", 0, fc_sepx, 0, 0xFFFFFFFF)
    put("PlcfSed", plc([0, ccp], [sed]))
    put("PlcfBteChpx", bte_chpx)
    put("PlcfBtePapx", bte_papx)
    put("SttbfFfn", font_table())
    put("Dop", document_properties())
    pcd = struct.pack("<HIH", 0, TEXT_FC, 0)  # uncompressed (UTF-16) text at TEXT_FC
    plc_pcd = plc([0, ccp], [pcd])
    put("Clx", b"\x02" + struct.pack("<I", len(plc_pcd)) + plc_pcd)
    table += bytes(max(0, 4096 - len(table)))

    word[:TEXT_FC] = file_information_block(ccp, cb_mac, fc_end, places).ljust(TEXT_FC, b"\0")
    return compound_file([("WordDocument", bytes(word)), ("1Table", bytes(table))])


FIB_PAIRS = ("StshfOrig Stshf PlcffndRef PlcffndTxt PlcfandRef PlcfandTxt PlcfSed PlcPad "
             "PlcfPhe SttbfGlsy PlcfGlsy PlcfHdd PlcfBteChpx PlcfBtePapx PlcfSea SttbfFfn "
             "PlcfFldMom PlcfFldHdr PlcfFldFtn PlcfFldAtn PlcfFldMcr SttbfBkmk PlcfBkf PlcfBkl "
             "Cmds Unused1 SttbfMcr PrDrvr PrEnvPort PrEnvLand Wss Dop SttbfAssoc Clx").split()
FIB_PAIR_COUNT = 0x5D  # Word 97


def file_information_block(ccp, cb_mac, fc_end, places):
    places = dict(places, StshfOrig=places["Stshf"])
    flags = (1 << 9) | (1 << 12)  # fWhichTblStm (1Table), fExtChar
    base = struct.pack("<HHHHHHHIBBHHII", 0xA5EC, 0x00C1, 0, LID_FRENCH, 0, flags, 0x00BF,
                       0, 0, 0, 0, 0, TEXT_FC, fc_end)
    rg_w = struct.pack("<H", 14) + bytes(28)
    rg_lw = [0] * 22
    rg_lw[0], rg_lw[3] = cb_mac, ccp
    rg_lw = struct.pack("<H", 22) + struct.pack("<22i", *rg_lw)
    pairs = [0] * (2 * FIB_PAIR_COUNT)
    for index, name in enumerate(FIB_PAIRS):
        if name in places:
            pairs[2 * index], pairs[2 * index + 1] = places[name]
    rg_fc = struct.pack("<H", FIB_PAIR_COUNT) + struct.pack(f"<{len(pairs)}I", *pairs)
    return base + rg_w + rg_lw + rg_fc + struct.pack("<H", 0)


# Compound file (OLE2), version 3: 512-byte sectors, streams laid one after
# the other, then the allocation table, then the directory.
FREE, END, FAT_SECTOR = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD
NO_ENTRY = 0xFFFFFFFF
RED, BLACK = 0, 1
WORD_CLSID = bytes.fromhex("0609020000000000C000000000000046")


def compound_file(streams):
    sector = 512
    streams = sorted(streams, key=lambda s: (len(s[0]), s[0].upper()))
    body, fat = bytearray(), []
    starts = []
    for _name, data in streams:
        padded = data + bytes(-len(data) % sector)
        first = len(fat)
        count = len(padded) // sector
        fat.extend(range(first + 1, first + count))
        fat.append(END)
        starts.append(first)
        body += padded

    # Directory: the root, then the streams as a sibling tree ordered by
    # (length, name): the last stream is the root's black child and the one
    # before hangs red off its left. Two streams keep that tree balanced.
    assert len(streams) <= 2
    entries = [dir_entry("Root Entry", 5, NO_ENTRY, NO_ENTRY, len(streams), END, 0, BLACK, WORD_CLSID)]
    for k, (name, data) in enumerate(streams):
        left = k if k > 0 else NO_ENTRY  # entry k is stream k-1
        colour = BLACK if k == len(streams) - 1 else RED
        entries.append(dir_entry(name, 2, left, NO_ENTRY, NO_ENTRY, starts[k], len(data), colour))
    while len(entries) % 4:
        entries.append(dir_entry("", 0, NO_ENTRY, NO_ENTRY, NO_ENTRY, 0, 0, RED))
    directory = b"".join(entries)
    dir_start = len(fat)
    dir_count = len(directory) // sector
    fat.extend(range(dir_start + 1, dir_start + dir_count))
    fat.append(END)
    body += directory

    # The allocation table covers itself too.
    fat_count = 1
    while (len(fat) + fat_count) > fat_count * (sector // 4):
        fat_count += 1
    assert fat_count <= 109
    fat_start = len(fat)
    fat.extend([FAT_SECTOR] * fat_count)
    fat.extend([FREE] * (fat_count * (sector // 4) - len(fat)))
    body += struct.pack(f"<{len(fat)}I", *fat)

    difat = list(range(fat_start, fat_start + fat_count)) + [FREE] * (109 - fat_count)
    header = bytes.fromhex("D0CF11E0A1B11AE1") + bytes(16)
    header += struct.pack("<HHHHH", 0x003E, 0x0003, 0xFFFE, 9, 6) + bytes(6)
    header += struct.pack("<IIIIIIIII", 0, fat_count, dir_start, 0, 4096, END, 0, END, 0)
    header += struct.pack("<109I", *difat)
    return header + bytes(body)


def dir_entry(name, kind, left, right, child, start, size, colour, clsid=bytes(16)):
    encoded = name.encode("utf-16-le") + b"\0\0" if name else b""
    entry = encoded.ljust(64, b"\0")
    entry += struct.pack("<HBBIII", len(encoded), kind, colour, left, right, child)
    entry += clsid + bytes(4 + 8 + 8)
    entry += struct.pack("<IQ", start, size)
    return entry


# ---------------------------------------------------------------------------
# Building blocks of the sample content
# ---------------------------------------------------------------------------

NOTE = {
    "fr": "Contenu d'exemple : l'enseignant remplace ce document par le sien.",
    "ar": "محتوى نموذجي: يعوّض الأستاذ هذه الوثيقة بوثيقته الخاصة.",
}
COURSE = {
    "fr": "Sciences de la Vie et de la Terre — 2e année collégiale — Semestre 2",
    "ar": "علوم الحياة والأرض — السنة الثانية من التعليم الثانوي الإعدادي — الأسدس الثاني",
}
TEST_HEAD = {
    "fr": ["Nom et prénom : ..............................   Classe : ..........   Note : ....../20",
           "Durée : 1 heure"],
    "ar": ["الاسم الكامل: ..............................   القسم: ..........   النقطة: ...... على 20",
           "المدة: ساعة واحدة"],
}
# A dotted line that nearly fills the text width (Arial; Amiri's dots are narrower).
ANSWER_LINE = {"fr": "." * 135, "ar": "." * 165}
TEST_POINTS = (7, 7, 6)


class Q(str):
    """A question: in a test it is followed by a line to answer on."""


def header(lang, title, subtitle=None, note=True):
    paras = [Para("note", lang, NOTE[lang])] if note else []
    paras += [Para("title", lang, title), Para("subtitle", lang, COURSE[lang])]
    if subtitle:
        paras.append(Para("subtitle", lang, subtitle))
    return paras


def section(lang, heading, lines, answer_lines=False):
    paras = [Para("heading", lang, heading)]
    for line in lines:
        if isinstance(line, Q):
            paras.append(Para("question", lang, line))
            if answer_lines:
                paras.append(Para("line", lang, ANSWER_LINE[lang]))
        else:
            paras.append(Para("body", lang, line))
    return paras


def document(lang, title, subtitle, sections, note=True):
    paras = header(lang, title, subtitle, note)
    for heading, lines in sections:
        paras += section(lang, heading, lines)
    return paras


def pick_exercises(pool, version):
    """Three exercises of the pool for one version of a test; versions get
    different sets, in an order that varies too."""
    n = len(pool)
    first = version % n
    second = (first + 1 + version // n) % n
    third = (first + 3 + 2 * (version // n)) % n
    if third in (first, second):
        third = (third + 1) % n
    return [pool[first], pool[second], pool[third]]


def test_document(lang, title, topic, pool, version):
    paras = header(lang, title, topic)
    paras += [Para("body", lang, line) for line in TEST_HEAD[lang]]
    for number, ((name, lines), points) in enumerate(zip(pick_exercises(pool, version), TEST_POINTS), 1):
        if lang == "fr":
            heading = f"Exercice {number} ({points} points) : {name}"
        else:
            heading = f"التمرين {number} ({points} نقط): {name}"
        paras += section(lang, heading, lines, answer_lines=True)
    return paras


# ---------------------------------------------------------------------------
# Exercises of the supervised tests
# ---------------------------------------------------------------------------

# First test: reproduction in animals and plants.
TEST1_FR = [
    ("Restitution des connaissances", [
        Q("1) Définissez : fécondation, gamète, animal vivipare, animal ovipare."),
        Q("2) Complétez : chez la poule, la fécondation se fait à l'intérieur ........ ; "
          "chez la grenouille, elle se fait dans ........"),
    ]),
    ("Vrai ou faux", [
        "Répondez par vrai ou faux et corrigez les affirmations fausses :",
        Q("a) La vache est un animal vivipare : l'embryon se nourrit dans l'utérus grâce au placenta."),
        Q("b) Chez la truite, la fécondation est interne."),
        Q("c) Les étamines produisent les grains de pollen."),
        Q("d) La fougère se reproduit par des graines."),
    ]),
    ("L'œuf de poule", [
        "Le document représente la coupe longitudinale d'un œuf de poule fécondé.",
        Q("1) Nommez les parties suivantes et donnez le rôle de chacune : coquille, chambre à air, "
          "blanc (albumen), jaune (vitellus), disque germinatif."),
        Q("2) Expliquez pourquoi un œuf non fécondé ne donne pas de poussin."),
        Q("3) Combien de temps dure l'incubation chez la poule, et à quelle température ?"),
    ]),
    ("La reproduction chez la vache", [
        "Chez la vache, la gestation dure environ neuf mois ; le fœtus est relié à sa mère par "
        "le cordon ombilical et le placenta.",
        Q("1) Où se fait la fécondation chez la vache ? Où se développe l'embryon ?"),
        Q("2) Quel est le rôle du placenta ?"),
        Q("3) Justifiez le classement de la vache parmi les animaux vivipares."),
    ]),
    ("La fleur", [
        "Une fleur complète comprend quatre verticilles : le calice (sépales), la corolle (pétales), "
        "les étamines et le pistil.",
        Q("1) Quel est l'organe mâle de la fleur ? Quel est son organe femelle ?"),
        Q("2) Définissez la pollinisation et citez ses deux types."),
        Q("3) Que deviennent l'ovaire et les ovules après la fécondation ?"),
    ]),
    ("La multiplication végétative", [
        Q("1) Associez chaque technique à un exemple : bouturage, marcottage, greffage, stolons."),
        "Exemples : l'oranger, le fraisier, le géranium, la vigne.",
        Q("2) Citez deux avantages de la multiplication végétative pour l'agriculteur."),
        Q("3) La plante obtenue par bouturage ressemble-t-elle à la plante mère ? Justifiez."),
    ]),
    ("Les poissons et l'oursin", [
        "La femelle du poisson pond des milliers d'ovules dans l'eau ; le mâle libère ses "
        "spermatozoïdes au-dessus.",
        Q("1) Quel est le type de fécondation chez les poissons ? Justifiez."),
        Q("2) Expliquez pourquoi les poissons pondent un très grand nombre d'œufs."),
        Q("3) Remettez dans l'ordre les étapes du cycle de l'oursin : larve, œuf, oursin adulte, fécondation."),
    ]),
    ("Le cycle de la fougère", [
        "Sous les feuilles de la fougère se trouvent des sporanges qui contiennent des spores.",
        Q("1) Que donne une spore tombée sur un sol humide ?"),
        Q("2) Où se fait la fécondation chez la fougère ? Pourquoi a-t-elle besoin d'eau ?"),
        Q("3) Comparez la reproduction de la fougère et celle d'une plante à fleurs."),
    ]),
]

TEST1_AR = [
    ("استرداد المعارف", [
        Q("1) عرّف المفاهيم التالية: الإخصاب، المشيج، الحيوان الولود، الحيوان البيوض."),
        Q("2) أتمم ما يلي: يتم الإخصاب عند الدجاجة داخل ........ بينما يتم عند الضفدع في ........"),
    ]),
    ("صحيح أم خطأ", [
        "أجب بصحيح أو خطأ، ثم صحّح العبارات الخاطئة:",
        Q("أ) البقرة حيوان ولود، يتغذى جنينها داخل الرحم بواسطة المشيمة."),
        Q("ب) الإخصاب عند سمك السلمون إخصاب داخلي."),
        Q("ج) تنتج الأسدية حبوب اللقاح."),
        Q("د) يتوالد السرخس بواسطة البذور."),
    ]),
    ("بيضة الدجاجة", [
        "تمثل الوثيقة مقطعا طوليا لبيضة دجاجة مخصبة.",
        Q("1) سمّ العناصر التالية وحدد دور كل منها: القشرة، الغرفة الهوائية، الزلال (البياض)، "
          "المح (الصفار)، القرص الجنيني."),
        Q("2) علل: لا تعطي بيضة الدجاجة غير المخصبة كتكوتا."),
        Q("3) حدد مدة حضانة بيض الدجاجة ودرجة الحرارة المناسبة لها."),
    ]),
    ("التوالد عند البقرة", [
        "تدوم مدة الحمل عند البقرة حوالي تسعة أشهر، ويرتبط الجنين بأمه بواسطة الحبل السري والمشيمة.",
        Q("1) حدد مكان الإخصاب ومكان نمو الجنين عند البقرة."),
        Q("2) بيّن دور المشيمة في تغذية الجنين."),
        Q("3) علل تصنيف البقرة ضمن الحيوانات الولودة."),
    ]),
    ("بنية الزهرة", [
        "تتكون الزهرة الكاملة من أربعة محيطات: الكأس (السبلات)، التويج (البتلات)، الأسدية والمدقة.",
        Q("1) حدد العضو الذكري والعضو الأنثوي للزهرة."),
        Q("2) عرّف التأبير، واذكر نوعيه."),
        Q("3) ماذا يصبح كل من المبيض والبويضة بعد الإخصاب؟"),
    ]),
    ("التكاثر النباتي", [
        Q("1) اربط كل تقنية بالمثال المناسب: الإفسال، الترقيد، التطعيم، المدادات."),
        "الأمثلة: شجرة البرتقال، نبتة الفراولة، نبتة الجيرانيوم، الكرمة.",
        Q("2) اذكر ميزتين للتكاثر النباتي بالنسبة للفلاح."),
        Q("3) هل تشبه النبتة المحصل عليها بالإفسال النبتة الأم؟ علل جوابك."),
    ]),
    ("التوالد عند الأسماك وقنفذ البحر", [
        "تضع أنثى السمك آلاف البويضات في الماء، ويطلق الذكر حيواناته المنوية فوقها.",
        Q("1) حدد نوع الإخصاب عند الأسماك، وعلل جوابك."),
        Q("2) فسّر وضع الأسماك لعدد كبير جدا من البيض."),
        Q("3) رتّب مراحل دورة نمو قنفذ البحر: يرقة، بيضة، قنفذ بالغ، إخصاب."),
    ]),
    ("دورة نمو السرخس", [
        "تحمل أوراق السرخس على وجهها السفلي أكياسا بوغية تحتوي على أبواغ.",
        Q("1) ماذا يعطي البوغ عندما يسقط على تربة رطبة؟"),
        Q("2) أين يتم الإخصاب عند السرخس؟ ولماذا يحتاج إلى الماء؟"),
        Q("3) قارن بين التوالد عند السرخس والتوالد عند النباتات الزهرية."),
    ]),
]

# Second test: human reproduction and heredity.
TEST2_FR = [
    ("Les appareils reproducteurs", [
        Q("1) Donnez le rôle de chacun des organes suivants : testicule, spermiducte, ovaire, trompe, utérus."),
        Q("2) Citez trois transformations du corps qui apparaissent à la puberté chez le garçon "
          "et trois chez la fille."),
    ]),
    ("Le cycle sexuel de la femme", [
        "Le cycle sexuel de la femme dure environ 28 jours ; il commence le premier jour des règles.",
        Q("1) À quel jour a lieu l'ovulation dans un cycle régulier de 28 jours ?"),
        Q("2) Que devient la muqueuse utérine s'il n'y a pas de fécondation ?"),
        Q("3) Un cycle a commencé le 3 mars. Quelle est la date probable de l'ovulation ?"),
    ]),
    ("De la fécondation à la nidation", [
        Q("1) Remettez dans l'ordre : nidation de l'embryon dans l'utérus, ovulation, fécondation dans "
          "la trompe, divisions de la cellule-œuf."),
        Q("2) Définissez la nidation."),
        Q("3) Où se forme le placenta ? Quel est son rôle ?"),
    ]),
    ("La grossesse et l'accouchement", [
        "La grossesse dure environ neuf mois ; on parle d'embryon pendant les deux premiers mois, "
        "puis de fœtus jusqu'à la naissance.",
        Q("1) Quelles substances le fœtus échange-t-il avec le sang de sa mère à travers le placenta ?"),
        Q("2) Pourquoi une femme enceinte doit-elle éviter le tabac et l'alcool ?"),
        Q("3) Citez les étapes de l'accouchement."),
    ]),
    ("La maîtrise de la reproduction", [
        Q("1) Citez deux moyens de contraception et expliquez comment chacun agit."),
        Q("2) Quel moyen de contraception protège aussi des infections sexuellement transmissibles ?"),
        Q("3) Pourquoi faut-il consulter un médecin avant d'utiliser un moyen de contraception ?"),
    ]),
    ("Caractères héréditaires et caractères acquis", [
        Q("1) Classez les caractères suivants en héréditaires et acquis : couleur des yeux, bronzage, "
          "enroulement de la langue, langue parlée, forme du lobe de l'oreille, groupe sanguin."),
        Q("2) Définissez un caractère héréditaire."),
    ]),
    ("L'arbre généalogique", [
        "Un père et une mère aux yeux marron ont deux enfants : une fille aux yeux bleus et un garçon "
        "aux yeux marron.",
        Q("1) Construisez l'arbre généalogique de cette famille (carré : homme ; cercle : femme)."),
        Q("2) Le caractère « yeux bleus » est-il visible chez les parents ? Que pouvez-vous en déduire ?"),
    ]),
    ("Les chromosomes", [
        "Chaque cellule du corps humain contient 46 chromosomes, soit 23 paires.",
        Q("1) Combien de chromosomes contiennent un spermatozoïde et un ovule ?"),
        Q("2) Combien de chromosomes contient la cellule-œuf ? Déduisez le rôle de la fécondation "
          "dans la transmission des caractères héréditaires."),
        Q("3) Quelle paire de chromosomes détermine le sexe ? Écrivez-la pour un garçon et pour une fille."),
    ]),
]

TEST2_AR = [
    ("الجهاز التناسلي", [
        Q("1) حدد دور كل عضو من الأعضاء التالية: الخصية، القناة الناقلة للمني، المبيض، قناة فالوب، الرحم."),
        Q("2) اذكر ثلاثة تغيرات تظهر عند الفتى وثلاثة تغيرات تظهر عند الفتاة خلال مرحلة البلوغ."),
    ]),
    ("الدورة الجنسية عند المرأة", [
        "تدوم الدورة الجنسية عند المرأة حوالي 28 يوما، وتبدأ باليوم الأول من الحيض.",
        Q("1) حدد يوم الإباضة في دورة منتظمة مدتها 28 يوما."),
        Q("2) ماذا يحدث لمخاطة الرحم إذا لم يحدث إخصاب؟"),
        Q("3) بدأت دورة يوم 3 مارس. حدد التاريخ المحتمل للإباضة."),
    ]),
    ("من الإخصاب إلى التعشيش", [
        Q("1) رتّب الأحداث التالية حسب تسلسلها الزمني: تعشيش المضغة في الرحم، الإباضة، "
          "الإخصاب في قناة فالوب، انقسام البيضة."),
        Q("2) عرّف التعشيش."),
        Q("3) أين تتكون المشيمة؟ وما دورها؟"),
    ]),
    ("الحمل والولادة", [
        "يدوم الحمل عند المرأة حوالي تسعة أشهر. يسمى الكائن خلال الشهرين الأولين مضغة، "
        "ثم يسمى جنينا إلى حين الولادة.",
        Q("1) ما المواد التي يتبادلها الجنين مع دم أمه عبر المشيمة؟"),
        Q("2) لماذا يجب على المرأة الحامل تجنب التدخين والكحول؟"),
        Q("3) اذكر مراحل الولادة."),
    ]),
    ("منع الحمل", [
        Q("1) اذكر وسيلتين لمنع الحمل، وبيّن طريقة تأثير كل منهما."),
        Q("2) ما الوسيلة التي تحمي أيضا من الأمراض المنقولة جنسيا؟"),
        Q("3) لماذا يُنصح باستشارة الطبيب قبل استعمال أي وسيلة لمنع الحمل؟"),
    ]),
    ("الصفات الوراثية والصفات المكتسبة", [
        Q("1) صنّف الصفات التالية إلى وراثية ومكتسبة: لون العينين، اسمرار البشرة بعد التعرض للشمس، "
          "القدرة على لف اللسان، اللغة المتحدث بها، شكل شحمة الأذن، فصيلة الدم."),
        Q("2) عرّف الصفة الوراثية."),
    ]),
    ("شجرة النسب", [
        "أب وأم لهما عينان بنيتان، أنجبا طفلين: بنتا بعينين زرقاوين وولدا بعينين بنيتين.",
        Q("1) أنجز شجرة النسب لهذه العائلة (مربع للذكر ودائرة للأنثى)."),
        Q("2) هل صفة العينين الزرقاوين ظاهرة عند الأبوين؟ ماذا تستنتج؟"),
    ]),
    ("الصبغيات", [
        "تحتوي كل خلية من خلايا جسم الإنسان على 46 صبغيا، أي 23 زوجا.",
        Q("1) كم صبغيا يوجد في الحيوان المنوي وفي البويضة؟"),
        Q("2) كم صبغيا توجد في البيضة بعد الإخصاب؟ استنتج دور الإخصاب في انتقال الصفات الوراثية."),
        Q("3) ما زوج الصبغيات الذي يحدد الجنس؟ اكتبه بالنسبة للذكر وبالنسبة للأنثى."),
    ]),
]


# ---------------------------------------------------------------------------
# French course notes ("x\c22"): chapter title, then sections.
# ---------------------------------------------------------------------------

COURSE_NOTES = {
    "2-pdf1.docx": ("Cours — Chapitre : la reproduction chez les animaux", [
        ("Introduction", [
            "La reproduction permet aux espèces animales de se perpétuer. Chez la plupart des animaux, "
            "elle est sexuée : elle fait intervenir deux parents, un mâle et une femelle.",
        ]),
        ("1. Les gamètes", [
            "Le mâle produit des gamètes mâles, les spermatozoïdes, dans ses testicules. La femelle "
            "produit des gamètes femelles, les ovules, dans ses ovaires.",
        ]),
        ("2. La fécondation", [
            "La fécondation est la rencontre et la fusion d'un spermatozoïde et d'un ovule. Elle donne "
            "une cellule-œuf qui se divise pour former un embryon.",
            "Elle est interne lorsqu'elle a lieu dans les voies génitales de la femelle (poule, vache, "
            "souris) et externe lorsqu'elle a lieu dans l'eau (grenouille, poissons, oursin).",
        ]),
        ("3. Animaux ovipares et animaux vivipares", [
            "Un animal ovipare pond des œufs : l'embryon se développe hors du corps de la mère grâce "
            "aux réserves de l'œuf (poule, grenouille, poissons).",
            "Un animal vivipare donne naissance à des petits : l'embryon se développe dans l'utérus "
            "et se nourrit grâce au placenta (vache, souris, lapine).",
        ]),
        ("À retenir", [
            "Reproduction sexuée = gamètes + fécondation → cellule-œuf → embryon → nouvel individu.",
        ]),
    ]),
    "fecon-interne.docx": ("Cours — L'animal vivipare et la fécondation interne (la vache, la souris)", [
        ("1. L'accouplement et la fécondation interne", [
            "Chez la vache, l'accouplement permet au taureau de déposer les spermatozoïdes dans les "
            "voies génitales de la femelle. La fécondation a lieu dans l'oviducte : elle est interne.",
        ]),
        ("2. La gestation", [
            "La cellule-œuf se divise et l'embryon se fixe dans la paroi de l'utérus : c'est la nidation.",
            "L'embryon est relié à sa mère par le placenta et le cordon ombilical, qui lui apportent "
            "les nutriments et le dioxygène et emportent ses déchets.",
            "La gestation dure environ 9 mois chez la vache et 3 semaines chez la souris.",
        ]),
        ("3. La mise bas et l'allaitement", [
            "À la fin de la gestation, la mère met bas. Le petit se nourrit ensuite du lait de sa mère : "
            "la vache et la souris sont des mammifères.",
        ]),
        ("4. Une fécondation interne chez un ovipare : la poule", [
            "Chez la poule aussi, la fécondation est interne, mais l'œuf est pondu puis couvé pendant "
            "21 jours environ : la poule est ovipare.",
        ]),
    ]),
    "fecon-externe.docx": ("Cours — L'animal ovipare à fécondation externe (grenouille, poissons, oursin)", [
        ("1. La grenouille", [
            "Au printemps, la femelle pond ses ovules dans l'eau ; le mâle, accroché à elle, libère ses "
            "spermatozoïdes au-dessus : la fécondation est externe.",
            "L'œuf donne un têtard qui vit dans l'eau et respire par des branchies. Par métamorphose, "
            "le têtard devient une petite grenouille.",
        ]),
        ("2. Les poissons", [
            "La femelle pond des milliers d'ovules (le frai) et le mâle répand sa laitance dessus. "
            "Les œufs fécondés se développent dans l'eau.",
        ]),
        ("3. L'oursin", [
            "Les oursins libèrent leurs gamètes dans l'eau de mer. L'œuf donne une larve qui nage, "
            "puis se transforme en jeune oursin.",
        ]),
        ("À retenir", [
            "Dans l'eau, beaucoup de gamètes ne se rencontrent pas et beaucoup d'œufs sont mangés : "
            "les animaux à fécondation externe produisent un très grand nombre de gamètes.",
        ]),
    ]),
    "2-pdf3.docx": ("Cours — La reproduction chez les plantes à fleurs", [
        ("1. La fleur, organe de la reproduction", [
            "Une fleur complète comprend le calice (sépales), la corolle (pétales), les étamines, "
            "organes mâles qui produisent le pollen, et le pistil, organe femelle formé du stigmate, "
            "du style et de l'ovaire qui contient les ovules.",
        ]),
        ("2. La pollinisation", [
            "La pollinisation est le transport du pollen des étamines vers le stigmate. Elle est directe "
            "au sein d'une même fleur et croisée entre deux fleurs ; le vent et les insectes la favorisent.",
        ]),
        ("3. La fécondation et la formation du fruit", [
            "Le grain de pollen germe sur le stigmate et forme un tube pollinique qui conduit le gamète "
            "mâle jusqu'à l'ovule : c'est la fécondation. Ensuite l'ovaire devient le fruit et l'ovule "
            "devient la graine.",
        ]),
        ("4. La germination", [
            "Placée dans des conditions favorables (eau, air, température convenable), la graine germe "
            "et donne une nouvelle plante.",
        ]),
    ]),
    "2-pdf4.docx": ("Cours — La reproduction chez les plantes sans fleurs", [
        ("1. La fougère", [
            "Sous les feuilles de la fougère se trouvent des sporanges remplis de spores. Tombée sur "
            "un sol humide, une spore germe et donne un prothalle, petite lame verte en forme de cœur.",
            "Le prothalle porte les organes reproducteurs. Les gamètes mâles nagent dans l'eau jusqu'au "
            "gamète femelle : la fécondation exige de l'eau. La cellule-œuf donne une nouvelle fougère.",
        ]),
        ("2. La mousse", [
            "Les pieds de mousse portent des organes mâles ou femelles. Après la fécondation, qui se fait "
            "aussi dans l'eau de pluie ou de rosée, une capsule se forme et libère des spores.",
            "Chaque spore germe en un filament vert qui donne de nouveaux pieds de mousse.",
        ]),
        ("À retenir", [
            "Les plantes sans fleurs se reproduisent par des spores et leur fécondation a besoin d'eau.",
        ]),
    ]),
    "2-pdf5.docx": ("Cours — La multiplication végétative", [
        ("1. Définition", [
            "La multiplication végétative est la formation d'une nouvelle plante à partir d'un organe "
            "végétatif (tige, feuille, racine) sans intervention de fleurs ni de graines.",
        ]),
        ("2. La multiplication végétative naturelle", [
            "Le fraisier forme des stolons, tiges rampantes qui s'enracinent. La pomme de terre se "
            "multiplie par ses tubercules, l'oignon par ses bulbes, l'iris par ses rhizomes.",
        ]),
        ("3. La multiplication végétative artificielle", [
            "Bouturage : un fragment de tige planté en terre humide forme des racines (géranium, rosier).",
            "Marcottage : une tige est courbée et enterrée sans être séparée de la plante mère (vigne).",
            "Greffage : un greffon est fixé sur un porte-greffe dont il utilise les racines (oranger).",
        ]),
        ("À retenir", [
            "La nouvelle plante est identique à la plante mère ; la méthode est rapide et sûre.",
        ]),
    ]),
    "2-pdf6.docx": ("Cours — Reproduction humaine, chapitre 1 : les appareils reproducteurs et la puberté", [
        ("1. L'appareil reproducteur de l'homme", [
            "Il comprend deux testicules, logés dans les bourses, qui produisent les spermatozoïdes "
            "à partir de la puberté, deux spermiductes, des glandes (vésicules séminales, prostate) qui "
            "produisent le liquide séminal, et la verge. Spermatozoïdes et liquide séminal forment le sperme.",
        ]),
        ("2. L'appareil reproducteur de la femme", [
            "Il comprend deux ovaires qui libèrent les ovules, deux trompes où a lieu la fécondation, "
            "l'utérus où se développe l'embryon, et le vagin.",
        ]),
        ("3. La puberté", [
            "Entre 10 et 16 ans environ, les organes reproducteurs commencent à fonctionner.",
            "Chez le garçon : production de spermatozoïdes, mue de la voix, apparition de la barbe et "
            "des poils, développement des muscles.",
            "Chez la fille : premières règles, développement des seins, élargissement du bassin, "
            "apparition des poils. Ces transformations sont commandées par des hormones.",
        ]),
    ]),
    "2-pdf7.docx": ("Cours — Reproduction humaine, chapitre 2 : les gamètes et le cycle sexuel de la femme", [
        ("1. Les gamètes", [
            "Le spermatozoïde est une cellule mobile (tête, pièce intermédiaire, flagelle) d'environ "
            "0,06 mm ; les testicules en produisent des millions chaque jour.",
            "L'ovule est une grosse cellule immobile d'environ 0,1 mm ; un seul ovule est libéré par cycle.",
        ]),
        ("2. Le cycle ovarien", [
            "Tous les 28 jours environ, un follicule mûrit dans un ovaire et libère un ovule vers le "
            "14e jour du cycle : c'est l'ovulation.",
        ]),
        ("3. Le cycle utérin", [
            "La muqueuse de l'utérus s'épaissit pour accueillir un éventuel embryon. Sans fécondation, "
            "elle se détruit et s'élimine : ce sont les règles, qui marquent le début d'un nouveau cycle.",
        ]),
        ("4. La période de fécondité", [
            "L'ovule ne vit qu'environ 24 heures et les spermatozoïdes environ 3 jours dans les voies "
            "génitales de la femme : la fécondation n'est possible que quelques jours par cycle.",
        ]),
    ]),
    "2-pdf8.docx": ("Cours — Reproduction humaine, chapitre 3 : de la fécondation à la nidation", [
        ("1. La rencontre des gamètes", [
            "Après un rapport sexuel, les spermatozoïdes traversent l'utérus et montent dans les trompes. "
            "Un seul pénètre dans l'ovule : c'est la fécondation, qui donne la cellule-œuf.",
        ]),
        ("2. Les premières divisions", [
            "La cellule-œuf se divise en 2, 4, 8 cellules… tout en descendant vers l'utérus pendant "
            "5 à 7 jours.",
        ]),
        ("3. La nidation", [
            "Vers le 7e jour, l'embryon s'implante dans la muqueuse utérine : c'est la nidation, début "
            "de la grossesse. Les règles s'arrêtent.",
        ]),
        ("4. Les jumeaux", [
            "Les vrais jumeaux proviennent d'une seule cellule-œuf qui se sépare en deux ; les faux "
            "jumeaux proviennent de deux ovules fécondés par deux spermatozoïdes.",
        ]),
    ]),
    "2-pdf9.docx": ("Cours — Reproduction humaine, chapitre 4 : la grossesse et l'accouchement", [
        ("1. De l'embryon au fœtus", [
            "Pendant les deux premiers mois, l'embryon forme ses organes ; à partir du troisième mois, "
            "on parle de fœtus, qui grandit jusqu'à la naissance.",
        ]),
        ("2. Le placenta", [
            "Le placenta est l'organe d'échanges entre le sang de la mère et celui du fœtus, sans mélange. "
            "Il apporte nutriments et dioxygène et rejette le dioxyde de carbone et l'urée.",
            "Il laisse aussi passer des substances nocives (alcool, nicotine, certains médicaments, "
            "certains virus) : la future mère doit respecter une bonne hygiène de vie.",
        ]),
        ("3. L'accouchement", [
            "Après environ 9 mois, les contractions de l'utérus dilatent le col, puis expulsent le bébé ; "
            "le placenta est expulsé ensuite : c'est la délivrance.",
        ]),
        ("4. L'allaitement", [
            "Le lait maternel apporte au nouveau-né tous les aliments dont il a besoin et des anticorps "
            "qui le protègent.",
        ]),
    ]),
    "2-pdf10.docx": ("Cours — Reproduction humaine, chapitre 5 : la maîtrise de la reproduction", [
        ("1. Pourquoi maîtriser la reproduction ?", [
            "Un couple peut choisir le moment d'avoir un enfant et espacer les naissances pour "
            "la santé de la mère et de l'enfant.",
        ]),
        ("2. Les moyens de contraception", [
            "La pilule empêche l'ovulation. Le préservatif empêche la rencontre des gamètes et protège "
            "aussi des infections sexuellement transmissibles. Le stérilet empêche la nidation.",
            "Le choix d'un moyen de contraception se fait avec un médecin.",
        ]),
        ("3. L'aide à la procréation", [
            "Quand un couple ne parvient pas à avoir d'enfant, la médecine peut l'aider, par exemple "
            "par la fécondation in vitro : ovules et spermatozoïdes sont mis en présence au laboratoire, "
            "puis l'embryon est placé dans l'utérus.",
        ]),
    ]),
    "2-pdf11.docx": ("Cours — Génétique, chapitre 1 : les caractères héréditaires", [
        ("1. Des ressemblances familiales", [
            "Les enfants ressemblent à leurs parents : certains caractères se transmettent d'une "
            "génération à l'autre, ce sont les caractères héréditaires.",
        ]),
        ("2. Caractères héréditaires et caractères acquis", [
            "Caractères héréditaires : couleur des yeux, groupe sanguin, aptitude à enrouler la langue, "
            "lobe de l'oreille libre ou attaché, fossettes.",
            "Caractères acquis au cours de la vie : bronzage, cicatrice, langue parlée, musculature "
            "d'un sportif. Ils ne se transmettent pas aux enfants.",
        ]),
        ("3. Chaque individu est unique", [
            "Dans une famille, les enfants reçoivent des combinaisons différentes des caractères "
            "de leurs parents : sauf les vrais jumeaux, chacun est unique.",
        ]),
    ]),
    "2-pdf12.docx": ("Cours — Génétique, chapitre 2 : la transmission des caractères héréditaires", [
        ("1. Les chromosomes, support de l'information héréditaire", [
            "Le noyau de chaque cellule du corps humain contient 46 chromosomes, groupés en 23 paires. "
            "Les gamètes n'en contiennent que 23 : la fécondation rétablit le nombre de 46.",
            "L'enfant reçoit ainsi la moitié de son information héréditaire de sa mère et l'autre moitié "
            "de son père.",
        ]),
        ("2. Le caryotype et le sexe", [
            "La 23e paire détermine le sexe : XX chez la femme, XY chez l'homme. L'ovule porte toujours "
            "un chromosome X ; le spermatozoïde porte un X ou un Y.",
        ]),
        ("3. L'arbre généalogique", [
            "On représente une famille par un arbre : un carré pour un homme, un cercle pour une femme, "
            "un symbole colorié pour une personne qui présente le caractère étudié.",
        ]),
        ("4. Quelques anomalies héréditaires", [
            "Le daltonisme et l'hémophilie sont des maladies héréditaires. La trisomie 21 est due à un "
            "chromosome 21 supplémentaire (47 chromosomes).",
        ]),
    ]),
}


# ---------------------------------------------------------------------------
# Document sheets ("x\wf22", "x\w2em"): documents to study, with questions.
# ---------------------------------------------------------------------------

FRENCH_SHEETS = {
    "2-doc3.docx": ("Documents — La fleur et la pollinisation",
                    "Chapitre : la reproduction chez les plantes à fleurs", [
        ("Document 1 : la fleur de fève", [
            "De l'extérieur vers l'intérieur, la fleur de fève présente 5 sépales verts, 5 pétales blancs "
            "tachés de noir, 10 étamines et un pistil dont l'ovaire allongé contient plusieurs ovules.",
            Q("1) Réalisez le diagramme floral de la fleur de fève."),
        ]),
        ("Document 2 : une expérience d'ensachage", [
            "Un agriculteur enferme des fleurs de fève dans des sachets de papier avant leur ouverture "
            "et laisse d'autres fleurs libres. Quelques semaines plus tard, seules les fleurs libres "
            "ont donné des gousses contenant des graines.",
            Q("2) Interprétez ce résultat."),
            Q("3) Déduisez le rôle des insectes dans la formation des fruits."),
        ]),
    ]),
    "2-doc4.docx": ("Documents — Les plantes sans fleurs : la fougère et la mousse",
                    "Chapitre : la reproduction chez les plantes sans fleurs", [
        ("Document 1 : la face inférieure d'une feuille de fougère", [
            "À la loupe, on observe de petits amas bruns, les sores. Chaque sore regroupe des sporanges ; "
            "au microscope, un sporange mûr s'ouvre et libère des dizaines de spores.",
            Q("1) Où se forment les spores de la fougère ?"),
        ]),
        ("Document 2 : germination des spores", [
            "Des spores sont semées sur deux terreaux : l'un est maintenu humide, l'autre sec. Après "
            "quelques semaines, des prothalles apparaissent seulement sur le terreau humide.",
            Q("2) Quelle condition est nécessaire à la germination des spores ?"),
            Q("3) Pourquoi les fougères et les mousses vivent-elles dans des lieux humides ?"),
        ]),
    ]),
    "2-doc5.docx": ("Documents — La multiplication végétative",
                    "Chapitre : la multiplication végétative", [
        ("Document 1 : bouturage du géranium", [
            "Dix boutures de géranium sont plantées dans du sable humide ; dix autres dans du sable sec. "
            "Après trois semaines, 9 boutures du sable humide ont formé des racines, aucune dans le sable sec.",
            Q("1) Quel facteur est étudié dans cette expérience ?"),
            Q("2) Quelle conclusion pouvez-vous tirer ?"),
        ]),
        ("Document 2 : les stolons du fraisier", [
            "Un pied de fraisier émet au printemps des tiges rampantes, les stolons ; à chaque nœud "
            "se forment des racines et des feuilles, puis un nouveau pied.",
            Q("3) Les nouveaux pieds sont-ils identiques au pied mère ? Justifiez."),
        ]),
    ]),
    "2-doc6.docx": ("Documents — Le cycle sexuel et la grossesse",
                    "Chapitre : la reproduction chez l'Homme", [
        ("Document 1 : épaisseur de la muqueuse utérine", [
            "Jour 1 : 1 mm (règles) — jour 5 : 1 mm — jour 10 : 3 mm — jour 14 : 4 mm (ovulation) — "
            "jour 21 : 6 mm — jour 28 : 6 mm, puis retour à 1 mm au début des règles suivantes.",
            Q("1) Tracez la courbe de l'épaisseur de la muqueuse en fonction du temps."),
            Q("2) Expliquez pourquoi la muqueuse s'épaissit après l'ovulation."),
        ]),
        ("Document 2 : croissance du fœtus", [
            "3 mois : 10 cm et 50 g — 6 mois : 30 cm et 700 g — 9 mois : 50 cm et 3,2 kg.",
            Q("3) Pendant quelle période la masse du fœtus augmente-t-elle le plus ?"),
        ]),
    ]),
    "2-doc7.docx": ("Documents — La transmission d'un caractère héréditaire",
                    "Chapitre : la génétique humaine", [
        ("Document 1 : l'enroulement de la langue dans une famille", [
            "Le père et la mère savent enrouler la langue. Ils ont trois enfants : deux savent enrouler "
            "la langue, le troisième ne sait pas.",
            Q("1) Construisez l'arbre généalogique de la famille."),
            Q("2) Comment expliquer qu'un enfant ne présente pas un caractère que ses deux parents présentent ?"),
        ]),
        ("Document 2 : caryotypes", [
            "Le caryotype d'une cellule de garçon montre 22 paires de chromosomes semblables et une paire XY ; "
            "celui d'une fille, 22 paires et une paire XX.",
            Q("3) Combien de chromosomes compte chaque caryotype ? Lequel des parents détermine le sexe de l'enfant ?"),
        ]),
    ]),
}

ARABIC_SHEETS = {
    "w1.doc": ("وثائق — التوالد عند النباتات الزهرية", "الفصل: التوالد عند النباتات", [
        ("الوثيقة 1: بنية زهرة الفول", [
            "تتكون الزهرة من الخارج نحو الداخل من: الكأس المكوّن من السبلات الخضراء، والتويج المكوّن من "
            "البتلات الملونة، والأسدية (العضو الذكري) التي تنتج حبوب اللقاح في المئبر، والمدقة (العضو الأنثوي) "
            "المكوّنة من الميسم والقلم والمبيض الذي يحتوي على البويضات.",
            Q("1) سمّ الأجزاء الأساسية للزهرة، وحدد العضو الذكري والعضو الأنثوي."),
        ]),
        ("الوثيقة 2: تجربة حول التأبير", [
            "غلّف فلاح بعض أزهار الفول بأكياس من الورق قبل تفتحها، وترك أزهارا أخرى دون تغليف. بعد أسابيع "
            "لاحظ أن الأزهار المغلفة لم تعط ثمارا، بينما أعطت الأزهار غير المغلفة قرونا تحتوي على بذور.",
            Q("2) فسّر نتائج هذه التجربة."),
            Q("3) استنتج دور الحشرات في تكوّن الثمار."),
        ]),
        ("الوثيقة 3: من الزهرة إلى الثمرة", [
            "بعد التأبير تنتش حبة اللقاح فوق الميسم وتكوّن أنبوبا لقاحيا يحمل المشيج الذكري إلى البويضة "
            "فيتم الإخصاب. يتحول المبيض بعد ذلك إلى ثمرة وتتحول البويضة إلى بذرة.",
            Q("4) ماذا يصبح كل من المبيض والبويضة بعد الإخصاب؟"),
        ]),
    ]),
    "w3.doc": ("وثائق — الجهاز التناسلي عند الإنسان والبلوغ", "الفصل: التوالد عند الإنسان", [
        ("الوثيقة 1: الجهاز التناسلي الذكري", [
            "يتكون من خصيتين توجدان داخل كيس الصفن وتنتجان الحيوانات المنوية ابتداء من البلوغ، ومن قناتين "
            "ناقلتين للمني، وغدد (الحويصلتان المنويتان والبروستات) تفرز السائل المنوي، ومن القضيب.",
            Q("1) حدد دور الخصيتين ودور الغدد الملحقة."),
        ]),
        ("الوثيقة 2: الجهاز التناسلي الأنثوي", [
            "يتكون من مبيضين يحرران البويضات، وقناتي فالوب حيث يتم الإخصاب، والرحم حيث تنمو المضغة ثم "
            "الجنين، والمهبل.",
            Q("2) أين يتم الإخصاب؟ وأين ينمو الجنين؟"),
        ]),
        ("الوثيقة 3: مرحلة البلوغ", [
            "بين 10 و16 سنة تقريبا تبدأ الأعضاء التناسلية في العمل. عند الفتى: إنتاج الحيوانات المنوية، "
            "تغير الصوت، ظهور اللحية والشعر. عند الفتاة: أول حيض، نمو الثديين، اتساع الحوض.",
            Q("3) اذكر التغيرات المشتركة بين الفتى والفتاة خلال البلوغ، وحدد العامل المسؤول عنها."),
        ]),
    ]),
    "w2.doc": ("وثائق — من الإخصاب إلى الولادة", "الفصل: التوالد عند الإنسان", [
        ("الوثيقة 1: الإخصاب والتعشيش", [
            "يلتقي الحيوان المنوي بالبويضة في قناة فالوب فيتم الإخصاب وتتكون البيضة. تنقسم البيضة وهي "
            "تنتقل نحو الرحم، ثم تتعشش المضغة في مخاطة الرحم حوالي اليوم السابع.",
            Q("1) رتّب الأحداث التالية: التعشيش، الإخصاب، الإباضة، انقسام البيضة."),
        ]),
        ("الوثيقة 2: نمو الجنين", [
            "3 أشهر: 10 سم و50 غ — 6 أشهر: 30 سم و700 غ — 9 أشهر: 50 سم و3.2 كغ.",
            Q("2) مثّل تطور كتلة الجنين بدلالة الزمن، وحدد الفترة التي تزداد فيها الكتلة بسرعة أكبر."),
        ]),
        ("الوثيقة 3: المشيمة", [
            "تسمح المشيمة بتبادل المواد بين دم الأم ودم الجنين دون أن يختلطا: تنتقل المواد الغذائية "
            "وثنائي الأكسجين نحو الجنين، وينتقل ثنائي أكسيد الكربون والبولة نحو دم الأم. كما تمر عبرها "
            "مواد ضارة كالنيكوتين والكحول.",
            Q("3) علل نصح المرأة الحامل بعدم التدخين."),
        ]),
    ]),
    "w4.doc": ("وثائق — انتقال الصفات الوراثية عند الإنسان", "الفصل: الوراثة", [
        ("الوثيقة 1: لف اللسان في عائلة", [
            "أب وأم قادران على لف اللسان، أنجبا ثلاثة أطفال: اثنان قادران على لف اللسان، والثالث غير قادر.",
            Q("1) أنجز شجرة النسب لهذه العائلة."),
            Q("2) كيف تفسر ظهور صفة عند الابن لا تظهر عند الأبوين؟"),
        ]),
        ("الوثيقة 2: عدد الصبغيات", [
            "تحتوي الخلية الجسمية عند الإنسان على 46 صبغيا، بينما يحتوي كل من الحيوان المنوي والبويضة "
            "على 23 صبغيا فقط.",
            Q("3) استنتج عدد الصبغيات في البيضة، وبيّن أن الطفل يرث نصف صفاته من أبيه ونصفها من أمه."),
        ]),
        ("الوثيقة 3: التثلث الصبغي 21", [
            "يتوفر الشخص المصاب بالتثلث الصبغي 21 على 47 صبغيا بدل 46، لأن الزوج 21 يضم ثلاثة صبغيات.",
            Q("4) ما الفرق بين خريطة صبغية عادية وخريطة صبغية لشخص مصاب؟"),
        ]),
    ]),
}

# Opened by both menus (Arabic "w1", "w2"; French "Doc1", "Doc2"): each
# sheet is written in French, then in Arabic.
BILINGUAL_SHEETS = {
    "2-doc1.docx": {
        "fr": ("Document 1 — Les animaux vivipares : la vache et la souris",
               "Chapitre : la reproduction chez les animaux", [
                   ("Durée de la gestation et nombre de petits", [
                       "Vache : environ 280 jours, 1 veau. Chèvre : environ 150 jours, 1 à 3 chevreaux. "
                       "Lapine : environ 31 jours, 4 à 10 lapereaux. Souris : environ 20 jours, 5 à 12 souriceaux.",
                       Q("1) Comparez la durée de la gestation et le nombre de petits chez ces animaux."),
                       Q("2) Pourquoi dit-on que ces animaux sont vivipares ?"),
                   ]),
               ]),
        "ar": ("الوثيقة 1 — الحيوانات الولودة: البقرة والفأرة",
               "الفصل: التوالد عند الحيوانات", [
                   ("مدة الحمل وعدد الصغار", [
                       "البقرة: حوالي 280 يوما، عجل واحد. الماعز: حوالي 150 يوما، من 1 إلى 3 جداء. "
                       "الأرنب: حوالي 31 يوما، من 4 إلى 10 صغار. الفأرة: حوالي 20 يوما، من 5 إلى 12 صغيرا.",
                       Q("1) قارن مدة الحمل وعدد الصغار عند هذه الحيوانات."),
                       Q("2) لماذا نقول إن هذه الحيوانات ولودة؟"),
                   ]),
               ]),
    },
    "2-doc2.docx": {
        "fr": ("Document 2 — Les animaux ovipares : la poule, la grenouille, les poissons",
               "Chapitre : la reproduction chez les animaux", [
                   ("Nombre d'œufs pondus", [
                       "Poule pondeuse : environ 250 œufs par an (fécondation interne). Grenouille : 1 000 à "
                       "3 000 œufs par ponte (fécondation externe). Morue : plusieurs millions d'œufs par ponte "
                       "(fécondation externe).",
                       Q("1) Classez ces animaux selon le nombre d'œufs pondus."),
                       Q("2) Quelle relation existe-t-il entre le type de fécondation et le nombre d'œufs ?"),
                   ]),
               ]),
        "ar": ("الوثيقة 2 — الحيوانات البيوضة: الدجاجة والضفدع والأسماك",
               "الفصل: التوالد عند الحيوانات", [
                   ("عدد البيض الذي تضعه الأنثى", [
                       "الدجاجة البياضة: حوالي 250 بيضة في السنة (إخصاب داخلي). الضفدع: من 1000 إلى 3000 "
                       "بيضة في كل وضع (إخصاب خارجي). سمك القد: عدة ملايين من البيض في كل وضع (إخصاب خارجي).",
                       Q("1) رتّب هذه الحيوانات حسب عدد البيض الذي تضعه."),
                       Q("2) ما العلاقة بين نوع الإخصاب وعدد البيض؟"),
                   ]),
               ]),
    },
}


# ---------------------------------------------------------------------------
# Folders of extra material (French menu headings and "Autres prof")
# ---------------------------------------------------------------------------

def exercise_sheet(title, chapter, exercises):
    paras = header("fr", title, chapter)
    for number, (name, lines) in enumerate(exercises, 1):
        paras += section("fr", f"Exercice {number} : {name}", lines, answer_lines=True)
    return paras


def extra_documents():
    """(relative path, paragraphs) of the .docx files inside the folders."""
    by_name = {name: lines for name, lines in TEST1_FR + TEST2_FR}
    docs = [
        ("fichiersdoc/document-oeuf-de-poule.docx", document(
            "fr", "Document — Le développement de l'embryon de poulet",
            "Chapitre : la reproduction chez les animaux", [
            ("L'incubation", [
                "Un œuf fécondé couvé à 38 °C évolue ainsi : 2e jour, le cœur commence à battre ; 6e jour, "
                "les pattes et les ailes apparaissent ; 10e jour, les plumes se forment ; 21e jour, le poussin "
                "casse la coquille : c'est l'éclosion.",
                Q("1) D'où l'embryon tire-t-il les aliments nécessaires à son développement ?"),
                Q("2) Pourquoi l'œuf doit-il être maintenu à une température constante ?"),
            ])])),
        ("fichiersdoc/document-germination.docx", document(
            "fr", "Document — Les conditions de la germination",
            "Chapitre : la reproduction chez les plantes à fleurs", [
            ("Expérience sur des graines de haricot", [
                "Pot A : coton humide, à 20 °C. Pot B : coton sec, à 20 °C. Pot C : coton humide, au "
                "réfrigérateur à 4 °C. Pot D : graines recouvertes d'eau bouillie (sans air). Après une semaine, "
                "seules les graines du pot A ont germé.",
                Q("1) Quelles sont les conditions nécessaires à la germination ?"),
            ])])),
        ("fichierscours/resume-reproduction-animaux-plantes.docx", document(
            "fr", "Résumé — La reproduction chez les animaux et les plantes",
            "Fiche de révision", [
            ("Les animaux", [
                "Reproduction sexuée : spermatozoïde + ovule → cellule-œuf. Fécondation interne (poule, vache) "
                "ou externe (grenouille, poissons, oursin). Ovipares : ponte d'œufs ; vivipares : gestation "
                "dans l'utérus et placenta.",
            ]),
            ("Les plantes", [
                "Plantes à fleurs : pollinisation, fécondation, l'ovaire devient fruit et l'ovule graine. "
                "Plantes sans fleurs : spores, fécondation dans l'eau. Multiplication végétative : stolons, "
                "tubercules, bouturage, marcottage, greffage.",
            ])])),
        ("fichierscours/resume-reproduction-humaine.docx", document(
            "fr", "Résumé — La reproduction humaine",
            "Fiche de révision", [
            ("L'essentiel", [
                "Puberté : les organes reproducteurs deviennent fonctionnels. Cycle de 28 jours, ovulation "
                "vers le 14e jour. Fécondation dans la trompe, nidation vers le 7e jour, grossesse d'environ "
                "9 mois, placenta, accouchement, allaitement. Contraception : pilule, préservatif, stérilet.",
            ])])),
        ("fichiersexer/exercices-reproduction-plantes.docx", exercise_sheet(
            "Exercices — La reproduction chez les plantes", "Série d'exercices",
            [(name, by_name[name])
             for name in ("La fleur", "La multiplication végétative", "Le cycle de la fougère")])),
        ("fichiersexer/exercices-genetique.docx", exercise_sheet(
            "Exercices — La transmission des caractères héréditaires", "Série d'exercices",
            [(name, by_name[name])
             for name in ("Caractères héréditaires et caractères acquis", "L'arbre généalogique",
                          "Les chromosomes")])),
        ("fichierscontrol/bareme-controle-1.docx", document(
            "fr", "Éléments de correction — 1er contrôle",
            "Barème indicatif", [
            ("Vrai ou faux (4 points)", [
                "a) Vrai. b) Faux : chez la truite, la fécondation est externe. c) Vrai. d) Faux : la fougère "
                "se reproduit par des spores.",
            ]),
            ("La fleur (6 points)", [
                "Organe mâle : l'étamine ; organe femelle : le pistil. La pollinisation est le transport du "
                "pollen vers le stigmate : directe ou croisée. L'ovaire devient le fruit, l'ovule la graine.",
            ])])),
        ("fichierscontrol/bareme-controle-2.docx", document(
            "fr", "Éléments de correction — 2e contrôle",
            "Barème indicatif", [
            ("Le cycle sexuel (6 points)", [
                "Ovulation vers le 14e jour. Sans fécondation, la muqueuse se détruit : ce sont les règles. "
                "Cycle commencé le 3 mars : ovulation probable le 16 mars.",
            ]),
            ("Les chromosomes (7 points)", [
                "Spermatozoïde et ovule : 23 chromosomes ; cellule-œuf : 46. La fécondation réunit les "
                "informations héréditaires des deux parents. Paire sexuelle : XY chez le garçon, XX chez la fille.",
            ])])),
    ]
    for number in (1, 2):
        docs.append((f"f221Autres prof/controle-1-collegue-{number}.docx", test_document(
            "fr", f"1er contrôle — sujet proposé par un collègue ({number})",
            "Thème : la reproduction chez les animaux et les plantes", TEST1_FR, 20 + 3 * number)))
        docs.append((f"f222Autres prof/controle-2-collegue-{number}.docx", test_document(
            "fr", f"2e contrôle — sujet proposé par un collègue ({number})",
            "Thème : la reproduction humaine et la génétique", TEST2_FR, 20 + 3 * number)))
    return docs


README = {
    "fichiersdoc": "Documents d'étude supplémentaires (observations, expériences, données) du semestre 2.",
    "fichierscours": "Fiches de révision du cours du semestre 2.",
    "fichiersflash": "Présentation des animations du logiciel ; ouvrez animations.html dans le navigateur.",
}


def readme_text(folder):
    return (f"{NOTE['fr']}\n\n{README[folder]}\n"
            "Déposez dans ce dossier vos propres fichiers pour les élèves.\n")


# ---------------------------------------------------------------------------
# Web pages
# ---------------------------------------------------------------------------

PAGE_STYLE = """
body { font-family: "Liberation Sans", Arial, sans-serif; margin: 0; background: #f4f7f2; color: #1d2a1d; }
header { background: #2e6b3a; color: #fff; padding: 18px 28px; }
header h1 { margin: 0 0 4px; font-size: 1.6em; }
.note { background: #fff3cd; color: #7a4b00; padding: 8px 28px; font-style: italic; }
main { display: flex; flex-wrap: wrap; gap: 24px; padding: 20px 28px; }
section { flex: 1 1 380px; background: #fff; border-radius: 8px; padding: 12px 20px; box-shadow: 0 1px 3px #0002; }
section[dir=rtl] { font-family: "Amiri", "Noto Naskh Arabic", serif; font-size: 1.15em; }
h2 { color: #2e6b3a; border-bottom: 2px solid #cfe3cf; padding-bottom: 4px; }
h3 { margin: 14px 0 4px; color: #34547a; }
ul { margin: 4px 0; }
a { color: #1f4e79; }
"""


def html_page(title, lang, body):
    return ("<!DOCTYPE html>\n"
            f'<html lang="{lang}" dir="ltr">\n<head>\n<meta charset="utf-8"/>\n'
            f"<title>{escape(title)}</title>\n<style>{PAGE_STYLE}</style>\n</head>\n<body>\n"
            f"{body}</body>\n</html>\n")


def link_list(items):
    return "<ul>\n" + "".join(f'<li><a href="{escape(href)}">{escape(text)}</a></li>\n'
                              for href, text in items) + "</ul>\n"


def resources_page():
    """x/dwrn.html: the semester's resources, in French and in Arabic. Links
    are relative to the folder x."""
    fr = [
        ("La reproduction chez les animaux", [
            ("c22/2-pdf1.docx", "Cours : la reproduction chez les animaux"),
            ("c22/fecon-interne.docx", "Cours : animal vivipare, fécondation interne"),
            ("c22/fecon-externe.docx", "Cours : animal ovipare, fécondation externe"),
            ("wf22/2-doc1.docx", "Document 1 : les animaux vivipares"),
            ("wf22/2-doc2.docx", "Document 2 : les animaux ovipares")]),
        ("La reproduction chez les plantes", [
            ("c22/2-pdf3.docx", "Cours : les plantes à fleurs"),
            ("c22/2-pdf4.docx", "Cours : les plantes sans fleurs"),
            ("c22/2-pdf5.docx", "Cours : la multiplication végétative"),
            ("wf22/2-doc3.docx", "Document 3 : la fleur et la pollinisation")]),
        ("La reproduction humaine", [
            ("c22/2-pdf6.docx", "Chapitre 1 : les appareils reproducteurs et la puberté"),
            ("c22/2-pdf8.docx", "Chapitre 3 : de la fécondation à la nidation"),
            ("c22/2-pdf10.docx", "Chapitre 5 : la maîtrise de la reproduction"),
            ("wf22/2-doc6.docx", "Document 6 : le cycle sexuel et la grossesse")]),
        ("La génétique humaine", [
            ("c22/2-pdf11.docx", "Chapitre 1 : les caractères héréditaires"),
            ("c22/2-pdf12.docx", "Chapitre 2 : la transmission des caractères héréditaires"),
            ("heredite.pdf", "Présentation : l'hérédité chez l'Homme (en arabe)")]),
    ]
    ar = [
        ("التوالد عند الحيوانات", [
            ("wf22/2-doc1.docx", "الوثيقة 1: الحيوانات الولودة"),
            ("wf22/2-doc2.docx", "الوثيقة 2: الحيوانات البيوضة"),
            ("2m2s1ctrl/221A.doc", "فرض محروس رقم 1، النموذج A")]),
        ("التوالد عند النباتات", [
            ("w2em/w1.doc", "وثائق: التوالد عند النباتات الزهرية")]),
        ("التوالد عند الإنسان", [
            ("w2em/w3.doc", "وثائق: الجهاز التناسلي والبلوغ"),
            ("w2em/w2.doc", "وثائق: من الإخصاب إلى الولادة"),
            ("2m2s2ctrl/222A.doc", "فرض محروس رقم 2، النموذج A")]),
        ("الوراثة", [
            ("w2em/w4.doc", "وثائق: انتقال الصفات الوراثية"),
            ("heredite.pdf", "عرض: الوراثة عند الإنسان")]),
    ]
    body = ('<header><h1>Ressources du semestre 2 — موارد الأسدس الثاني</h1>\n'
            f"<div>{escape(COURSE['fr'])}</div></header>\n"
            f'<div class="note"><div>{escape(NOTE["fr"])}</div>'
            f'<div dir="rtl" lang="ar">{escape(NOTE["ar"])}</div></div>\n'
            "<main>\n")
    body += '<section lang="fr" dir="ltr">\n<h2>Français</h2>\n'
    for heading, links in fr:
        body += f"<h3>{escape(heading)}</h3>\n" + link_list(links)
    body += "</section>\n"
    body += '<section lang="ar" dir="rtl">\n<h2>العربية</h2>\n'
    for heading, links in ar:
        body += f"<h3>{escape(heading)}</h3>\n" + link_list(links)
    body += "</section>\n</main>\n"
    return html_page("Ressources du semestre 2 — موارد الأسدس الثاني", "fr", body)


ANIMATIONS = [
    ("La fécondation externe", "La ponte et la fécondation dans l'eau chez la grenouille et les poissons."),
    ("La reproduction des plantes à fleurs", "De la fleur au fruit : pollinisation, tube pollinique, fécondation."),
    ("Le cycle de la fougère", "Spores, prothalle, fécondation dans l'eau et nouvelle fougère."),
    ("Le bouturage", "Préparation d'une bouture et formation des racines."),
    ("La reproduction humaine", "Du cycle sexuel à la nidation, puis la grossesse."),
    ("L'hérédité", "La transmission des caractères héréditaires des parents aux enfants."),
]


def animations_page():
    body = ('<header><h1>Les animations du semestre 2</h1>\n'
            f"<div>{escape(COURSE['fr'])}</div></header>\n"
            f'<div class="note">{escape(NOTE["fr"])}</div>\n<main>\n<section>\n'
            "<p>Les animations s'ouvrent depuis le menu français du logiciel, colonne Flash.</p>\n<dl>\n")
    for name, text in ANIMATIONS:
        body += f"<dt><strong>{escape(name)}</strong></dt><dd>{escape(text)}</dd>\n"
    body += "</dl>\n</section>\n</main>\n"
    return html_page("Les animations du semestre 2", "fr", body)


# ---------------------------------------------------------------------------
# The whole set
# ---------------------------------------------------------------------------

def all_files():
    """Yields (path relative to OUTDIR, bytes) for every generated file."""
    topic1 = {"fr": "Thème : la reproduction chez les animaux et les plantes",
              "ar": "الموضوع: التوالد عند الحيوانات والنباتات"}
    topic2 = {"fr": "Thème : la reproduction humaine et la génétique",
              "ar": "الموضوع: التوالد عند الإنسان وانتقال الصفات الوراثية"}

    for version, name in enumerate(["221A.doc", "221B.doc", "221C.doc", "221D.docx", "221E.doc", "221F.doc"]):
        label = name[3:].split(".")[0]
        paras = test_document("ar", f"فرض محروس رقم 1 — النموذج {label}", topic1["ar"], TEST1_AR, version)
        yield f"x/2m2s1ctrl/{name}", paras
    for version, label in enumerate(["A", "B", "C1", "C2", "D1", "D2", "X"]):
        paras = test_document("ar", f"فرض محروس رقم 2 — النموذج {label}", topic2["ar"], TEST2_AR, version)
        yield f"x/2m2s2ctrl/222{label}.doc", paras
    for name, (title, chapter, sections) in ARABIC_SHEETS.items():
        yield f"x/w2em/{name}", document("ar", title, chapter, sections)

    for name, langs in BILINGUAL_SHEETS.items():
        # Both sample notes on top, the French sheet, the Arabic one on a new page.
        paras = [Para("note", "fr", NOTE["fr"]), Para("note", "ar", NOTE["ar"])]
        for lang in ("fr", "ar"):
            title, chapter, sections = langs[lang]
            part = document(lang, title, chapter, sections, note=False)
            part[0].new_page = lang == "ar"
            paras += part
        yield f"x/wf22/{name}", paras
    for name, (title, chapter, sections) in FRENCH_SHEETS.items():
        yield f"x/wf22/{name}", document("fr", title, chapter, sections)
    for name, (title, sections) in COURSE_NOTES.items():
        yield f"x/c22/{name}", document("fr", title, None, sections)

    for version, letter in enumerate("abcdefghijkl"):
        yield f"x/f221/221{letter}.docx", test_document(
            "fr", f"1er contrôle — sujet {letter.upper()}", topic1["fr"], TEST1_FR, version)
    for version, letter in enumerate("abcdefg"):
        yield f"x/f222/222{letter}.docx", test_document(
            "fr", f"2e contrôle — sujet {letter.upper()}", topic2["fr"], TEST2_FR, version)

    for path, paras in extra_documents():
        yield f"x/{path}", paras
    for folder in README:
        yield f"x/{folder}/lisez-moi.txt", readme_text(folder).encode("utf-8")
    yield "x/fichiersflash/animations.html", animations_page().encode("utf-8")
    yield "x/dwrn.html", resources_page().encode("utf-8")


def encode(path, content):
    if isinstance(content, bytes):
        return content
    title = next(p.text for p in content if p.kind == "title")
    if path.endswith(".docx"):
        return docx_bytes(title, content)
    if path.endswith(".doc"):
        return doc_bytes(content)
    raise ValueError(path)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: make_documents.py OUTDIR\n")
        return 2
    outdir = argv[1]
    for path, content in all_files():
        target = os.path.join(outdir, *path.split("/"))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as out:
            out.write(encode(path, content))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
