#pragma once

// A report template written as readable text and built into an OpenXML
// template (.dotx). The markup, one paragraph a line (resources/rapport/
// README.md has it in full):
//
//   # ...                 a comment
//   = Titel / == Kop / === Subkop   the title and two levels of headings
//   [Naam]                a bookmark paragraph ("[Naam]" its placeholder);
//   [Naam] tabs 4253 6000 the same with tab stops (twentieths of a point)
//   [[DocVarBasis]]       a hidden marker bookmark
//   ?Naam: tekst          a paragraph kept only when variable Naam is "True"
//   ?Naam: == Kop         a heading kept only on the same condition
//   ?!Naam: tekst         a paragraph kept only when Naam is not "True"
//   ~                     an empty paragraph
//   ---                   a page break
//   {{inhoudsopgave}}     a table of contents (its entries written when
//                         the document is finished, DocxInhoudsopgave.h)
//   kop: ... / voet: ...  a paragraph of the page header or footer
//   anything else         a paragraph; {Naam} in it is a DOCVARIABLE field
//   {?tekst}              in a paragraph: a part left out when every field
//                         in it is empty (", afgegeven te {Plaats}"); parts
//                         nest, and a paragraph left without text goes
//
// The shared styles (with the table style "Tabel") and the default page
// header (with "LogoMainHeader") are XML texts beside the sources.

#include <QByteArray>
#include <QString>

class DocxPakketT;

class SjabloonBronT
{
public:
    // The prefix of the bookmark around a paragraph kept only when its
    // variable is "True": "Als_" + variable + "_" + number.
    static inline const QString kAlsPrefix = QStringLiteral("Als_");
    // Before the variable in that bookmark: the paragraph is kept only when
    // the variable is not "True" ("Als_Niet_" + variable + "_" + number).
    static inline const QString kNietPrefix = QStringLiteral("Niet_");
    // The prefix of the bookmark around a part left out when its fields are
    // empty: "Deel_" + number.
    static inline const QString kDeelPrefix = QStringLiteral("Deel_");

    // aStijlen: the styles part; aStandaardKop: the paragraphs of the page
    // header when the source has no "kop:" lines. Raises ETarvoError on a
    // line it cannot read (with its number).
    static DocxPakketT Bouw(const QString &aBron, const QByteArray &aStijlen, const QByteArray &aStandaardKop);

    // The installed name of a source: "PFANew/Handtekening.sjabloon" gives
    // "PFANew/Handtekening.dotx".
    static QString SjabloonNaam(const QString &aBronPad);
};
