#pragma once
// The CAT 52 file of the fiscal printer's coupons: the printer copies its
// detail memory for a range of coupon numbers or dates, the vendor's library
// (platform/memoria_fiscal.h) reads the copy into the mirror text and the
// file.  The working files live in a temporary folder that goes in every
// case; the file lands whole in the folder of the Nota Fiscal Paulista
// files: \ini\config.ini, section "NotaFiscalPaulista", key "Pasta" (the
// program folder's "NFP" without it).
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

struct PedidoCat52 {
  bool porCoo = true;
  QString cooInicial, cooFinal;
  QDate dataInicial, dataFinal;
  QString razaoSocial, endereco;
  QString porta;   // the fiscal printer's port
};

struct ResultadoCat52 {
  bool ok = false;
  QString arquivo;   // full path of the file made
  QString etapa;     // the step that failed, for the user
};

QString PastaNotaFiscalPaulista();
// "CAT5207_" + the day as ddmmyyyy + ".txt".
QString NomeArquivoCat52(const QDate& dia);

// The first and last coupon dates of the mirror text (its lines without the
// empty ones): the first date opens the eighth line; the last one stands at
// characters 20 to 29 of the second-to-last line for the second family of
// printers, at 29 to 38 of the third-to-last for the first.  False when the
// text is too short to hold them.
bool DatasDoEspelho(const QStringList& linhas, bool segundaFamilia, QString& inicial, QString& final_);

// progresso receives the work's progress, 1 to 4: started, memory copied,
// dates known, file being written.
ResultadoCat52 GerarArquivoCat52(const PedidoCat52& pedido, const QDate& dia,
                                 const std::function<void(int)>& progresso);
