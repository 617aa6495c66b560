#pragma once
// The query of the receivables list, built from its filter controls without
// any widget: the form copies what was typed into FiltrosRelRec and runs the
// lines this returns.  Every typed value is bound (:p1, :p2, ...): code lists
// of whole numbers as int[], chart codes as text[], the observation as an
// escaped LIKE pattern, dates and amounts as values.  The database-manager
// request needs the text itself: TextoLiteralRelRec writes each value as an
// escaped literal.
#include <QString>
#include <QStringList>
#include <QVariantList>

class Consulta;

enum class SituacaoRelRec { Nenhuma, Todas, Recebidas, AReceber };

// "Não", "Sim", "Todos" of the three-way radio groups.
enum class TresViasRelRec { Nao = 0, Sim = 1, Todos = 2 };

struct FiltrosRelRec {
  SituacaoRelRec situacao = SituacaoRelRec::Nenhuma;
  QString codCli, cgcCli;      // comma list; the first customer's CNPJ
  bool agrFil = false;         // "Agrupar filiais do cliente"
  QString codCat;              // comma list
  QString categoriasPermitidas;
  QString codCid;              // applied to the rows, not to the query
  QString valIni, valFin;
  QString codForPag;           // expected payment form
  QString obs, doc;
  QString codCon, codVen, codFor, codBanRem;
  QString codLot;              // comma list (valid allotment lookup)
  QString datIniVct, datFinVct, datIniPgt, datFinPgt, datIniEmiBlo, datFinEmiBlo;
  QString datIniEmi, datFinEmi, datIniLan, datFinLan;
  QString tpoPgt;              // real payment form
  TresViasRelRec temBlo = TresViasRelRec::Todos;
  TresViasRelRec cliGerRem = TresViasRelRec::Todos;
  TresViasRelRec lisGerRem = TresViasRelRec::Todos;
  QString codCc;               // comma list of accounts
  QString codPlaCon, codCenCus;
  bool semPlaCon = false;
  QString codCob;              // comma list (valid collector lookup)
  bool semCobrador = false;
  bool datPro = false;         // "Data Prorrogação"
  bool exiCom = false;         // "Exibir Comissão"
  bool lot = false, loc = false;
  // Installation facts the query depends on.
  bool academia = false;
  bool auxRecNov = true;
  bool clienteTemCodCon = true;
};

struct ConsultaRelRec {
  // A refused date range: the message to show; nothing else is valid.
  QString erroTitulo, erroTexto;
  bool parar = false;          // no situation chosen: stop silently
  QStringList linhas;          // the query, one piece a line
  QVariantList valores;        // :p1 is valores[0]
  bool perguntarDemora = false;  // no restricting filter with "Todas"/"Recebidas"
  QString codCliAjustado;      // the customer list without its trailing comma
  QString codCidAjustado;      // the city code, letters and digits only
  bool temTur = false, temPorCom = false;
  bool Valida() const { return !parar && erroTitulo.isEmpty(); }
};

ConsultaRelRec MontarConsultaRelRec(const FiltrosRelRec& f);

// The query text with every :pN replaced by its value as an escaped literal.
QString TextoLiteralRelRec(const ConsultaRelRec& c);

// The query's pieces and their values (:p1 is valores[0]) given to q, which
// is not opened.
void PrepararConsultaRelRec(Consulta& q, const QStringList& linhas, const QVariantList& valores);

// A LIKE pattern (a backslash escapes) that matches the text literally.
QString PadraoLikeRelRec(const QString& texto);
