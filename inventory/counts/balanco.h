#pragma once
// The stock count's work, without windows: the current count (`Bal`), its
// readings (`IteBal`), the conclusion that brings the stock of the current
// location into line with what was read, and the reversal of the last
// conclusion.  Messages go through the dialog seam, always after the
// transaction that decided them has closed.
#include <QDate>
#include <QString>
#include <QTime>
#include <functional>

#include "foundation/decimal.h"

// The filters of a partial count as key `BalPar` keeps them: section codes
// (a comma-separated list is allowed), sub-section, station, genre and
// collection, joined by ";".  All empty: the whole shop.
struct FiltroBalanco {
  QString secoes, subSecao, estacao, genero, colecao;

  bool Parcial() const;
  QString Chave() const;
  static FiltroBalanco DaChave(const QString& chave);
  static FiltroBalanco Lido();   // from key BalPar
};

// The filter fields a product is checked against, in the order the text
// gives their captions and tables.
enum class CampoFiltro { Secao, SubSecao, Estacao, Genero, Colecao };
QString LegendaFiltro(CampoFiltro campo);   // "Seção:", ...
QString TabelaFiltro(CampoFiltro campo);    // "secmer", ...
QString ColunaFiltro(CampoFiltro campo);    // mercador's column, "codsecmer", ...
QString TextoFiltro(const FiltroBalanco& f, CampoFiltro campo);
// The installation's product table has the filter's column (station,
// genre and collection are optional fields).
bool CampoFiltroExiste(CampoFiltro campo);

// The checks of the start dialog; false after their message.
bool ValidarInicioBalanco(bool parcial, const FiltroBalanco& filtro);

// Counts are kept per company: the company is chosen at login.
bool BalancoPorEmpresa();

struct BalancoAtual {
  int cod = 0;   // 0: there is no count
  QDate datIni, datCon;
  bool concluido = false;
  int codCat = 0;
  bool Existe() const { return cod != 0; }
};

// The last count this workstation can see.
BalancoAtual LerBalancoAtual();
// Inserts a new count (today, open, the company when kept per company),
// empties key ConBal and writes key BalPar; the new count's code.
int ReiniciarBalanco(const FiltroBalanco& filtro);
// Deletes an open count with its readings, in one transaction.  Raises on
// failure (nothing deleted).
void DescartarBalanco(int codBal);
bool TemLeituras(int codBal);
// The date of the count's last reading (null when none).
QDate UltimaLeitura(int codBal);

// "dd/mm/yyyy hh:mm" of the last conclusion (key ConBal).
QString LerConBal();
void EsvaziarConBal();

// The product passes the filter field: an empty filter passes, otherwise
// the product's field must equal one of the comma-separated codes.  A
// failure shows "Erro ao Concluir Balanço" and answers false.
bool ValidaFiltro(int codMer, CampoFiltro campo, const QString& filtro);

struct LeituraBalanco {
  bool armazenada = false;   // the filter check passed and the row was written
  bool ficou = false;        // the reading stayed after the code lookup
  int cod = 0;
  int codMer = 0;            // 0: no product or several
};

// A reading of the count: the partial filter check for six-digit internal
// codes, the row written and its code resolved (ProcurarCodigos), in one
// transaction under the count's row lock.  A concluded count refuses it
// with the long text of adding.
LeituraBalanco InserirItem(int codBal, const FiltroBalanco& filtro, const QString& setor, const QString& codigo,
                           const Decimal& quantidade, const QDate& data, const QTime& hora);

// The three lookups of a code: "a" the internal code (six digits), "b" the
// reference (only without sizes and colours), "c" an alternative code.
struct ResolucaoCodigo {
  int achados = 0;   // lookups that succeeded
  int codMer = 0;    // the product when exactly one succeeded
};
ResolucaoCodigo ProcurarCodigos(const QString& codigo);

// Deletes a reading (refused on a concluded count); false after the message.
bool ExcluirLeitura(int codBal, int codItem);

// Sum of the count's readings; with setor, of that sector's only.
Decimal TotalPecas(int codBal);
Decimal TotalPecasSetor(int codBal, const QString& setor);

// The text a concluded count gives when changed ("Esse balanco já foi
// concluído dia ..."), with or without the menu hint.
QString TextoBalancoConcluido(const QDate& datCon, bool comDica);

// The sound of a resolved reading; QApplication::beep unless replaced.
using SinalLeitura = std::function<void()>;
SinalLeitura DefinirSinalLeitura(SinalLeitura sinal);
// Gives that sound, without waiting (the other reading stations' too).
void DarSinalLeitura();

// The conclusion after the question: the partial check, the stock check,
// then one transaction for the two difference documents, their items, the
// stock, the reactivations, the count's row and key ConBal.  progresso
// receives the number of products examined.  False after a refusal or
// a failure (told; nothing of the transaction kept, the count open).
bool ConcluirBalanco(int codBal, const std::function<void(int)>& progresso = {});

// "Esse balanço já foi concluído dia ... Não pode concluir novamente."
QString TextoConcluidoNovamente(const QDate& datCon);

// The reversal after the question: refusals told, then one transaction that
// puts the stock back, deletes the count's documents and reopens it.
bool EstornarBalanco(int codBal);
// The checks that come before the reversal's question (right, open count,
// two days); false after the message.
bool PodeEstornarBalanco(const BalancoAtual& balanco);
