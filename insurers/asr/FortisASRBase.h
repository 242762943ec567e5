#pragma once

#include "insurers/ModuleRij.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <QStringList>
#include <cstdint>
#include <memory>
#include <span>

class RekenBibliotheekT;

// Which request an ASR member sends: the product block of BouwInvoer.
enum class AsrProductT { Risico, RisicoNetto, Spaar, WelThuis, Garantie, Hybride, Beleg };

// An ASR member of "BPLeven.DLL": its class-level values and what the base
// lets it choose.
struct AsrRijT
{
    ModuleRijT module = {.maatschappijNaam = "ASR", .maatschappijId = 205, .vorm = 1};
    AsrProductT product = AsrProductT::Risico;
    // Covers offered: numbers 1..5 of AsrDekkingen().
    std::uint64_t dekkingen = nummers({1, 2, 3});
    // Premium terms offered (term codes).
    std::uint64_t termijnen = nummers({1});
    // The line the member writes to the blackbox log when it is created.
    const char *logRegel = "";
};

// The base of ASR's savings, hybrid, investment, guarantee and term-life
// insurances. It computes nothing itself: berekenPremie writes the whole
// request as key=value lines (BouwInvoer), hands it to "BPLeven.DLL" in one
// call and reads the premium, the guaranteed capital, the error key and the
// year values back from the key=value answer (LeesUitvoer).
//
// The library is looked for in "FortisASR" beside the program and loaded
// once per instance (a failed load is tried again at the next calculation).
// Values are written in the program's number settings, except the fixed
// literals of the request ("0T", "0,00", "9,00", "5,60", "Te Berekenen")
// and "Alg.Format.Decimal=," of the products other than term life.
class FortisASRbaseBBT : public VerzekeringBlackboxT
{
public:
    FortisASRbaseBBT(ProductDb &aDb, const AsrRijT &aRij);
    ~FortisASRbaseBBT() override;

    VerzekeringModuleInfoT moduleInfo() const override { return ::moduleInfo(fRij.module); }

    // The five cover names of every ASR module, in this order:
    // "Gelijkblijvend", "Lineair dalend", "Annuitair dalend", "Geen",
    // "Percentage opgebouwde waarde".
    static std::span<const DekkingRijT> AsrDekkingen();

    // Covers, terms, occupation classes 7 and 9, no premium deposit, the
    // log line; the term-life members say they have no return, the
    // guarantee member announces its guaranteed capital.
    void Create() override;
    // Positions 7 and 8 besides the base's free input.
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    // The savings members keep the client's and the partner's amounts equal.
    bool BedragenGelijkHouden(const QString &aNaam) const override;

    // The request, the library call and the answer: 0 done, 1 refused with
    // foutmelding (without a text for a net product asked gross).
    int berekenPremie() override;

    // The product check before the library is called: 0 passes, 1 refuses
    // with foutmelding. The guarantee member asks a term of ten years.
    virtual int CheckProductInvoer();

    // Loads the library once; false with foutmelding set when it is not
    // there or lacks its entry.
    bool LaadBPLeven();
    // Sets a key=value line: a key already in the request (letter case
    // ignored) keeps its place and takes the new value; a new key is appended.
    void ZetSleutel(const QString &aRegel);
    void ZetSleutel(const QString &aSleutel, const QString &aWaarde);
    // The value of a key in the answer (letter case ignored), "0" when the
    // answer lacks it.
    QString LeesUitvoer(const QString &aSleutel) const;
    // Clears the request and writes it for the current inputs.
    bool BouwInvoer();
    // Compares the request with the reference list: the lines whose keys are
    // in both but differ (each with the reference line and a blank line),
    // three blank lines, the request's lines missing from the reference,
    // three blank lines, the reference's lines missing from the request.
    static QStringList VergelijkMetReferentie(const QStringList &anInvoer, const QStringList &aReferentie);

    const QStringList &invoerLijst() const { return fInvoer; }
    // The request as the library receives it (lines joined by CR LF).
    QString invoerTekst() const { return fInvoer.join(QStringLiteral("\r\n")); }
    // The answer of the last call, as key=value lines.
    void zetUitvoer(const QString &anAntwoord);
    // Reads the answer into the outputs and year results; 0 done, 1 failed
    // with foutmelding.
    int LeesAntwoord();

    const QString &componentMap() const { return fMap; }
    AsrProductT product() const { return fRij.product; }
    bool isSpaar() const { return fRij.product == AsrProductT::Spaar || fRij.product == AsrProductT::WelThuis; }
    bool isRisico() const { return fRij.product == AsrProductT::Risico || fRij.product == AsrProductT::RisicoNetto; }

    // The file names of the reference comparison in the user's log folder.
    static QString ReferentieNaam() { return QStringLiteral("FASRcheck.txt"); }
    static QString VerschilNaam() { return QStringLiteral("FASRdiff.txt"); }

    static QString BibliotheekNaam() { return QStringLiteral("BPLeven.DLL"); }

protected:
    const AsrRijT &rij() const { return fRij; }

private:
    // The product blocks and the persons (FortisASRInvoer.cpp).
    void zetKop(const QString &aVandaag, const QString &aStart, const QString &anEinde);
    void zetRisico(int aPerJaar, const QString &aStart, const QString &aPremieEinde);
    void zetSpaar(int aPerJaar, const QString &aStart, const QString &aPremieEinde);
    void zetGarantie(int aPerJaar, const QString &aStart, const QString &aPremieEinde);
    void zetHybride(int aPerJaar, const QString &aStart, const QString &anEinde, const QString &aPremieEinde);
    void zetBeleg(int aPerJaar, const QString &aStart, const QString &anEinde, const QString &aPremieEinde);
    void zetSpreadTabel();
    void zetVerzekerde(int aNummer, bool aPartner, const QString &anEinde);
    // With the debug setting on and a reference file in the log folder: the
    // comparison written beside it.
    void vergelijkReferentie() const;
    // A number from the answer; false with foutmelding set when unreadable.
    bool leesGetal(const QString &aSleutel, double &aWaarde);

    const AsrRijT &fRij;
    std::unique_ptr<RekenBibliotheekT> fBibliotheek;
    QString fMap;
    QString fVersie;
    QStringList fInvoer;
    QStringList fUitvoer;
};

// The ASR members of "BPLeven.DLL", ASR's Vermogen bij Overlijden term life,
// and the bank-savings accounts of ASR Woongerust and Obvion.
void registreerAsrFamilie(BlackboxRegistryT &aRegistry);
