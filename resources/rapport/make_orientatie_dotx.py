#!/usr/bin/env python3
"""Writes template/orientatie.dotx, the plain Word template of the
orientation report: A4, Arial 10 pt, the office logo in the page header and
at the top, headings, and one paragraph per bookmark holding the placeholder
"[name]" that the report replaces.

    python3 resources/rapport/make_orientatie_dotx.py
"""
import os
import zipfile
from xml.sax.saxutils import escape

HIER = os.path.dirname(os.path.abspath(__file__))
DOEL = os.path.join(HIER, "template", "orientatie.dotx")

W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"

# (kind, text): "kop" a heading, "tekst" a fixed paragraph, "bw" a bookmark.
INHOUD = [
    ("bw", "LogoMain"),
    ("titel", "Oriëntatie hypotheek"),
    ("bw", "orientatiereden"),
    ("bw", "tabelinkomen"),
    ("bw", "aterixtabelinkomen"),
    ("bw", "uitlegtabelinkomen"),
    ("bw", "tabelrente"),
    ("kop", "Benodigde hypotheek"),
    ("bw", "uitlegtabelkosten"),
    ("bw", "tabelkosten"),
    ("kop", "Voorbeeldconstructies"),
    ("bw", "uitlegtabelconstructie"),
    ("bw", "tabelconstructie"),
    ("bw", "uitlegtabelconstructie2"),
    ("kop", "Inkomensscenario's"),
    ("bw", "uitlegscenarios"),
    ("bw", "tabelscenarios"),
    ("bw", "uitleggrafiekinkomen"),
    ("bw", "grafiekinkomenclient"),
    ("bw", "uitleggrafiekinkomenclient"),
    ("bw", "grafiekinkomenpartner"),
    ("bw", "uitleggrafiekinkomenpartner"),
    ("bw", "uitleggrafiekmaxhyp"),
    ("bw", "grafiekmaxhypclient"),
    ("bw", "grafiekmaxhyppartner"),
    ("kop", "Toelichting"),
    ("bw", "toelichting"),
    ("bw", "tabeltoelichting"),
]


def bladwijzer(naam, nummer):
    return (f'<w:p><w:bookmarkStart w:id="{nummer}" w:name="{naam}"/>'
            f'<w:r><w:t>[{naam}]</w:t></w:r><w:bookmarkEnd w:id="{nummer}"/></w:p>')


def alinea(tekst, stijl):
    return (f'<w:p><w:pPr><w:pStyle w:val="{stijl}"/></w:pPr>'
            f'<w:r><w:t>{escape(tekst)}</w:t></w:r></w:p>')


def document():
    delen = []
    for nummer, (soort, tekst) in enumerate(INHOUD, start=1):
        if soort == "bw":
            delen.append(bladwijzer(tekst, nummer))
        else:
            delen.append(alinea(tekst, "Title" if soort == "titel" else "Heading1"))
    sectie = ('<w:sectPr><w:headerReference w:type="default" r:id="rId3"/>'
              '<w:pgSz w:w="11906" w:h="16838"/>'
              '<w:pgMar w:top="1134" w:right="1134" w:bottom="1134" w:left="1134" '
              'w:header="567" w:footer="567" w:gutter="0"/></w:sectPr>')
    return (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            f'<w:document xmlns:w="{W}" xmlns:r="{R}"><w:body>'
            + "".join(delen) + sectie + '</w:body></w:document>')


def kop():
    return (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            f'<w:hdr xmlns:w="{W}" xmlns:r="{R}"><w:p><w:pPr><w:jc w:val="right"/></w:pPr>'
            '<w:bookmarkStart w:id="100" w:name="LogoMainHeader"/><w:r><w:t>[LogoMainHeader]</w:t></w:r>'
            '<w:bookmarkEnd w:id="100"/></w:p></w:hdr>')


STIJLEN = f'''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="{W}"><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial" w:cs="Arial"/><w:sz w:val="20"/><w:szCs w:val="20"/><w:lang w:val="nl-NL"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after="120"/></w:pPr></w:pPrDefault></w:docDefaults><w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style><w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/><w:basedOn w:val="Normal"/><w:pPr><w:spacing w:after="240"/></w:pPr><w:rPr><w:b/><w:color w:val="1F3864"/><w:sz w:val="36"/></w:rPr></w:style><w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:pPr><w:keepNext/><w:spacing w:before="240" w:after="120"/><w:outlineLvl w:val="0"/></w:pPr><w:rPr><w:b/><w:color w:val="1F3864"/><w:sz w:val="28"/></w:rPr></w:style><w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/><w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:top w:w="0" w:type="dxa"/><w:left w:w="108" w:type="dxa"/><w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style></w:styles>'''

INHOUDTYPEN = '''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"/><Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/><Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/></Types>'''

PAKKETRELATIES = '''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>'''

DOCUMENTRELATIES = '''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header1.xml"/></Relationships>'''


def schrijf():
    os.makedirs(os.path.dirname(DOEL), exist_ok=True)
    delen = [
        ("[Content_Types].xml", INHOUDTYPEN),
        ("_rels/.rels", PAKKETRELATIES),
        ("word/_rels/document.xml.rels", DOCUMENTRELATIES),
        ("word/document.xml", document()),
        ("word/styles.xml", STIJLEN),
        ("word/header1.xml", kop()),
    ]
    with zipfile.ZipFile(DOEL, "w", zipfile.ZIP_DEFLATED) as z:
        for naam, tekst in delen:
            info = zipfile.ZipInfo(naam, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, tekst.encode("utf-8"))


if __name__ == "__main__":
    schrijf()
