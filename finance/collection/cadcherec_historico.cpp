// The history panel of the received-cheques register: by the chosen option
// and the current cheque's state, where it came from or where it went.
#include "business/sql_meu.h"
#include "finance/collection/cadcherec.h"
#include "foundation/db/dataset.h"
#include "foundation/ui/radiogroup.h"

namespace {

enum OpcaoHistoricoCheRec { HisDestino = 0, HisOrigem = 1, HisNenhum = 2 };

// The receivable instalments a cheque paid; an exchanged cheque's links
// live in the returned-cheque records.
QString SqlOrigemCheRec(const char* ligacao) {
  return QStringLiteral("select cliente.fan, parrec.codrec, parrec.vlrpag, parrec.vlrdif, parrec.datpag, "
                        "coalesce(parrec.vlrpag, 0) + coalesce(parrec.vlrdif, 0) as vlrliq from %1 "
                        "left join parrec on parrec.cod = %1.codparrec left join receber on receber.cod = parrec.codrec "
                        "left join cliente on cliente.cod = receber.codcli where %1.codchrec = :cod order by parrec.cod")
      .arg(QLatin1String(ligacao));
}

const char* const kSqlDestinoPagamentoCheRec =
    "select forneced.fan, parpag.codpag, parpag.datpag, parpag.vlrpag, parpag.vlrdif, "
    "coalesce(parpag.vlrpag, 0) + coalesce(parpag.vlrdif, 0) as vlrliq from chreppag "
    "left join parpag on parpag.cod = chreppag.codparpag left join pagar on pagar.cod = parpag.codpag "
    "left join forneced on forneced.cod = pagar.codfor where chreppag.codchrec = :cod order by parpag.cod";

const char* const kSqlDestinoDepositoCheRec =
    "select lancc.codcc, banco.ban, cc.cc, lancc.datlan, lancc.vlr from chrecdep "
    "left join lancc on lancc.cod = chrecdep.codlancc left join cc on cc.cod = lancc.codcc "
    "left join banco on banco.cod = cc.codban where chrecdep.codchrec = :cod order by lancc.cod";

const char* const kSqlDestinoTrocaCheRec =
    "select emi, case when codban >= 1000 then 'Em Dinheiro' else ch end as ch, age, numcon, vlr, codcc, codban from chrec "
    "left join chxrec on chxrec.codchrec = chrec.cod "
    "where codparrec in (select chdevrec.codparrec from chdevrec where codchrec = :cod) order by chrec.cod";

struct TituloHistoricoCheRec {
  const char* campo;
  const char* titulo;
  const char* formato;
};
const TituloHistoricoCheRec kTitulosHistoricoCheRec[] = {
    {"fan", "Nome", ""},          {"codrec", "Receber", "000"},   {"codpag", "Pagar", "000"},
    {"datpag", "Pagamento", ""},  {"vlrpag", "Valor", "0.00"},    {"vlrdif", "Diferença", "0.00"},
    {"vlrliq", "Vlr Líquido", "0.00"}, {"codcc", "Conta", ""},    {"ban", "Banco", ""},
    {"cc", "Número", ""},         {"datlan", "Data Depósito", ""}, {"vlr", "Vlr Depósito", "0.00"},
    {"emi", "Emitente", ""},      {"ch", "Cheque", ""},           {"age", "Agência", ""},
    {"numcon", "Conta", ""},      {"codban", "Banco", ""},
};

}  // namespace

void tCadCheRec::AtualizarHistorico() {
  qHis->Close();
  if (!p->Active() || p->IsEmpty()) return;
  const int opcao = rgHis->ItemIndex();
  const int estado = p->FieldByName(QStringLiteral("con"))->AsInteger();
  QString sql;
  if (opcao == HisOrigem) sql = SqlOrigemCheRec(estado == 3 ? "chdevrec" : "chxrec");
  else if (opcao == HisDestino && estado == 1) sql = QString::fromLatin1(kSqlDestinoDepositoCheRec);
  else if (opcao == HisDestino && estado == 2) sql = QString::fromLatin1(kSqlDestinoPagamentoCheRec);
  else if (opcao == HisDestino && estado == 3) sql = QString::fromLatin1(kSqlDestinoTrocaCheRec);
  if (sql.isEmpty()) return;
  qHis->SQL = QStringList{sql};
  qHis->SetParam(QStringLiteral("cod"), p->FieldByName(QStringLiteral("cod"))->AsInteger());
  qHis->Open();
  for (const TituloHistoricoCheRec& t : kTitulosHistoricoCheRec)
    if (TField* f = qHis->FindField(QLatin1String(t.campo))) {
      f->DisplayLabel = QString::fromUtf8(t.titulo);
      f->DisplayFormat = QLatin1String(t.formato);
    }
  if (opcao == HisDestino && estado == 1)
    if (TField* f = qHis->FindField(QStringLiteral("codcc"))) f->DisplayLabel = QStringLiteral("Conta");
  if (TField* f = qHis->FindField(QStringLiteral("datpag"))) f->DisplayFormat = QStringLiteral("dd/mm/yy");
}
