#pragma once

// Fills an OpenXML template package (.dotx) as a document: every bookmark
// of its main part, headers and footers gets its contents (runs of text, a
// table or one paragraph a line in place of the bookmark's paragraph, an
// inline PNG picture), every bookmark left unfilled loses its placeholder,
// and the main part's content type becomes that of a document. Document
// variables go into the settings and into the DOCVARIABLE fields.

#include "reports/docx/DocxInhoud.h"

#include <QDateTime>
#include <QDomDocument>
#include <QStringList>
#include <QString>

#include <utility>
#include <vector>

class DocxPakketT;

// The text with a no-break space between the euro sign and the amount after
// it ("tot €\u00A0385.000,-"): the writer never wraps a line between them.
// Every text and field value the filler writes goes through it.
QString BedragenBijeen(const QString &aTekst);

class DocxVullerT
{
public:
    // The text size of a template's body, in points; table cells adjust
    // their size from it.
    static constexpr int kBasisPunten = 10;

    // aVariabelen: name and value of each document variable, in order; a
    // later value of a name wins. The settings get w:docVars (made when the
    // template has no settings part), every DOCVARIABLE field of a name
    // shows its value, and a paragraph kept only when a variable is "True"
    // stays or goes. Raises ETarvoError with the reason (a damaged part, a
    // bookmark of a table outside a paragraph, no main part).
    static void Vul(DocxPakketT &aPakket, const std::vector<DocxInhoudT> &anInhoud,
                    const std::vector<std::pair<QString, QString>> &aVariabelen = {});
    // Locks every field against updating; a table of contents is marked to
    // be refreshed when the document is opened.
    static void VergrendelVelden(DocxPakketT &aPakket);
    // Writes the document properties (title, author, creation moment).
    static void ZetBeschrijving(DocxPakketT &aPakket, const QString &aTitel, const QString &anAuteur,
                                const QDateTime &aMoment);

    // ---- Single steps, for a back end that changes a package call by call.

    // The parts that hold text: the main part, headers and footers.
    static QStringList TekstDelen(const DocxPakketT &aPakket);
    // A part parsed as written (prefixed names, no namespace processing);
    // raises ETarvoError when it is no XML.
    static QDomDocument LeesDeel(const DocxPakketT &aPakket, const QString &aDeel);
    static void SchrijfDeel(DocxPakketT &aPakket, const QString &aDeel, const QDomDocument &aDoc);
    // The names of the document variables the template has: its w:docVar
    // entries and the variables its DOCVARIABLE fields name.
    static QStringList Variabelen(const DocxPakketT &aPakket);
    // Sets (or adds) one document variable in the settings.
    static void ZetVariabele(DocxPakketT &aPakket, const QString &aNaam, const QString &aWaarde);
    // Every DOCVARIABLE field shows its variable's value from the settings.
    static void WerkVeldenBij(DocxPakketT &aPakket);
    // Tables of contents are refreshed when the document is opened.
    static void VerversInhoudsopgaven(DocxPakketT &aPakket);
    // The main part typed as a document rather than a template.
    static void MaakDocument(DocxPakketT &aPakket);
    // Stores a PNG picture beside the part with its relationship (and the
    // PNG content type) and answers the run of an inline picture of that
    // size in EMU.
    static QString VoegPlaatjeToe(DocxPakketT &aPakket, const QString &aDeel, const QByteArray &aPng,
                                  const QString &aNaam, qint64 aBreedteEmu, qint64 aHoogteEmu);
};
