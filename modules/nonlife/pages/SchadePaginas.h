#pragma once

// Places the non-life pages in their slots of the wizard's page process:
// SC.10, SC.12, the two rebuild-value meters SC.3 and SC.2, SC.1, the
// contents pages, the existing cover, the summary and the package insurer's
// SC.5. The program calls it once at start-up.

void RegistreerSchadePaginas();
