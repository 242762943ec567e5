// The send-gate groups of the lenders that take only Koopgarant as sale
// under conditions (Aegon, ING, Tellius), on the future home and on the
// current homes, with Aegon's starters loan, its e-mail demand for new
// policies and its refusal of a moving investment mortgage, and Tellius's
// refusal of custom financing.

#include "pages/hdn/HDNVerzendControle.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "ui/advice/HypotheekWizardController.h"

namespace {

constexpr int kKoopgarant = 3;
constexpr int kEffectenhypotheek = 6;

// Where a question sends the adviser: the future home, or the current home
// of the client or the partner. The texts spell the screen's name in two
// ways ("koopwoning- en" and "koopwoning - en").
enum class PlaatsT { Toekomst, ClientSpatie, Client, Partner };

QString Plaats(PlaatsT aPlaats, bool aToekomstScherm)
{
    switch (aPlaats) {
    case PlaatsT::Toekomst:
        return aToekomstScherm ? QStringLiteral("op het toekomstige woonsituatie scherm")
                               : QStringLiteral("op het scherm \"toekomstige woonsituatie\"");
    case PlaatsT::ClientSpatie:
        return QStringLiteral("op het scherm \"huidige koopwoning - en hypotheekgegevens van cliënt\"");
    case PlaatsT::Client:
        return QStringLiteral("op het scherm \"huidige koopwoning- en hypotheekgegevens van cliënt\"");
    case PlaatsT::Partner:
        return QStringLiteral("op het scherm \"huidige koopwoning- en hypotheekgegevens van partner\"");
    }
    return {};
}

// A question on the sale under conditions: its first line, the place of the
// choice and the lines that lead there.
QString VerkoopVraag(const QString &aKop, PlaatsT aPlaats, bool aToekomstScherm = false)
{
    QString volgende;
    if (aPlaats == PlaatsT::Toekomst)
        volgende = QStringLiteral("  - Met de knop volgende komt u op het scherm \"toekomstige woonsituatie scherm\".\r");
    else if (aPlaats == PlaatsT::Partner)
        volgende = QStringLiteral("  - Met de knop volgende komt u op het scherm \"huidige koopwoning- en "
                                  "hypotheekgegevens van partner\".\r");
    return aKop + QStringLiteral("\rU kunt de keuze van Verkoop onder voorwaarden ") + Plaats(aPlaats, aToekomstScherm) +
           QStringLiteral(" aanpassen.\rWilt u de keuze van Verkoop onder voorwaarden nu aanpassen? Druk Ja\r  - U komt "
                          "in het eerste scherm van het proces: Onderpand\r") +
           volgende + QStringLiteral("Wilt u keuze van Verkoop onder voorwaarden nu niet aanpassen? Druk Nee");
}

QString Koopgarant(const char *aWie)
{
    return QStringLiteral("Bij ") + QString::fromUtf8(aWie) +
           QStringLiteral(" wordt alleen de optie Koopgarant bij Verkoop onder voorwaarden toegestaan.");
}

// The lender named as the product database names it.
QString GeenMgeMve(const QString &aLener)
{
    return QStringLiteral("Bij ") + aLener + QStringLiteral(" zijn MGE/MVE constructie niet langer mogelijk.");
}

// The sale under conditions of a home: whether it applies and its type.
struct VerkoopT
{
    bool aanwezig;
    int type;
    bool andersDanKoopgarant() const { return aanwezig && type != kKoopgarant; }
    bool mgeOfMve(bool aOokZonderAanwezig = false) const
    {
        return (aanwezig || aOokZonderAanwezig) && (type == 1 || type == 2);
    }
};

VerkoopT Toekomst(const HDNControleT &c)
{
    const OnderpandItemDataT &o = c.Situatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    return {o.VerkoopOnderVoorwaardenAanwezig.getValue(), int(o.VerkoopOnderVoorwaardeType.getValue())};
}

VerkoopT Huidig(const HDNControleT &c, bool aClient)
{
    const HSKoopFieldT &k = c.HuidigeLening(aClient);
    return {k.VerkoopOnderVoorwaardenAanwezig.getValue(), int(k.VerkoopOnderVoorwaardeType.getValue())};
}

bool Aankoop(const HDNControleT &c)
{
    return c.Soort() == 0 || c.Soort() == 1;
}
bool Huidige(const HDNControleT &c)
{
    return c.Soort() == 2 || c.Soort() == 3 || c.Soort() == 4;
}

// The current homes of the client and the partner (with a partner) or of
// the client alone, each with the place its question names.
struct HuidigeWoningT
{
    bool client;
    PlaatsT plaats;
};
QList<HuidigeWoningT> HuidigeWoningen(const HDNControleT &c, PlaatsT aClientMetPartner, PlaatsT aClientAlleen)
{
    if (c.HeeftPartner())
        return {{true, aClientMetPartner}, {false, PlaatsT::Partner}};
    return {{true, aClientAlleen}};
}

// The Koopgarant question on every current home that is owner-occupied
// and sold under other conditions.
void HuidigeKoopgarant(HDNControleT &c, const QString &aKop, PlaatsT aClientMetPartner, PlaatsT aClientAlleen)
{
    for (const HuidigeWoningT &w : HuidigeWoningen(c, aClientMetPartner, aClientAlleen))
        if (c.Koopwoning(w.client) && Huidig(c, w.client).andersDanKoopgarant())
            c.Vraag(VerkoopVraag(aKop, w.plaats), tabOnderpand);
}

// Group 14.
class AegonT final : public HDNControleGroepT
{
public:
    void Controleer(HDNControleT &c) const override
    {
        if (c.Code() != QLatin1String("AE"))
            return;
        const QString kop = Koopgarant("Aegon");
        if (Aankoop(c)) {
            if (Toekomst(c).andersDanKoopgarant())
                c.Vraag(VerkoopVraag(kop, PlaatsT::Toekomst, true), tabOnderpand);
            HuidigeKoopgarant(c, kop, PlaatsT::Client, PlaatsT::ClientSpatie);
        }
        starterslening(c);
        if (Huidige(c))
            HuidigeKoopgarant(c, kop, PlaatsT::Client, PlaatsT::ClientSpatie);
        HDNAegonEMailNieuwePolissen(c);
        meeverhuizen(c);
    }

private:
    static void starterslening(HDNControleT &c)
    {
        HypotheekBerekeningItemDataT &b = c.Berekening();
        const HypotheekBerekeningVervolgItemDataT &v = b.getScenariosVervolg();
        if (!v.Starterslening.getValue())
            return;
        const double inschrijving = b.getHypothecaireInschrijving(c.Situatie());
        if (v.StartersleningBedrag.getValue() + b.getHypotheekbedrag() < inschrijving)
            c.Vraag(QStringLiteral("Bij Aegon is een verhoogde inschrijving niet mogelijk bij de Starterslening en bij "
                                   "KoopGarant.\rWilt u de verhoogde inschrijving nu aanpassen? Druk Ja\r  - U komt in "
                                   "het eerste scherm van het proces: Hypotheek\r  - Met de knop volgende komt u op "
                                   "het kostenscherm.\rWilt u keuze van verhoogde inschrijving nu niet aanpassen? Druk "
                                   "Nee"),
                    tabHypotheek);
    }

    // The loan of the person whose mortgage moves along.
    static void meeverhuizen(HDNControleT &c)
    {
        if (!c.Berekening().getScenariosVervolg().HypotheekMeeverhuizen.getValue())
            return;
        const HSKoopFieldT &lening = c.HuidigeLening(c.Situatie().heeftMeeverhuizendeHypotheek());
        for (int n = 1; n <= 4; ++n)
            if (lening.deel(n).SoortHypotheek && lening.deel(n).SoortHypotheek->getValue() == kEffectenhypotheek) {
                c.Melding(QStringLiteral("U heeft gekozen voor meeverhuizen van een Beleggings- of "
                                         "effectenHypotheek.\rAegon ondersteund echter voor HDN deze Hypotheekvorm niet. "
                                         "Hierdoor kan deze aanvraag niet met HDN worden verstuurd."));
                return;
            }
    }
};

// Group 15. The texts speak of NHG; the rules do not look at it.
class INGVerkoopT final : public HDNControleGroepT
{
public:
    void Controleer(HDNControleT &c) const override
    {
        if (c.Code() != QLatin1String("IN"))
            return;
        const QString kop = QStringLiteral("Bij ") + c.GeldverstrekkerNaam() +
                            QStringLiteral(" wordt bij NHG alleen de optie Koopgarant bij Verkoop onder voorwaarden "
                                           "toegestaan.");
        const QString kINGMGE = GeenMgeMve(c.GeldverstrekkerNaam());
        if (Aankoop(c)) {
            const VerkoopT t = Toekomst(c);
            if (t.andersDanKoopgarant())
                c.Vraag(VerkoopVraag(kop, PlaatsT::Toekomst), tabOnderpand);
            if (t.mgeOfMve())
                c.Vraag(VerkoopVraag(kINGMGE, PlaatsT::Toekomst), tabOnderpand);
            return;
        }
        if (!Huidige(c))
            return;
        for (const HuidigeWoningT &w : HuidigeWoningen(c, PlaatsT::ClientSpatie, PlaatsT::ClientSpatie))
            if (c.Koopwoning(w.client) && Huidig(c, w.client).andersDanKoopgarant())
                c.Vraag(VerkoopVraag(w.client ? kop : QString(kop).replace(QStringLiteral("NHG"), QStringLiteral("nHG")),
                                     w.plaats),
                        tabOnderpand);
        // The client's type counts, with a partner, whether or not the sale
        // under conditions is ticked.
        for (const HuidigeWoningT &w : HuidigeWoningen(c, PlaatsT::ClientSpatie, PlaatsT::ClientSpatie))
            if (c.Koopwoning(w.client) && Huidig(c, w.client).mgeOfMve(w.client && c.HeeftPartner()))
                c.Vraag(VerkoopVraag(kINGMGE, w.plaats), tabOnderpand);
    }
};

// Group 16.
class TelliusT final : public HDNControleGroepT
{
public:
    void Controleer(HDNControleT &c) const override
    {
        if (c.Code() != QLatin1String("TL"))
            return;
        if (!c.Berekening().CHFoke.getValue())
            c.Melding(QStringLiteral("Tellius Hypotheken verstrekt geen financieringen op basis van Maatwerk. "
                                     "Hierdoor kan deze aanvraag niet met HDN worden verstuurd."));
        const QString kop = Koopgarant("Tellius");
        if (Aankoop(c) && Toekomst(c).andersDanKoopgarant())
            c.Vraag(VerkoopVraag(kop, PlaatsT::Toekomst, true), tabOnderpand);
        if (Aankoop(c) || Huidige(c))
            HuidigeKoopgarant(c, kop, PlaatsT::Client, PlaatsT::Client);
    }
};

} // namespace

void VoegVerkoopControlesToe(HDNControleTabelT &aTabel)
{
    aTabel.Voeg(14, std::make_unique<AegonT>());
    aTabel.Voeg(15, std::make_unique<INGVerkoopT>());
    aTabel.Voeg(16, std::make_unique<TelliusT>());
}
