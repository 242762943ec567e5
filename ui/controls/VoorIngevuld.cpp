#include "ui/controls/VoorIngevuld.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QVariant>

namespace {

const char *const kVoorstel = "tarvoVoorstel";
const char *const kVoorstelFilter = "tarvoVoorstelFilter";

// Tab and Backtab select a line edit's text by themselves; a click places
// the cursor where it lands, so the selection follows the click's release.
class VoorstelSelectieT : public QObject
{
public:
    explicit VoorstelSelectieT(QLineEdit &anEdit) : QObject(&anEdit), fEdit(anEdit) { anEdit.installEventFilter(this); }

    bool eventFilter(QObject *aObject, QEvent *anEvent) override
    {
        if (aObject != &fEdit)
            return false;
        if (anEvent->type() == QEvent::FocusIn) {
            const Qt::FocusReason reden = static_cast<QFocusEvent *>(anEvent)->reason();
            fNaKlik = reden != Qt::TabFocusReason && reden != Qt::BacktabFocusReason;
        } else if (anEvent->type() == QEvent::FocusOut)
            fNaKlik = false;
        else if (anEvent->type() == QEvent::MouseButtonRelease && fNaKlik) {
            fNaKlik = false;
            if (IsVoorIngevuld(fEdit) && !fEdit.hasSelectedText())
                fEdit.selectAll();
        }
        return false;
    }

private:
    QLineEdit &fEdit;
    bool fNaKlik = false;
};

} // namespace

void MarkeerVoorIngevuld(QLineEdit &anEdit)
{
    if (!anEdit.property(kVoorstelFilter).toBool()) {
        new VoorstelSelectieT(anEdit);
        anEdit.setProperty(kVoorstelFilter, true);
    }
    anEdit.setProperty(kVoorstel, anEdit.text());
}

bool IsVoorIngevuld(const QLineEdit &anEdit)
{
    const QVariant voorstel = anEdit.property(kVoorstel);
    return voorstel.isValid() && !anEdit.text().isEmpty() && voorstel.toString() == anEdit.text();
}
