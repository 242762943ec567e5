#pragma once

#include "insurers/ModuleRij.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <memory>
#include <optional>

class BlackboxRegistryT;
class RekenBibliotheekT;

// An ING insurance: the mortgage-linked capital insurance ("MWH") or the
// term life ("OR").
struct INGRijT
{
    ModuleRijT module = {.maatschappijNaam = "ING Verzekeringen", .maatschappijId = 273};
    bool risico = false;
};

// The ING insurances: only the premium calculation, through the entry
// "BerekenXML" of ING's library "ING/IOASYS_ING.dll" (IOASYS_ING.h). The
// module writes one request of simple elements, hands it over with an answer
// buffer of 65,535 characters and picks the status, the premium and the
// "melding" out of the answer by plain text search (LeesWaarde).
//
// The library is looked for in the program module's folder, then in the
// executable's, and loaded once per instance (tried again while it fails).
// Every failure carries a Dutch reason.
class INGbaseBBT : public VerzekeringBlackboxT
{
public:
    INGbaseBBT(ProductDb &aDb, const INGRijT &aRij);
    ~INGbaseBBT() override;

    VerzekeringModuleInfoT moduleInfo() const override { return ::moduleInfo(fRij.module); }
    // Premium terms month, quarter, half year and year; no premium waiver;
    // terms in whole years; the capital insurance is calculated by its page.
    void Create() override;
    // 7 (the capital insurance also 8) and free input.
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;

    int berekenPremie() override;

    // The request of the inputs; nothing (with foutmelding set) when it
    // cannot be made.
    std::optional<QString> MaakVerzoek();
    // The request of the last calculation.
    const QString &VerzoekXML() const { return fVerzoekXML; }

    // The text between an element's opening and closing tag, both found
    // without regard to case; for "melding" the opening tag may carry
    // attributes. Empty when the opening tag is missing or the closing tag
    // does not follow it.
    static QString LeesWaarde(const QString &anAntwoord, const QString &aNaam);
    // "ddmmyyyy"; a day above 28 written as 28 when aDagHoogstens28; empty
    // for the date 0.
    static QString Datum(TDateTime aDatum, bool aDagHoogstens28);
    // The library's file name and its folder below the module folder.
    static QString BibliotheekNaam() { return QStringLiteral("IOASYS_ING.dll"); }
    static QString BibliotheekMap() { return QStringLiteral("ING"); }
    static QString OnbekendeFoutTekst()
    {
        return QStringLiteral("Onbekende fout: berekening kan niet worden uitgevoerd.");
    }
    static constexpr int kAntwoordCapaciteit = 65536;

private:
    bool laad();
    QString bibliotheekPad() const;
    // The answer read into the outputs; the calculation's result.
    int leesAntwoord(const QString &anAntwoord);

    const INGRijT &fRij;
    std::unique_ptr<RekenBibliotheekT> fBibliotheek;
    QString fDllVersie;
    QString fVerzoekXML;
};

// "INGMWH" and "INGRIS".
void registreerINGFamilie(BlackboxRegistryT &aRegistry);
