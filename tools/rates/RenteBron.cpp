#include "tools/rates/RenteBron.h"

#include "products/controller/MijDB.h"
#include "products/productdb/ProductDb.h"
#include "products/records/RenteOverzichtBron.h"

RenteBronT &RenteBronT::programma()
{
    static RenteBronT *bron = [] {
        TMijDB &mijDB = TMijDB::Instance();
        BlackboxControllerT &controller = mijDB.Controller();
        static RenteOverzichtBronT queries(ProductDb::instance(), controller.maatschappijen());
        static RenteBronT programmaBron{controller, mijDB, queries};
        return &programmaBron;
    }();
    return *bron;
}
