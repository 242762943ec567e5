#include "reports/generator/advice/BeleggersProfiel.h"

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/records/BeleggingsProfiel.h"
#include "reports/framework/Report.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"
#include "reports/variables/DocVarSets.h"

#include <array>

namespace {

constexpr int kBpMaxVragen = 26;    // A..Z
constexpr int kBpMaxAntwoorden = 10; // a..j

const std::array<BeleggersProfielRegelsT, 3> &bpRegels()
{
    using B = BeleggersProfielBronT;
    static const std::array<BeleggersProfielRegelsT, 3> regels{{
        {B::Beleggingsrekening, true, true, true},
        {B::ABNAMRO, false, false, false},
        {B::BelegProfiel, false, true, false},
    }};
    return regels;
}

QString bpLetter(char aEerste, int anIndex)
{
    return QString(QChar(aEerste + anIndex));
}

} // namespace

const BeleggersProfielRegelsT &BeleggersProfielRegels(BeleggersProfielBronT aBron)
{
    for (const BeleggersProfielRegelsT &r : bpRegels())
        if (r.Bron == aBron)
            return r;
    return bpRegels().front();
}

QString BeleggersProfielOpgeslagenAntwoord(const QString &someAntwoorden, const QString &aVraagGUID)
{
    if (aVraagGUID.isEmpty())
        return QString();
    const QString sleutel = aVraagGUID + QLatin1Char('=');
    // A key that ends another key ("XK1=" holds "K1=") is not this one.
    for (qsizetype vanaf = 0;;) {
        const qsizetype p = someAntwoorden.indexOf(sleutel, vanaf);
        if (p < 0)
            return QString();
        if (p == 0 || someAntwoorden.at(p - 1) == QLatin1Char('#'))
            return someAntwoorden.mid(p + sleutel.size(), 1);
        vanaf = p + 1;
    }
}

BeleggersProfielVariabelenT BeleggersProfielVariabelen(const BeleggingsProfielDataT &aDefinitie,
                                                       const QString &someAntwoorden, BeleggersProfielBronT aBron)
{
    const BeleggersProfielRegelsT &regels = BeleggersProfielRegels(aBron);
    BeleggersProfielVariabelenT v;
    const auto zet = [&v](const QString &aNaam, QVariant aWaarde) { v.emplace_back(aNaam, std::move(aWaarde)); };

    const int aantalVragen = aDefinitie.getAantalVragen();
    zet(QStringLiteral("ProfielTitel"), aDefinitie.Titel);
    zet(QStringLiteral("ProfielMaatschappij"), aDefinitie.MaatschappijNaam);
    // Without questions this is the character before "A", as before.
    zet(QStringLiteral("ProfielMaxVraag"), bpLetter('A', aantalVragen - 1));

    int totaal = 0;
    for (int i = 0; i < kBpMaxVragen; ++i) {
        const QString l = bpLetter('A', i);
        const QString stam = QStringLiteral("Profielvraag") + l;
        if (i >= aantalVragen) {
            zet(stam + QStringLiteral("Bestaat"), false);
            continue;
        }
        const BeleggingsProfielVraagDataT &vraag = aDefinitie.Vragen[std::size_t(i)];
        const QString opgeslagen = BeleggersProfielOpgeslagenAntwoord(someAntwoorden, vraag.VraagGUID);
        zet(stam + QStringLiteral("Bestaat"), true);
        zet(QStringLiteral("Profielvraagnr") + l, vraag.VraagNummer);
        zet(stam, vraag.VolledigeVraag + QLatin1Char('\r'));
        zet(QStringLiteral("ProfielMaxAntwoord") + l, bpLetter('a', vraag.getAantalAntwoorden() - 1));

        QString antwoordTekst = opgeslagen;
        QString antwoordLetter;
        for (int j = 0; j < kBpMaxAntwoorden; ++j) {
            const QString x = bpLetter('a', j);
            const QString naam = stam + QStringLiteral("antwoord") + x.toUpper();
            if (j >= vraag.getAantalAntwoorden()) {
                zet(naam, QStringLiteral(" "));
                continue;
            }
            const BeleggingsProfielAntwoordDataT &antwoord = vraag.Antwoorden[std::size_t(j)];
            zet(naam, x + QStringLiteral(")\t") + antwoord.Antwoord);
            if (opgeslagen.isEmpty() || QString::number(antwoord.Volgorde) != opgeslagen)
                continue;
            antwoordLetter = x.toUpper();
            if (regels.PuntenloosAlleenLetter && antwoord.Punten == kBeleggersProfielGeenPunten) {
                antwoordTekst = antwoordLetter;
            } else {
                antwoordTekst = GeneratorTekst(QStringLiteral("beleggen.profiel.antwoord"),
                                               {{"letter", antwoordLetter},
                                                {"punten", QString::number(antwoord.Punten)}});
                totaal += antwoord.Punten;
            }
        }
        zet(QStringLiteral("ProfielAntwoordOpVraag") + l, antwoordTekst);
        if (regels.AntwoordLetter)
            zet(QStringLiteral("ProfielAntwoordnrOpVraag") + l, antwoordLetter);
        if (regels.AntwoordPerNummer)
            zet(QStringLiteral("ProfielvraagAntwoord") + QString::number(i + 1), antwoordTekst);
    }
    zet(QStringLiteral("ProfielTotaalAantalPunten"), QString::number(totaal));
    return v;
}

bool LaadBeleggersProfiel(ReportGeneratorT &aGenerator, const QString &aProfielID,
                          BeleggingsProfielDataT &aDefinitie)
{
    const auto &laad = aGenerator.Diensten().LaadBeleggingsProfiel;
    return laad && laad(aProfielID, aDefinitie);
}

void SchrijfBeleggersProfiel(ReportGeneratorT &aGenerator, const BeleggingsProfielDataT &aDefinitie,
                             const QString &someAntwoorden, BeleggersProfielBronT aBron)
{
    for (const auto &[naam, waarde] : BeleggersProfielVariabelen(aDefinitie, someAntwoorden, aBron))
        aGenerator.Report().SetVariable(naam, waarde);
}

QString ABNAMROFondsModel(int aBeleggingProfiel)
{
    // Profiles 1 to 8 without "Neutraal" (4) take models 1 to 7.
    if (aBeleggingProfiel >= 1 && aBeleggingProfiel <= 3)
        return QString::number(aBeleggingProfiel);
    if (aBeleggingProfiel >= 5 && aBeleggingProfiel <= 8)
        return QString::number(aBeleggingProfiel - 1);
    return QString();
}

void FillABNAMROProfielVariables(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT *aPolis)
{
    DocVarABNAMROT *set = aGenerator.DocVar().PrepareABNAMRO();
    if (set == nullptr)
        return;
    if (aPolis == nullptr) {
        set->Filled = true;
        return;
    }
    const int profiel = aPolis->BeleggingProfiel.getValue();
    set->BeleggingsProfiel = aPolis->BeleggingProfiel.getDisplayName();
    const QString profielID = aPolis->BeleggingsProfielID.getValue();
    if (!profielID.isEmpty()) {
        BeleggingsProfielDataT definitie;
        LaadBeleggersProfiel(aGenerator, profielID, definitie);
        SchrijfBeleggersProfiel(aGenerator, definitie, aPolis->AntwoordenRisicoProfiel.getValue(),
                                BeleggersProfielBronT::ABNAMRO);
    }
    // A profile without a model leaves what the set held.
    if (const QString model = ABNAMROFondsModel(profiel); !model.isEmpty())
        set->FondsModelGeadviseerd = model;

    // The model of the chosen funds: each fund of the reported policy's
    // module is a model, its number the last character of its name.
    if (const std::shared_ptr<VerzekeringBlackboxT> module = aGenerator.Cache().KapitaalModule) {
        const std::vector<BlackBoxFondsT> &fondsen = module->GetFondsController().fondsen();
        for (int i = 0; i < aPolis->Fondskeuze.getCount(); ++i) {
            const FondsDataT &keuze = aPolis->Fondskeuze.getItems(i);
            if (keuze.Verdeling.getValue() <= 0)
                continue;
            for (const BlackBoxFondsT &fonds : fondsen)
                if (!fonds.Naam.isEmpty() &&
                    fonds.GUID.compare(keuze.FondsId.getValue(), Qt::CaseInsensitive) == 0)
                    set->FondsModelGekozen = fonds.Naam.right(1);
        }
    }
    set->FondsIsAfgeweken = set->FondsModelGekozen != set->FondsModelGeadviseerd;
    set->Filled = true;
}

void FillBelegProfielVariables(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT &aPolis)
{
    const QString profielID = aPolis.BeleggingsProfielID.getValue();
    if (profielID.isEmpty())
        return;
    BeleggingsProfielDataT definitie;
    LaadBeleggersProfiel(aGenerator, profielID, definitie);
    SchrijfBeleggersProfiel(aGenerator, definitie, aPolis.AntwoordenRisicoProfiel.getValue(),
                            BeleggersProfielBronT::BelegProfiel);
}
