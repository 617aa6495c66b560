#pragma once
// The header of a new sale, written when its first item (or returned item)
// is confirmed: the row of `pedsai` through the shared record writer
// (AlterarRegistro: locally, or by the database manager in that mode), then
// the plate, the sale's carrier (`trapedsa`), the delivery address and the
// vehicle.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// What the new-sale panel chose.
struct CabecalhoVenda {
  QString Dat;             // "dd/mm/yyyy"
  QString Rom, OrdEnt;     // delivery load and order
  QString CodVen, CodCli, CodCat;
  QString DatPreFat;       // "dd/mm/yyyy" or an empty mask
  QString CodCFO;          // empty becomes "1"
  QString CodGui, NumFicGui, CodForPag, CodTipMar;
  QString CodTra, SitFre;  // the customer's carrier and freight situation
  QString PlaVei;          // vehicle plate (workshop installations)
  QString ParEnt;          // products from the shop "0" or the factory "1"; empty: not asked
};

// The header's field names and values, in the order they are written.
void CamposCabecalhoVenda(const CabecalhoVenda& c, const QString& hora, const QString& codUsuario, QStringList& campos,
                          QStringList& valores);

// The defaults of \ini\tabelas.ini section "PedSai.ValorDefault" as
// "name=value" pairs.
QStringList PadroesCabecalhoVenda();

// Posts the header.  proximoCodigo is the form's counter: increased by one
// before the request (empty reads 0), it is the key value sent and receives
// the new code.  Then, with the workshop switch and a plate, the plate;
// the carrier row when the customer gave a carrier or freight situation;
// the delivery address from the customer; and, in a workshop, the vehicle
// of the customer's last sale with that plate.  The new code, or nothing (UltimaMensagemErro holds why; a
// refused record leaves no header).  A failure of the steps after the header
// keeps the header (inside the caller's transaction too); it is shown, or,
// when aviso is given, left there for the caller to show once its
// transaction is closed.
std::optional<int> GravarCabecalhoVenda(const CabecalhoVenda& c, QString& proximoCodigo, bool mecanica,
                                        QString* aviso = nullptr);

// The date of the server: today locally; in database-manager mode the
// answer to "g RetornaDataSistema" (empty after an error, which is shown).
QString RetornaData();
