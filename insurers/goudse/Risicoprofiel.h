#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <optional>

// The risk-profile document De Goudse's "GoudseBelKarakter.dll" exchanges
// with the program: questions, answers and the resulting fund distribution,
// under the document element Risicoprofiel. No namespace, no attributes;
// every value is element text.
//
// A typed binding over Qt's DOM: one node class per element type. A getter
// of a child element creates it (at the end) when it is absent, so reading
// an absent element gives empty text or 0; setters write text or integers.
// The two lists (Vragen, Fondsen) have count, item, add and insert.
namespace goudse::profiel {

// The common part of the node classes: an element and its child elements.
class KnoopT
{
public:
    explicit KnoopT(QDomElement anElement) : fElement(std::move(anElement)) {}
    const QDomElement &element() const { return fElement; }

protected:
    // The first child of that name, created when absent.
    QDomElement kind(const char *aNaam) const;
    QString tekst(const char *aNaam) const;
    void zetTekst(const char *aNaam, const QString &aTekst) const;
    // The child's text as an integer; 0 when it does not read as one.
    int geheel(const char *aNaam) const;
    void zetGeheel(const char *aNaam, int aWaarde) const;
    // The list's items of an element name, and adding one.
    int aantal(const char *anItem) const;
    QDomElement item(const char *anItem, int anIndex) const;
    QDomElement voegToe(const char *anItem) const;
    QDomElement voegIn(const char *anItem, int anIndex) const;

    QDomElement fElement;
};

class PostcodeT : public KnoopT
{
public:
    using KnoopT::KnoopT;
    QString Alpha() const { return tekst("Alpha"); }
    void setAlpha(const QString &t) const { zetTekst("Alpha", t); }
    QString Numeriek() const { return tekst("Numeriek"); }
    void setNumeriek(const QString &t) const { zetTekst("Numeriek", t); }
};

class MaatschappijT : public KnoopT
{
public:
    using KnoopT::KnoopT;
    QString Naam() const { return tekst("Naam"); }
    void setNaam(const QString &t) const { zetTekst("Naam", t); }
};

class KlantT : public KnoopT
{
public:
    using KnoopT::KnoopT;
    QString Naam() const { return tekst("Naam"); }
    void setNaam(const QString &t) const { zetTekst("Naam", t); }
    QString Adres() const { return tekst("Adres"); }
    void setAdres(const QString &t) const { zetTekst("Adres", t); }
    PostcodeT Postcode() const { return PostcodeT(kind("Postcode")); }
    QString Woonplaats() const { return tekst("Woonplaats"); }
    void setWoonplaats(const QString &t) const { zetTekst("Woonplaats", t); }
};

// The intermediary.
class TPT : public KlantT
{
public:
    using KlantT::KlantT;
    QString Telefoon() const { return tekst("Telefoon"); }
    void setTelefoon(const QString &t) const { zetTekst("Telefoon", t); }
    QString ContactPersoon() const { return tekst("ContactPersoon"); }
    void setContactPersoon(const QString &t) const { zetTekst("ContactPersoon", t); }
};

class AntwoordT : public KnoopT
{
public:
    using KnoopT::KnoopT;
    int Id() const { return geheel("Id"); }
    void setId(int anId) const { zetGeheel("Id", anId); }
    QString Omschrijving() const { return tekst("Omschrijving"); }
    void setOmschrijving(const QString &t) const { zetTekst("Omschrijving", t); }
};

class VraagT : public KnoopT
{
public:
    using KnoopT::KnoopT;
    QString Tekst() const { return tekst("Tekst"); }
    void setTekst(const QString &t) const { zetTekst("Tekst", t); }
    AntwoordT Antwoord() const { return AntwoordT(kind("Antwoord")); }
};

class VragenT : public KnoopT
{
public:
    using KnoopT::KnoopT;
    int Count() const { return aantal("Vraag"); }
    VraagT Item(int anIndex) const { return VraagT(item("Vraag", anIndex)); }
    VraagT Add() const { return VraagT(voegToe("Vraag")); }
    VraagT Insert(int anIndex) const { return VraagT(voegIn("Vraag", anIndex)); }
};

class FondsT : public KnoopT
{
public:
    using KnoopT::KnoopT;
    QString Naam() const { return tekst("Naam"); }
    void setNaam(const QString &t) const { zetTekst("Naam", t); }
    int Participatie() const { return geheel("Participatie"); }
    void setParticipatie(int aWaarde) const { zetGeheel("Participatie", aWaarde); }
};

class FondsenT : public KnoopT
{
public:
    using KnoopT::KnoopT;
    int Count() const { return aantal("Fonds"); }
    FondsT Item(int anIndex) const { return FondsT(item("Fonds", anIndex)); }
    FondsT Add() const { return FondsT(voegToe("Fonds")); }
    FondsT Insert(int anIndex) const { return FondsT(voegIn("Fonds", anIndex)); }
};

class FondsVerdelingT : public KnoopT
{
public:
    using KnoopT::KnoopT;
    FondsenT Fondsen() const { return FondsenT(kind("Fondsen")); }
};

// The document element, owning its document.
class RisicoprofielT : public KnoopT
{
public:
    // A new document of XML version "1.0" with an empty Risicoprofiel.
    static RisicoprofielT nieuw();
    // The Risicoprofiel of a parsed document; nothing when the text is no
    // XML or its document element is named otherwise.
    static std::optional<RisicoprofielT> lees(const QString &aTekst);

    QString Resultaat() const { return tekst("Resultaat"); }
    void setResultaat(const QString &t) const { zetTekst("Resultaat", t); }
    MaatschappijT Maatschappij() const { return MaatschappijT(kind("Maatschappij")); }
    KlantT Klant() const { return KlantT(kind("Klant")); }
    TPT TP() const { return TPT(kind("TP")); }
    VragenT Vragen() const { return VragenT(kind("Vragen")); }
    FondsVerdelingT FondsVerdeling() const { return FondsVerdelingT(kind("FondsVerdeling")); }

    // The markup of the Risicoprofiel element itself, without an XML
    // declaration: the text handed to the library.
    QString markup() const;

private:
    RisicoprofielT(QDomDocument aDoc, QDomElement anElement)
        : KnoopT(std::move(anElement)), fDocument(std::move(aDoc))
    {
    }
    QDomDocument fDocument;
};

} // namespace goudse::profiel
