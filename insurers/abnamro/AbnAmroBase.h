#pragma once

#include "insurers/ModuleRij.h"
#include "products/bridge/RekenProgramma.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <QString>
#include <QStringList>
#include <optional>

class IniBestandT;

// One ABN AMRO insurance: its class-level values and what sets it apart.
struct AbnAmroRijT
{
    ModuleRijT module;
    // The insurer's product code ("MGH", "SGV").
    const char *productCode = "";
    std::uint64_t posities = nummers({0, 1, 2, 7, 8, 12});
    // The savings members: the target capital is the loan part.
    bool spaar = false;
    // Startzeker: own-home capital insurance only, with its own term rule.
    bool startzeker = false;
};

// The capital and savings insurances of ABN AMRO. The module computes nothing
// itself: for each calculation it checks a few limits, writes the insurer's
// request "abnamro.ini", runs the insurer's program "ABN AMRO/AOB23w32.exe"
// on it and reads the answer "abnamro.out" (name and value lines) into the
// premiums, the deposit, the target capital and the year results. A policy
// split (one policy per insured) is two runs whose results are added.
//
// The request holds birth dates and amounts, so each run gets a private work
// folder, which is the program's working folder: the program reads
// "abnamro.ini" and writes "abnamro.out" there, and the folder goes when the
// run is read. The run has a time limit.
//
// Ages are counted from the policy's start date (in calendar years), not
// from the day of the calculation, so a quote does not change with the day
// it is made.
class ABNAMROBaseBBT : public VerzekeringBlackboxT
{
public:
    enum class RichtingT { Premie, Kapitaal };
    // The runs of a calculation: one, or the two of a policy split.
    enum class RunT { Enkel, SplitsingEerste, SplitsingTweede };

    ABNAMROBaseBBT(ProductDb &aDb, const AbnAmroRijT &aRij);

    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    int berekenKapitaal() override;
    int berekenPremie() override;
    int berekenPremieenpremieWissel() override;

    // One run of the program: find it, the limits, the request, the run, the
    // answer. 0 done; 1 failed with foutmelding.
    virtual int BerekenMetProgramma(RichtingT aRichting, RunT aRun);
    // The insurer's product code written as "Produkt".
    virtual QString ProductCodeRekenprogramma() const;
    static QString ProgrammaNaam() { return QStringLiteral("AOB23w32.exe"); }
    static QString ProgrammaSubmap() { return QStringLiteral("ABN AMRO"); }

    // The full path of the program; empty with foutmelding set (and the text
    // shown) when it is not in the program folder.
    QString ZoekRekenprogramma();

    // The request of a run, as the program reads it. Nothing, with
    // foutmelding set, when a premium factor cannot be formed (a premium and
    // high premium, or premium and deposit, that add up to 0).
    std::optional<IniBestandT> MaakVerzoek(RichtingT aRichting, RunT aRun);
    // Reads an answer (the text of "abnamro.out") into the outputs; false
    // with foutmelding set when the answer is an error or cannot be read.
    bool LeesResultaat(const QByteArray &anAntwoord, RunT aRun);

    // The savings share: 1 without funds, else the share of the last savings
    // fund / 100 (0 when there is none).
    double SpaardeelFactor();

    // The last cover name asked of GetRisicoDekking.
    const QString &GevraagdeDekking() const { return fGevraagdeDekking; }
    // The answer lines of the first run of the last policy split.
    const QStringList &EersteRunAntwoord() const { return fEersteRun; }
    // The request of the last run (for the helpdesk log and the tests).
    const QByteArray &LaatsteVerzoek() const { return fLaatsteVerzoek; }

    int TijdslimietMs = RekenProgrammaT::kStandaardTijdslimietMs;

    // The family's cover methods, in the order the page lists them.
    static QString dekkingPercentage() { return QStringLiteral("Percentage opgebouwd waarde"); }
    static QString dekkingGelijkblijvend() { return QStringLiteral("Gelijkblijvend, of 110% poliswaarde"); }
    static QString dekkingSplitsing() { return QStringLiteral("Polissplitsing, Gelijkblijvend, of 110% poliswaarde"); }
    static QString dekkingVastBedrag() { return QStringLiteral("Vast bedrag"); }
    static QString dekking110() { return QStringLiteral("110% poliswaarde"); }

    static QString familieNaam() { return QStringLiteral("ABN AMRO"); }
    static QString teLangTekst() { return QStringLiteral("De verzekering mag niet langer dan 30 jaar lopen."); }
    static QString premieDuurTekst()
    {
        return QStringLiteral("De duur van premiebetaling moet kleiner of gelijk zijn aan de looptijd van de verzekering.");
    }
    static QString nietGevondenTekst()
    {
        return QStringLiteral("Het bestand ") + ProgrammaNaam()
            + QStringLiteral(" kan niet worden gevonden.\rHierdoor kunnen berekeningen voor ABN AMRO niet worden gemaakt.");
    }
    static QString factorTekst(const QString &aTweede)
    {
        return QStringLiteral("De premie en %1 zijn samen 0; de premieverhouding kan niet worden bepaald.").arg(aTweede);
    }

protected:
    const AbnAmroRijT &fRij;

private:
    void schrijfVerzekerden(IniBestandT &aIni, RunT aRun) const;
    void schrijfOverlijden(IniBestandT &aIni, RunT aRun) const;
    void schrijfPremievrijstelling(IniBestandT &aIni, RunT aRun) const;
    bool schrijfPremies(IniBestandT &aIni, RunT aRun, double aSpaardeel);
    void schrijfMutaties(IniBestandT &aIni, double aSpaardeel);
    void schrijfFondsen(IniBestandT &aIni, double aSpaardeel);

    mutable QString fGevraagdeDekking;
    QStringList fEersteRun;
    QByteArray fLaatsteVerzoek;
};
