#include "reports/generator/advice/GeneratorMeldingen.h"

#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QPointer>

namespace {

class ProgrammaMeldingenT : public GeneratorMeldingenT
{
public:
    explicit ProgrammaMeldingenT(HypotheekWizardControllerT *aWizard) : fWizard(aWizard) {}

    void Waarschuwing(const QString &aTekst) override
    {
        if (fWizard)
            fWizard->ShowWarning(aTekst);
        else
            MessageBoxEx(aTekst, QStringLiteral("Tarvo"), MB_OK | MB_ICONWARNING);
    }
    void Melding(const QString &aTekst, const QString &aTitel) override
    {
        MessageBoxEx(aTekst, aTitel, MB_OK | MB_ICONINFORMATION);
    }

private:
    QPointer<HypotheekWizardControllerT> fWizard;
};

} // namespace

std::shared_ptr<GeneratorMeldingenT> ProgrammaMeldingen(HypotheekWizardControllerT *aWizard)
{
    return std::make_shared<ProgrammaMeldingenT>(aWizard);
}
