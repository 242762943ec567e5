#pragma once

// Page BR.GD, "Specificatie Mobiel, Letselschade en Aanmaken
// Inventarisatiedocument", the last savings-report page: six mobile
// subscriptions, a personal-injury claim, the adviser's conversation report
// (kept in the dossier's savings item, not in the savings report) and the
// button "Genereer document", which checks the client's and partner's
// personal data and makes the savings document (ZekerBesparenRapport.h)
// from the page's current state, then opens it.

#include "modules/savingscheck/BespaarRapportPagina.h"
#include "modules/savingscheck/documents/ZekerBesparenRapport.h"

#include <QString>

#include <functional>
#include <span>

class PersoonsGegevensFieldT;

class TfrmBespaarAanmaken : public TfrmBespaarRapport
{
    Q_OBJECT
public:
    explicit TfrmBespaarAanmaken(QWidget *aParent = nullptr);
};

class BespaarRapportAanmakenViewPlaneT : public BespaarRapportViewPlaneT
{
public:
    BespaarRapportAanmakenViewPlaneT();
    static std::span<const BespaarVeldT> Velden();
};

// What the page uses beyond the wizard; empty members take the program's.
struct BespaarAanmakenDienstenT
{
    ZekerBesparenDienstenT document;
    // Opens the finished document (the desktop's program, else a message).
    std::function<void(const QString &aPad)> openen;
};

class BespaarRapportAanmakenPageControllerT : public BespaarRapportPageControllerT
{
public:
    explicit BespaarRapportAanmakenPageControllerT(BespaarAanmakenDienstenT aDiensten = {});
    BespaarRapportAanmakenViewPlaneT &Plane()
    {
        return static_cast<BespaarRapportAanmakenViewPlaneT &>(RapportPlane());
    }

    // The savings-report values, then the conversation report from the
    // dossier's savings item.
    void Laad(const BesparenPaginaDataT &aData) override;
    QString Bewaar() override { return GetData(false); }
    // Writes the page (the conversation report into the dossier) and gives
    // the savings-report text; the record is kept when aKeep.
    QString GetData(bool aKeep);

    // The header, then the injury box's state.
    void Activate() override;
    // The injury box: checked opens the accident questions, unchecked
    // clears them and shows the collective question.
    void Changed(ControlAdapterT *anAdapter) override;

    // "Genereer document". True when the document was made.
    bool GenereerDocument();
    // The personal-data check: asks for every missing item (an input box
    // for e-mail and phone, the tab "Persoon" for address and nationality);
    // false when anything was missing, also when it was filled in now.
    bool ControleerPersoonsgegevens();

    // Replaces the services (a test's folders and opener).
    void SetDiensten(BespaarAanmakenDienstenT aDiensten);

    // The file the last click made; empty when none.
    const QString &LaatsteDocument() const { return fLaatsteDocument; }

    static std::span<const BespaarStempelT> Stempels();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void ToonGroepen(const BespaarRapportXML &aRapport) override;

private:
    // The reason "Anders." opens its explanation; any other closes it.
    void redenRegel();
    bool vraagTekst(const QString &aVraag, const QString &aTitel, const QString &aPrompt, DataStringFieldT &aVeld);

    BespaarAanmakenDienstenT fDiensten;
    BesparenPaginaDataT fData;
    bool fVullen = false;
    QString fLaatsteDocument;
};
