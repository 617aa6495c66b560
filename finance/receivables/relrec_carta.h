#pragma once
// "Carta com Pendências": the file Negativacao.txt, one line per customer
// with up to ten of its pending instalments (due date and value pairs), to
// be merged into collection letters or sent to a credit-protection service.
// Only instalments still open count: one settled with the customer's
// advance is paid and must not be reported.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

class TDataSet;

// A row of the list as the file reads it.
struct LinhaCartaRelRec {
  int codCli = 0;
  long long codRec = 0;
  QString cli, rua, bai, cid, uf, cep, pag;
  bool sel = false;
  QDate datVen;
  Decimal vlrPag;
};

struct ClienteCartaRelRec {
  QString raz, fan, rua, bai, cgc, ins;
};

struct ImovelCartaRelRec {
  QString datInc, dat, qua, lot;
};

using BuscaClienteCartaRelRec = std::function<std::optional<ClienteCartaRelRec>(int)>;
using BuscaImovelCartaRelRec = std::function<ImovelCartaRelRec(long long)>;

// The file's bytes (Windows-1252, CR LF).  imovel set: the real-estate
// columns are written (ModuloImobiliario).
QByteArray MontarCartaPendenciasRelRec(const std::vector<LinhaCartaRelRec>& linhas,
                                       const BuscaClienteCartaRelRec& cliente,
                                       const BuscaImovelCartaRelRec& imovel);

// The rows of cdLis in its current order, without moving it.
std::vector<LinhaCartaRelRec> LinhasCartaRelRec(TDataSet& cdLis);

// Customers and property data read from the database.
std::optional<ClienteCartaRelRec> LerClienteCartaRelRec(int codCli);
ImovelCartaRelRec LerImovelCartaRelRec(long long codRec);

// Writes PastaArquivosTemporarios/Negativacao.txt whole; returns its path.
QString GravarCartaPendenciasRelRec(const QByteArray& conteudo);
