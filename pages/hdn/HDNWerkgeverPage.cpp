#include "pages/hdn/HDNWerkgeverPage.h"
#include "ui/controls/MaskerCursor.h"

#include "core/catalogue/PersonEnums.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "pages/hdn/HDNPaginaLayout.h"
#include "pages/inventory/AdresHulp.h"
#include "pages/inventory/PostcodeMeldingRegel.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using WerkgeverLandKeuzeT = EnumerationControlAdapterOfT<LandWerkgeverTypeEnumerationT>;

const QString kWerkgeverPostcodeFout = QStringLiteral("De postcode of het huisnummer is niet geldig.");

// The postcode as the masked edit shows it, each position not typed a
// blank, trimmed and brought to seven places.
QString zevenPosities(const QString &aGetoond)
{
    return QString(aGetoond).replace(QLatin1Char('_'), QLatin1Char(' ')).trimmed().left(7).leftJustified(7, QLatin1Char(' '));
}

QString werkgeverPersoon(bool aClient)
{
    return aClient ? QStringLiteral("Client") : QStringLiteral("Partner");
}

QString werkgeverControl(const char *aSoort, bool aClient, const char *aVeld, int k)
{
    return QString::fromLatin1(aSoort) + werkgeverPersoon(aClient) + QString::fromLatin1(aVeld) + QString::number(k);
}

PageGroupSpecT werkgeverGroep(bool aClient, int k)
{
    PageControlSpecT postcode{PageControlKindT::Text, werkgeverControl("edt", aClient, "PostcodeWerkgever", k), 80};
    return {werkgeverControl("grpbx", aClient, "Werksituatie", k),
            QStringLiteral("Werkgever gegevens werksituatie %1").arg(k),
            PageGroupSpecT::LayoutT::Rows,
            {{QStringLiteral("Naam werkgever:"), {PageControlKindT::Text, werkgeverControl("edt", aClient, "NaamWerkgever", k)}},
             {QStringLiteral("Straatnaam:"), {PageControlKindT::Text, werkgeverControl("edt", aClient, "StraatnaamWerkgever", k)}},
             {QStringLiteral("Huisnummer:"),
              {PageControlKindT::Number, werkgeverControl("edt", aClient, "HuisnummerWerkgever", k), 80}},
             {QStringLiteral("Toevoeging:"),
              {PageControlKindT::Text, werkgeverControl("edt", aClient, "HuisnummerToevoegingWerkgever", k), 80}},
             {QStringLiteral("Postcode:"), postcode},
             {QStringLiteral("Plaats:"), {PageControlKindT::Text, werkgeverControl("edt", aClient, "PlaatsWerkgever", k)}},
             // What the postcode lookup has to say, under the address it fills,
             // at the width its longest message wraps into its two lines.
             {QString(), {PageControlKindT::Value, werkgeverControl("lbl", aClient, "PostcodeMelding", k),
                          kPostcodeMeldingBreedte}},
             {QStringLiteral("Land:"), {PageControlKindT::List, werkgeverControl("cmbx", aClient, "LandWerkgever", k)}}}};
}

PageFormSpecT werkgeverGroepen()
{
    PageFormSpecT spec;
    for (bool client : {true, false})
        for (int k = 1; k <= 3; ++k)
            spec << werkgeverGroep(client, k);
    return spec;
}

} // namespace

TfrmHDNWerkgever::TfrmHDNWerkgever(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmHDNWerkgever"));
    fControls = PageFormBuilderT::Build(*this, werkgeverGroepen());
    QStringList client;
    QStringList partner;
    for (int k = 1; k <= 3; ++k) {
        client << werkgeverControl("grpbx", true, "Werksituatie", k);
        partner << werkgeverControl("grpbx", false, "Werksituatie", k);
        // The masked edit of seven positions: four digits, the blank and two
        // letters, so a postcode typed key by key keeps its blank.
        for (bool c : {true, false}) {
            MaakPostcodeVeld(fControls.get<QLineEdit>(werkgeverControl("edt", c, "PostcodeWerkgever", k)));
            // The postcode lookup's line has no caption.
            if (QLabel *leeg = fControls.label(werkgeverControl("lbl", c, "PostcodeMelding", k)))
                leeg->hide();
        }
    }
    HDNPersoonKolommen(*this, fControls, client, partner);
}

HDNWerkgeverViewPlaneT::HDNWerkgeverViewPlaneT() : ViewPlaneT(new TfrmHDNWerkgever, true, QStringLiteral("HDN.5"))
{
    fForm = static_cast<TfrmHDNWerkgever *>(ViewPlaneT::Form());
    const PageFormControlsT &f = fForm->Controls();
    auto label = [&f](const QString &aNaam) { return static_cast<QWidget *>(f.label(aNaam)); };
    for (bool client : {true, false}) {
        std::array<HDNWerkgeverGroepT, 3> &groepen = client ? Client : Partner;
        for (int k = 1; k <= 3; ++k) {
            HDNWerkgeverGroepT &g = groepen[size_t(k - 1)];
            auto tekst = [&](const char *aVeld) { return AddString(f.find(werkgeverControl("edt", client, aVeld, k))); };
            g.naam = tekst("NaamWerkgever");
            g.straat = tekst("StraatnaamWerkgever");
            g.huisnummer = tekst("HuisnummerWerkgever");
            g.toevoeging = tekst("HuisnummerToevoegingWerkgever");
            g.postcode = tekst("PostcodeWerkgever");
            g.postcodeEdit = f.get<QLineEdit>(werkgeverControl("edt", client, "PostcodeWerkgever", k));
            const QString plaats = werkgeverControl("edt", client, "PlaatsWerkgever", k);
            g.plaats = AddString(f.find(plaats), label(plaats));
            g.postcodeMelding = std::make_shared<PostcodeMeldingRegelT>(
                *f.get<QLabel>(werkgeverControl("lbl", client, "PostcodeMelding", k)),
                PostcodeBlokT{g.postcodeEdit, f.get<QLineEdit>(werkgeverControl("edt", client, "StraatnaamWerkgever", k)),
                              f.get<QLineEdit>(plaats)},
                kWerkgeverPostcodeFout);
            const QString land = werkgeverControl("cmbx", client, "LandWerkgever", k);
            g.land = AddControl(EnumerationControlAdapterDecoratorT::make<WerkgeverLandKeuzeT>(f.find(land), label(land), nullptr));
        }
    }
    for (bool client : {true, false})
        for (int k = 1; k <= 3; ++k)
            (client ? Client : Partner)[size_t(k - 1)].groep =
                AddContainer(f.group(werkgeverControl("grpbx", client, "Werksituatie", k)));
    PartnerKolom = AddContainer(fForm->referentiePanel()->findChild<QGroupBox *>(QStringLiteral("grpbxPartner")));
}

HDNWerkgeverPageControllerT::HDNWerkgeverPageControllerT()
    : PlanePageControllerT(QStringLiteral("Werkgever gegevens"),
                           QStringLiteral("Hier kunt u extra werkgegevens van de cliënt en partner invullen."))
{
}

std::unique_ptr<WizardPageViewT> HDNWerkgeverPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<HDNWerkgeverViewPlaneT>());
}

bool HDNWerkgeverPageControllerT::heeftPartner() const
{
    return fDossier && fDossier->HuidigeSituatie.getHuidigeSituatie().heeftPartner();
}

InkomenItemDataT *HDNWerkgeverPageControllerT::loon(bool aClient, int k) const
{
    if (!fDossier)
        return nullptr;
    AnalyseInkomenDataT &inkomen = fDossier->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    InkomenArrayFieldT &lijst = aClient ? inkomen.LoonInkomensClient : inkomen.LoonInkomensPartner;
    // A shorter list than three employments: the missing ones are skipped.
    return k < lijst.getCount() ? &lijst.getItems(k) : nullptr;
}

void HDNWerkgeverPageControllerT::Enter(NewDossierDataT *aDossier)
{
    fDossier = aDossier;
    GetView();
    TransferClient(1);
    if (heeftPartner())
        TransferPartner(1);
}

void HDNWerkgeverPageControllerT::Leave()
{
    TransferClient(0);
    if (heeftPartner())
        TransferPartner(0);
}

void HDNWerkgeverPageControllerT::TransferClient(int aRichting)
{
    transfer(true, aRichting);
}

void HDNWerkgeverPageControllerT::TransferPartner(int aRichting)
{
    transfer(false, aRichting);
}

void HDNWerkgeverPageControllerT::transfer(bool aClient, int aRichting)
{
    const std::array<HDNWerkgeverGroepT, 3> &groepen = aClient ? Plane().Client : Plane().Partner;
    for (int k = 0; k < 3; ++k) {
        InkomenItemDataT *item = loon(aClient, k);
        if (!item)
            continue;
        const HDNWerkgeverGroepT &g = groepen[size_t(k)];
        const std::uint8_t r = std::uint8_t(aRichting);
        TransferAdapterValue(*g.straat, item->HOStraatnaamWerkgever, r);
        TransferAdapterValue(*g.huisnummer, item->HOHuisnummerWerkgever, r);
        TransferAdapterValue(*g.toevoeging, item->HOHuisnummerToevoegingWerkgever, r);
        TransferAdapterValue(*g.plaats, item->PLaatsWerkgever, r);
        TransferAdapterValue(*g.land, item->HOLandWerkgever, r);
        QString &geladen = fGeladenPostcode[size_t(aClient ? k : 3 + k)];
        if (aRichting == 1) {
            TransferAdapterValue(*g.postcode, item->HOPostcodeWerkgever, r);
            geladen = g.postcode->GetText();
        } else if (g.postcode->GetText() != geladen) {
            // Only a postcode the adviser changed is stored: one stored before
            // the mask that the mask cannot show stays as it was. An empty
            // masked edit still shows its blank; the employment then gets no
            // postcode rather than that blank, which a message would carry.
            item->HOPostcodeWerkgever.setValue(g.postcode->IsEmpty() ? QString() : g.postcode->GetText());
        }
    }
}

void HDNWerkgeverPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    HDNWerkgeverViewPlaneT &p = Plane();
    for (auto *groepen : {&p.Client, &p.Partner})
        for (HDNWerkgeverGroepT &g : *groepen)
            g.postcodeMelding->Wis();
    if (p.Client[0].groep->GetVisible())
        p.Client[0].postcode->SetFocus();
    else if (p.Partner[0].groep->GetVisible())
        p.Partner[0].postcode->SetFocus();
    for (auto *groepen : {&p.Client, &p.Partner})
        for (HDNWerkgeverGroepT &g : *groepen)
            g.groep->SetVisible(false);
    toonPersoon(true);
    // A single client's page shows nothing of a partner, not even the
    // column's empty frame.
    p.PartnerKolom->SetVisible(heeftPartner());
    if (!heeftPartner()) {
        for (HDNWerkgeverGroepT &g : p.Partner) {
            g.naam->SetEnabled(false);
            g.plaats->SetEnabled(false);
        }
        return;
    }
    toonPersoon(false);
}

void HDNWerkgeverPageControllerT::toonPersoon(bool aClient)
{
    if (!fDossier)
        return;
    const AnalyseInkomenDataT &inkomen =
        fDossier->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    const int aantal = (aClient ? inkomen.SpecInkomenClient : inkomen.SpecInkomenPartner).getAantalLoonInkomens();
    std::array<HDNWerkgeverGroepT, 3> &groepen = aClient ? Plane().Client : Plane().Partner;
    if (!aClient && aantal == 0)
        for (HDNWerkgeverGroepT &g : groepen) {
            g.naam->SetEnabled(false);
            g.plaats->SetEnabled(false);
        }
    for (int k = 0; k < aantal && k < 3; ++k) {
        HDNWerkgeverGroepT &g = groepen[size_t(k)];
        g.groep->SetVisible(true);
        if (InkomenItemDataT *item = loon(aClient, k)) {
            g.naam->SetText(item->NaamWerkgever.getValue());
            g.plaats->SetText(item->PLaatsWerkgever.getValue());
        }
        // The partner's place is asked of every lender; the client's is not.
        if (!aClient)
            g.plaats->SetRequired(true);
        g.naam->SetEnabled(false);
    }
}

void HDNWerkgeverPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    for (auto *groepen : {&Plane().Client, &Plane().Partner})
        for (HDNWerkgeverGroepT &g : *groepen) {
            if (anAdapter != g.postcode)
                continue;
            // The postcode as the masked edit holds it: seven places, blanks
            // for the positions not typed. It goes back into the edit only
            // when that changes what the edit shows, with the cursor where
            // it was: writing it on every key would put the cursor past the
            // last position and swallow the next key.
            QLineEdit *edit = g.postcodeEdit;
            const QString getoond = edit ? QString(edit->displayText()).replace(QLatin1Char('_'), QLatin1Char(' '))
                                         : g.postcode->GetText();
            const QString postcode = zevenPosities(getoond);
            if (postcode != getoond) {
                const int cursor = edit ? edit->cursorPosition() : 0;
                g.postcode->SetText(postcode);
                if (edit)
                    edit->setCursorPosition(cursor);
            }
            return;
        }
}

void HDNWerkgeverPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::ControlExit(anAdapter);
    for (auto *groepen : {&Plane().Client, &Plane().Partner})
        for (HDNWerkgeverGroepT &g : *groepen)
            if (anAdapter == g.postcode || anAdapter == g.huisnummer) {
                adresVerlaten(g);
                return;
            }
}

void HDNWerkgeverPageControllerT::adresVerlaten(HDNWerkgeverGroepT &aGroep)
{
    // A question while the adviser types would take her next keys (place,
    // country): what is to say stands in the line under the postcode.
    HDNWerkgeverGroepT &g = aGroep;
    g.postcodeMelding->Verlaten(g.postcode->GetText(), g.huisnummer->GetText());
}

bool HDNWerkgeverPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    bool resultaat = true;
    // Every client employment, shown or not: a hidden one may still be sent.
    for (HDNWerkgeverGroepT &g : Plane().Client)
        if (!ControleerPostcodeHuisnummer(*g.postcode, *g.huisnummer, QString())) {
            ShowError(kWerkgeverPostcodeFout, g.postcode);
            resultaat = false;
        }
    return resultaat;
}
