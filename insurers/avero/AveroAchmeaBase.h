#pragma once

#include "insurers/ModuleRij.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <cstdint>
#include <memory>

class BlackboxRegistryT;
class RekenBibliotheekT;

// An Avero Achmea (or Woonfonds) library member: its class-level values and
// the lists the base lets it choose.
struct AveroRijT
{
    ModuleRijT module = {.maatschappijNaam = "Avero Achmea", .maatschappijId = 16, .vorm = 1};
    // Occupation classes offered (BBBeroepsKlasse values).
    std::uint64_t beroepsklassen = 0;
    // Covers offered: numbers 1..15 of AveroDekkingen.
    std::uint64_t dekkingen = 0;
    std::uint64_t posities = nummers({0, 1, 7, 8, 14, 21});
};

// The base of the Avero Achmea and Woonfonds savings and unit-linked capital
// insurances that the insurer's library "Raadll.dll" calculates: the checks
// (end age 80, premium term within the term), the request "AveroIn.xml"
// (written by the member, SchrijfAveroInvoer), the entry
// raaReken(request path, answer path), and the answer "AveroUit.xml" read
// line by line into premiums, capitals, product and fund returns and year
// results (BerekenAvero).
//
// The exchange files live in the calculation's private work folder; the
// answer file is removed before the call, so a stale answer is never read.
// The library is loaded once per instance by its absolute path; the current
// folder is never changed.
class AveroAchmeaBaseBBT : public VerzekeringBlackboxT
{
public:
    AveroAchmeaBaseBBT(ProductDb &aDb, const AveroRijT &aRij);
    ~AveroAchmeaBaseBBT() override;

    VerzekeringModuleInfoT moduleInfo() const override;

    // The fifteen cover names of the family, numbered 1..15.
    static const QStringList &AveroDekkingen();
    // The number 1..15 of a cover name; 0 when it is none of them.
    static int DekkingNummer(const QString &aNaam);

    // Premium terms 1, 3, 4, 5; the row's occupation classes and covers; no
    // premium deposit.
    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;

    // Both run BerekenAvero (the direction follows from the position).
    int berekenKapitaal() override;
    int berekenPremie() override;

    // The checks, the request, the library call and the answer: 0 done, 1
    // refused with foutmelding (or without a text for a net premium).
    int BerekenAvero();

    // ---- What members decide ----------------------------------------------------
    // Appends the request lines; true when written and foutmelding stayed
    // empty.
    virtual bool SchrijfAveroInvoer(QStringList &aRegels) = 0;
    // The VZD element of the client or the partner; empty when that person
    // is not insured.
    virtual QString VerzekerdeElement(bool aPartner) const = 0;
    virtual QString RekenbibliotheekNaam() const;

    // ---- The request text -----------------------------------------------------------
    // The whole request of the current inputs and position, as the file holds
    // it (CR LF between lines); empty with foutmelding set when it cannot be
    // written.
    QString AveroInvoerTekst();
    // Reads an answer text into the outputs; false with foutmelding set.
    bool LeesAveroUitvoer(const QString &anAntwoord);
    // The engine message of a FOUTCODE (0..65, else "RAA: Onbekende fout.").
    static QString EngineMelding(int aCode);
    int LaatsteFoutcode() const { return fFoutcode; }

    static QString InvoerNaam() { return QStringLiteral("AveroIn.xml"); }
    static QString UitvoerNaam() { return QStringLiteral("AveroUit.xml"); }

protected:
    const AveroRijT &rij() const { return fRij; }
    // Request forms shared by the members.
    static QString datum(TDateTime aDatum);
    static QString bedrag(double aWaarde);
    static QString attribuut(const char *aNaam, const QString &aWaarde);
    QString termijnAttribuut() const;
    TDateTime einde() const;
    TDateTime premieEinde() const;
    // The payments and the capital cover by the starting position.
    void schrijfStortingen(QStringList &aRegels, bool aSpaar) const;
    virtual QString vermogensdekking(bool aBerekend) const = 0;

private:
    const AveroRijT &fRij;
    std::unique_ptr<RekenBibliotheekT> fBibliotheek;
    int fFoutcode = 0;
};
