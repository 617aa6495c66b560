// The instalments of the register: their details (collection data, events,
// payment data), the state shown by Pag and CodForPag, the instalments by
// hand, the grid keys and the collection data handed to the customer's
// later instalments.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "business/bloqueio_parcelas.h"
#include "business/grades_financeiro.h"
#include "business/receber_contas.h"
#include "business/sql_meu.h"
#include "finance/collection/alteracao_boleto.h"
#include "finance/receivables/cadrec.h"
#include "foundation/db/dataset.h"
#include "foundation/db/detalhe_pendente.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/registro.h"

namespace {
int PagParcelaCadRec(const TDataSet* ds) {
  const TField* f = ds->Active() && !ds->IsEmpty() ? ds->FindField(QStringLiteral("Pag")) : nullptr;
  return f ? f->AsInteger() : 0;
}

const char* const kSqlChequesParcela =
    "select chrec.codcc as cc, banco.ban, chrec.age, chrec.numcon, chrec.ch, chrec.datpre, chrec.vlr, chrec.con, "
    "case when coalesce(chrec.con, 0) < 1 then 'Não' else 'Sim' end as concheque "
    "from chxrec left join chrec on chxrec.codchrec = chrec.cod left join banco on banco.cod = chrec.codban "
    "where chxrec.codparrec = :parcela order by chrec.datpre";
const char* const kSqlChequesDepositados =
    "select l.codcc as cc, banco.ban, chrec.age, chrec.numcon, chrec.ch, chrec.datpre, chrec.vlr, chrec.con, "
    "case when coalesce(chrec.con, 0) < 1 then 'Não' else 'Sim' end as concheque "
    "from chxrec left join chrec on chxrec.codchrec = chrec.cod left join banco on banco.cod = chrec.codban "
    "left join chrecdep d on d.codchrec = chrec.cod left join lancc l on l.cod = d.codlancc "
    "where chxrec.codparrec = :parcela order by chrec.datpre";
const char* const kSqlContaParcela =
    "select lancc.codcc, banco.ban, cc.age, cc.cc, lancc.datlan from lancc left join cc on lancc.codcc = cc.cod "
    "left join banco on cc.codban = banco.cod where lancc.cod = :conta and lancc.codtipcc in (3, 9)";

void AbrirConsultaCadRec(Consulta* q, const char* sql, const char* parametro, long long valor) {
  q->Close();
  q->SQL = {QString::fromUtf8(sql)};
  q->SetParam(QLatin1String(parametro), valor);
  q->Open();
}
}  // namespace

long long TcadRec::CodigoParcela() const {
  const TField* f = tParRec->Active() && !tParRec->IsEmpty() ? tParRec->FindField(QStringLiteral("Cod")) : nullptr;
  return f && !f->IsNull() ? f->AsString().toLongLong() : 0;
}

bool TcadRec::Localizar(int codigo) {
  if (!p->Locate(QStringLiteral("Cod"), codigo)) return false;
  RegistroMudou();
  return true;
}

bool TcadRec::LocalizarParcela(long long codigo) {
  return tParRec->Active() && tParRec->Locate(QStringLiteral("Cod"), codigo);
}

void TcadRec::PostarPendentes() {
  if (p->Active() && p->Editando()) p->Post();
  if (tParRec->Active() && tParRec->Editando()) tParRec->Post();
}

void TcadRec::AbrirDetalhesParcela() {
  const long long parcela = CodigoParcela();
  const long long chave = parcela > 0 ? parcela : -1;
  // Collection data typed before any instalment existed belong to none.
  SoltarDetalhe(*tDadCobRec, QStringLiteral("CodParRec"));
  tDadCobRec->SetIndexFieldNames(QStringLiteral("CodParRec;Cod"));
  tDadCobRec->SetRange({chave}, {chave});
  if (!tDadCobRec->Active()) tDadCobRec->Open();
  tMovEveFin->SetIndexFieldNames(QStringLiteral("TipMov;CodMov;Cod"));
  tMovEveFin->SetRange({5, chave}, {5, chave});
  if (!tMovEveFin->Active()) tMovEveFin->Open();
  MostrarEstadoParcela();
}

void TcadRec::MostrarEstadoParcela() {
  const bool editando = tParRec->Active() && tParRec->Editando();
  gPar->setSelectionBehavior(editando ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
  const int pag = PagParcelaCadRec(tParRec);
  const bool recebida = pag == 1;
  // The receipt needs the receipt form the shared procedure opens.
  const bool recebimento =
      FormularioRegistrado(AuxRecNov ? QStringLiteral("TmovRecParBak") : QStringLiteral("TmovRecPar"));
  btpagar->setEnabled(pag == 0 && recebimento);
  Receber1->setEnabled(btpagar->isEnabled());
  btReceberTodas->setEnabled(recebimento);
  bGerPar->setEnabled(pag == 0);
  btEst->setEnabled(pag == 1 || pag == 2);
  pcPar->setTabVisible(pcPar->indexOf(tsDadPag), recebida);
  if (recebida) {
    MostrarDadosPagamento(tParRec->FieldByName(QStringLiteral("CodForPag"))->AsInteger());
  } else {
    dsDadPag->SetDataSet(nullptr);
    if (pag == 0) pcPar->setCurrentWidget(tsDadCob);
  }
}

// The payment data grid by how the instalment was settled.
void TcadRec::MostrarDadosPagamento(int forma) {
  const long long parcela = CodigoParcela();
  const long long lancamento = tParRec->FieldByName(QStringLiteral("CodLanCc"))->AsString().toLongLong();
  TDataSet* mostrar = nullptr;
  if (forma == 1 || forma == 0) {
    AbrirConsultaCadRec(qDadChe, kSqlChequesParcela, "parcela", parcela);
    mostrar = qDadChe;
    if (!qDadChe->IsEmpty() && qDadChe->FieldByName(QStringLiteral("con"))->AsInteger() == 1) {
      AbrirConsultaCadRec(qDadChRecDep, kSqlChequesDepositados, "parcela", parcela);
      mostrar = qDadChRecDep;
    }
  }
  if (forma == 3 || forma == 5 || forma == 6 || forma == 0) {
    AbrirConsultaCadRec(qDadCC, kSqlContaParcela, "conta", lancamento);
    if (forma != 0 || qDadChe->IsEmpty()) mostrar = forma == 0 && qDadCC->IsEmpty() ? nullptr : qDadCC;
  }
  dsDadPag->SetDataSet(mostrar);
  pcPar->setCurrentWidget(tsDadPag);
}

void TcadRec::NovaParcela(TDataSet& ds) {
  ds.FieldByName(QStringLiteral("CodRec"))->SetAsInteger(CodigoConta());
  ds.FieldByName(QStringLiteral("Pag"))->SetAsInteger(0);
  ds.FieldByName(QStringLiteral("NumPar"))->SetAsString(QStringLiteral("1"));
  ds.FieldByName(QStringLiteral("VlrDif"))->SetAsInteger(0);
  const int existentes = InteiroEm(
      ExecutarMeu(QStringLiteral("select count(*) from parrec where codrec = $1"), {CodigoConta()}), 0, 0);
  if (existentes == 0) ds.FieldByName(QStringLiteral("DatVen"))->SetAsString(p->FieldByName(QStringLiteral("DatEmi"))->AsString());
}

void TcadRec::ParcelaGravada() {
  InserindoParcela = false;
  CorrigirPlanoContasParcela(CodigoConta(), 3);
  tMovPlaCo->Refresh();
  Totalizar();
}

void TcadRec::bInsParClick() {
  if (RecusarExportada(false) || !PermiteIncluir(QStringLiteral("cadrec"))) return;
  if (p->Editando()) p->Post();
  InserindoParcela = true;
  tParRec->Append();
  gPar->setFocus();
}

void TcadRec::bAltParClick() {
  if (RecusarExportada(false) || !PermiteAlterar(QStringLiteral("CadRec"))) return;
  if (PagParcelaCadRec(tParRec) == 1) {
    ExibirMensagem(QStringLiteral("Não pode alterar"), QStringLiteral("Conta já paga"), 1, 1);
    return;
  }
  if (p->FieldByName(QStringLiteral("CodPedSaiRec"))->AsInteger() != 0 &&
      !VerificarPermissao(QStringLiteral("AltExcParOriVen"), QStringLiteral("CadRec"))) {
    ExibirMensagem(QStringLiteral("Não pode alterar"),
                   QStringLiteral("Conta originada por algum movimento e você não tem permissão para alterá-la. "
                                  "|Dessa forma, só é possível estornar o movimento que gerou esta conta."),
                   1, 1);
    return;
  }
  tParRec->Edit();
  gPar->setFocus();
}

void TcadRec::bExcParClick() {
  if (RecusarExportada(true) || !PermiteExcluir(QStringLiteral("cadrec")) || tParRec->IsEmpty()) return;
  if (PagParcelaCadRec(tParRec) == 1) {
    ExibirMensagem(QStringLiteral("Não pode Excluir"), QStringLiteral("Essa parcela já está paga"), 1, 1);
    return;
  }
  if (p->FieldByName(QStringLiteral("CodPedSaiRec"))->AsInteger() != 0 &&
      !VerificarPermissao(QStringLiteral("AltExcParOriVen"), QStringLiteral("CadRec"))) {
    ExibirMensagem(QStringLiteral("Não pode excluir"),
                   QStringLiteral("Conta originada por algum movimento e você não tem permissão para excluí-la. "
                                  "|Dessa forma, só é possível estornar o movimento que gerou esta conta."),
                   1, 1);
    return;
  }
  if (ExibirMensagem(QStringLiteral("Excluindo..."), QStringLiteral("Excluir a parcela?"), 2, 2) != 1) return;
  const long long parcela = CodigoParcela();
  try {
    TransacaoGuarda t;
    // Received at another workstation while the question was open?
    ExigirParcelasAbertas(LadoParcelas::Receber, QStringLiteral("cod = $1"), {parcela}, QStringLiteral("Não pode Excluir"),
                          QStringLiteral("Essa parcela já está paga"));
    ExecutarMeu(QStringLiteral("delete from dadcobrec where codparrec = $1"), {parcela});
    RegistrarAlteracaoBoleto(tParRec->FieldByName(QStringLiteral("NumBlo"))->AsString().trimmed(),
                             p->FieldByName(QStringLiteral("CodCli"))->AsString(), eFan->text(),
                             QString::number(CodigoConta()),
                             tParRec->FieldByName(QStringLiteral("VlrPag"))->AsCurrency().Formatar(2, false),
                             tParRec->FieldByName(QStringLiteral("DatVen"))->AsString(),
                             QStringLiteral("Excluiu a parcela"));
    tParRec->Delete();
    t.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
  }
}

// "Gravar" of the collection data.
void TcadRec::BitBtn1Click() { SoltarDetalhe(*tDadCobRec, QStringLiteral("CodParRec")); }

void TcadRec::PropagarCobranca() {
  const long long parcela = CodigoParcela();
  // The customer's later instalments are picked by this one's due date.
  if (parcela <= 0 || tParRec->FieldByName(QStringLiteral("DatVen"))->IsNull()) return;
  const QList<long long> outras = [&] {
    QList<long long> c;
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select parrec.cod from parrec left join receber on receber.cod = parrec.codrec "
                       "where receber.codcli = $1 and parrec.datven >= $2 and coalesce(parrec.pag, 0) = 0 "
                       "and parrec.cod <> $3 order by parrec.cod"),
        {p->FieldByName(QStringLiteral("CodCli"))->AsInteger(), tParRec->FieldByName(QStringLiteral("DatVen"))->AsDate(),
         parcela});
    for (int i = 0; i < r.Linhas(); ++i) c << TextoEm(r, i, 0).toLongLong();
    return c;
  }();
  if (outras.isEmpty()) return;
  if (ExibirMensagem(QStringLiteral("Alterando dados da cobrança"),
                     QStringLiteral("Existem mais parcelas a vencer desse cliente. Deseja atribuir as alterações feitas "
                                    "nas opções de cobrança para essas parcelas também?"),
                     2, 2) != 1)
    return;
  QStringList colunas;
  QVariantList valores;
  for (const auto& f : tDadCobRec->Fields()) {
    const QString nome = f->FieldName().toLower();
    if (nome == QLatin1String("cod") || nome == QLatin1String("codparrec")) continue;
    colunas << nome;
    valores << f->Value();
  }
  TransacaoGuarda t;
  for (long long alvo : outras) {
    QVariantList v = valores;
    v << alvo;
    const QString sets = [&] {
      QStringList s;
      for (int i = 0; i < colunas.size(); ++i) s << QStringLiteral("%1 = $%2").arg(colunas[i]).arg(i + 1);
      return s.join(QStringLiteral(", "));
    }();
    const QString n = QString::number(colunas.size() + 1);
    if (ExecutarMeu(QStringLiteral("update dadcobrec set %1 where codparrec = $%2").arg(sets, n), v).Afetadas() == 0) {
      QStringList marcas;
      for (int i = 1; i <= colunas.size() + 1; ++i) marcas << QStringLiteral("$%1").arg(i);
      ExecutarMeu(QStringLiteral("insert into dadcobrec (%1, codparrec) values (%2)")
                      .arg(colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                  v);
    }
  }
  t.Confirmar();
}

// Enter in the value column (VlrPag) posts the instalment; in any other it
// moves to the next one, and a date column reached opens its editor with the
// cursor on the first character (the date is typed over).
bool TcadRec::EnterNaGradeParcelas() { return AvancarEnterGradeParcelas(*gPar, *tParRec); }

bool TcadRec::eventFilter(QObject* alvo, QEvent* evento) {
  if (alvo == lValBlo && lValBlo && evento->type() == QEvent::MouseButtonDblClick) {
    Label10DblClick();
    return true;
  }
  if (alvo == gPar && evento->type() == QEvent::FocusIn && p->Active() && !p->IsEmpty() && tParRec->Active() &&
      tParRec->IsEmpty() && tParRec->State() == TDataSetState::dsBrowse && CodigoConta() > 0) {
    tParRec->Append();
  } else if (alvo == gPar && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if ((tecla == Qt::Key_Up || tecla == Qt::Key_Down) && tParRec->Editando()) tParRec->Post();
  }
  return TForm::eventFilter(alvo, evento);
}
