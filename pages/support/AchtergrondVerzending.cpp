#include "pages/support/AchtergrondVerzending.h"

#include "core/platform/Achtergrond.h"
#include "core/platform/Voortgang.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <memory>

namespace {

// Puts the flag and the button back however the send ends.
class BezigeVerzendingT
{
public:
    BezigeVerzendingT(bool &aBezig, ControlAdapterT *aKnop) : fBezig(aBezig), fKnop(aKnop)
    {
        fBezig = true;
        if (fKnop) {
            fWasAan = fKnop->GetEnabled();
            fKnop->SetEnabled(false);
        }
    }
    ~BezigeVerzendingT()
    {
        if (fKnop)
            fKnop->SetEnabled(fWasAan);
        fBezig = false;
    }
    BezigeVerzendingT(const BezigeVerzendingT &) = delete;
    BezigeVerzendingT &operator=(const BezigeVerzendingT &) = delete;

private:
    bool &fBezig;
    ControlAdapterT *fKnop;
    bool fWasAan = false;
};

} // namespace

bool AchtergrondVerzendingT::verstuur(ControlAdapterT *aKnop, const QString &aTitel,
                                      const std::function<void()> &aWerk)
{
    if (fBezig)
        return false;
    const BezigeVerzendingT bezig(fBezig, aKnop);
    const BezigT cursor;
    std::unique_ptr<VoortgangT> venster = MaakVoortgangVenster();
    if (venster) {
        venster->SetCaption(aTitel);
        venster->SetTopTitle(aTitel);
        venster->ShowAndRepaint();
    }
    VoerUitTerwijlLusDraait(aWerk);
    return true;
}
