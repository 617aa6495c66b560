#pragma once
// The import of a sale from the server installation: the answer `Req.res`
// of the request folder becomes the sale's city, country and customer
// (each written at once), then, in one transaction, its products, the new
// sale and its items.  Both sales order forms import through here.
#include <QString>
#include <functional>

// Reads <pasta>/Req.res (deleted when done) and creates the sale; the typed
// codes tell whether line 4 holds one sale's values.  The new sale's code,
// 0 when nothing was imported.  On a database whose customer, product or
// city keys the server numbers itself, the dictionary is changed instead,
// the schema checked and fecharFormulario called (nothing imported).
int ImportarVendaTxt(const QString& gDirTabImp, const QString& CodPed,
                     const std::function<void()>& fecharFormulario = {});
