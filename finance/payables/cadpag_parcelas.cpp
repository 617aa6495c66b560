// The instalments of the register: their details (collection data, log,
// payment data), the state shown by Pag and CodForPag, the refusal table of
// the editing commands, the change log and the allocation rescaled after
// every post and delete.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "business/bloqueio_parcelas.h"
#include "business/grades_financeiro.h"
#include "business/receber_contas.h"
#include "business/sql_meu.h"
#include "finance/payables/cadpag.h"
#include "foundation/db/dataset.h"
#include "foundation/db/detalhe_pendente.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/erros.h"
#include "foundation/mensagem.h"
#include "foundation/ui/ordem_colunas.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"

namespace {
int PagParcelaCadPag(const TDataSet* ds) {
  const TField* f = ds->Active() && !ds->IsEmpty() ? ds->FindField(QStringLiteral("Pag")) : nullptr;
  return f ? f->AsInteger() : 0;
}

struct ColunaParcelaPag {
  const char* campo;
  const char* titulo;
  int largura;
  const char* formato;
};

// NumPar holds five characters: a split "12" becomes "12a" and "12b".
const ColunaParcelaPag kColunasParcelaPag[] = {
    {"NumPar", "Núm", 5, ""},          {"DatVen", "Vencimento", 10, "dd/mm/yyyy"},
    {"VlrPag", "Valor", 10, "0.00"},   {"VlrDif", "Diferença", 10, "0.00"},
    {"VlrLiq", "Valor Líquido", 10, "0.00"}, {"Situacao", "Situação", 6, ""},
    {"DatPag", "Pagamento", 10, "dd/mm/yyyy"},
};

const char* const kSqlChequesPagar =
    "select chemi.codcc as cc, banco.ban, cc.age, cc.cc as conta, chemi.ch, chemi.datpre, chemi.vlr, "
    "case when chemi.con = 1 then 'Sim' else 'Não' end as con from chxpag "
    "left join chemi on chemi.codcc = chxpag.codcc and chemi.ch = chxpag.ch left join cc on cc.cod = chemi.codcc "
    "left join banco on banco.cod = cc.codban where chxpag.codparpag = :chave order by chemi.datpre";
const char* const kSqlLancamentoPagar =
    "select lancc.codcc as cc, banco.ban, cc.age, cc.cc as conta, lancc.cod as lancamento from lancc "
    "left join cc on cc.cod = lancc.codcc left join banco on banco.cod = cc.codban "
    "where lancc.cod = :chave and lancc.codtipcc = 2";
const char* const kSqlChequesClientePagar =
    "select banco.ban, chrec.age, chrec.numcon, chrec.ch, chrec.datpre, chrec.vlr from chreppag "
    "left join chrec on chrec.cod = chreppag.codchrec left join banco on banco.cod = chrec.codban "
    "where chreppag.codparpag = :chave order by chrec.datpre";
const char* const kSqlDebitoProgramado =
    "select parpagcc.codcc, banco.ban, cc.age, cc.cc as conta from parpagcc left join cc on cc.cod = parpagcc.codcc "
    "left join banco on banco.cod = cc.codban where parpagcc.codparpag = :chave";
}  // namespace

std::optional<std::pair<QString, QString>> RecusaParcelaPagar(AcaoParcelaPagar acao, int tipCodMov, int codMov,
                                                             bool alterarOrigem) {
  const int i = static_cast<int>(acao);
  auto par = [&](const char* const (&titulos)[3], const char* const (&textos)[3]) {
    return std::make_optional(std::make_pair(QString::fromUtf8(titulos[i]), QString::fromUtf8(textos[i])));
  };
  if (tipCodMov == 12) {
    static const char* const titulos[] = {"Não pode Inserir outra parcela!", "Não pode Alterar a parcela!",
                                          "Não pode Excluir a parcela!"};
    static const char* const textos[] = {
        "Esta conta a pagar se originou do pagamento de terceiros.",
        "Esta conta a pagar se originou do pagamento de terceiros.",
        "Esta conta a pagar se originou do pagamento de terceiros. Dessa forma, só é possível excluir a conta a "
        "pagar e não as parcelas."};
    return par(titulos, textos);
  }
  if (tipCodMov == 102) {
    static const char* const titulos[] = {"Não pode inserir", "Não pode alterar", "Não pode Excluir"};
    static const char* const textos[] = {
        " Para contratos de locaçao deve-se inserir eventos na parcela, ou fazer aditamento",
        " Para contratos de locaçao deve-se inserir eventos na parcela, ou fazer aditamento",
        " Para contratos de locação deve-se fazer distrato, ou recalcular os eventos"};
    return par(titulos, textos);
  }
  if (tipCodMov == 106 && acao != AcaoParcelaPagar::Inserir) {
    static const char* const titulos[] = {"", "Não pode alterar", "Não pode Excluir"};
    static const char* const textos[] = {
        "",
        " Conta originada por comissão. Dessa forma, só é possível excluir a conta a pagar e refazer a baixa da "
        "comissão.",
        " Conta originada por comissão.Dessa forma, só é possível excluir a conta a pagar e refazer a baixa da "
        "comissão."};
    return par(titulos, textos);
  }
  if (codMov >= 1 && !alterarOrigem) {
    static const char* const titulos[] = {"Não pode inserir", "Não pode alterar", "Não pode Excluir"};
    static const char* const textos[] = {
        "Conta originada por algum movimento e você não tem permissão para inserir novas parcelas. Dessa forma, só "
        "é possível excluir a conta a pagar e refazer o Movimento.",
        "Conta originada por algum movimento e você não tem permissão para alterá-la. Dessa forma, só é possível "
        "excluir a conta a pagar e refazer o Movimento.",
        "Conta originada por algum movimento e você não tem permissão para excluí-la. Dessa forma, só é possível "
        "excluir a conta a pagar e refazer o Movimento."};
    return par(titulos, textos);
  }
  return std::nullopt;
}

long long TCadPag::CodigoParcela() const {
  const TField* f = tParPag->Active() && !tParPag->IsEmpty() ? tParPag->FindField(QStringLiteral("Cod")) : nullptr;
  return f && !f->IsNull() ? f->AsString().toLongLong() : 0;
}

bool TCadPag::Localizar(int codigo) {
  if (!p->Locate(QStringLiteral("Cod"), codigo)) return false;
  RegistroMudou();
  return true;
}

bool TCadPag::LocalizarParcela(long long codigo) {
  return tParPag->Active() && tParPag->Locate(QStringLiteral("Cod"), codigo);
}

void TCadPag::PostarPendentes() {
  if (p->Active() && p->Editando()) p->Post();
  if (tParPag->Active() && tParPag->Editando()) tParPag->Post();
}

void TCadPag::PrepararParcelas() {
  for (const auto& f : tParPag->Fields()) f->Visible = false;
  QStringList ordem;
  for (const ColunaParcelaPag& c : kColunasParcelaPag) ordem << QString::fromLatin1(c.campo);
  OrdenarColunasConjunto(*tParPag, ordem);
  for (const ColunaParcelaPag& c : kColunasParcelaPag) {
    TField* f = tParPag->FieldByName(QString::fromLatin1(c.campo));
    f->Visible = true;
    f->DisplayLabel = QString::fromUtf8(c.titulo);
    f->DisplayWidth = c.largura;
    if (*c.formato) f->DisplayFormat = QString::fromLatin1(c.formato);
  }
  tParPag->FieldByName(QStringLiteral("DatVen"))->Required = true;
  tParPag->FieldByName(QStringLiteral("VlrPag"))->Required = true;
  gPar->SetDataSource(nullptr);
  gPar->SetDataSource(dsParPag);
}

void TCadPag::AbrirDetalhesParcela() {
  if (!tParPag->Active()) return;
  const long long parcela = CodigoParcela();
  const long long chave = parcela > 0 ? parcela : -1;
  // Collection data typed before any instalment existed belong to none.
  SoltarDetalhe(*tDadCobPag, QStringLiteral("codparpag"));
  tDadCobPag->SetIndexFieldNames(QStringLiteral("codparpag;Cod"));
  tDadCobPag->SetRange({chave}, {chave});
  if (!tDadCobPag->Active()) tDadCobPag->Open();
  // The log of the instalment's own rows.
  tLog->Close();
  tLog->SQL = {QStringLiteral("select * from log where codmov = :chave and tipmov = 'ParPag' order by cod")};
  tLog->SetParam(QStringLiteral("chave"), chave);
  tLog->Open();
  AbrirEventos();
  MostrarEstadoParcela();
}

void TCadPag::MostrarEstadoParcela() {
  const bool editando = tParPag->Active() && tParPag->Editando();
  gPar->setSelectionBehavior(editando ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
  const int pag = PagParcelaCadPag(tParPag);
  const bool aberta = pag < 1;
  btpagar->setEnabled(aberta && !tParPag->IsEmpty());
  btParcelas->setEnabled(aberta && !tParPag->IsEmpty());
  btEst->setEnabled(!aberta);
  if (editando || !tParPag->Active() || tParPag->IsEmpty()) return;
  const int forma = tParPag->FieldByName(QStringLiteral("CodForPag"))->AsInteger();
  if (aberta) {
    pcPar->setCurrentWidget(tsDadCob);
    MostrarDadosPagamento(forma == 3 ? -3 : 0);
  } else {
    pcPar->setCurrentWidget(tsDadPag);
    MostrarDadosPagamento(forma);
  }
}

// The payment data grid by how the instalment was settled; -3: the debit
// programmed on an open instalment.
void TCadPag::MostrarDadosPagamento(int forma) {
  const char* sql = nullptr;
  long long chave = CodigoParcela();
  if (forma == 1 && cbExiChe->isChecked()) sql = kSqlChequesPagar;
  if (forma == 3) {
    sql = kSqlLancamentoPagar;
    chave = tParPag->FieldByName(QStringLiteral("CodLanCc"))->AsString().toLongLong();
  }
  if (forma == 4) sql = kSqlChequesClientePagar;
  if (forma == -3) sql = kSqlDebitoProgramado;
  dbgDadPag->setVisible(sql != nullptr);
  if (!sql) {
    dsDadPag->SetDataSet(nullptr);
    return;
  }
  qDadPag->Close();
  qDadPag->SQL = {QString::fromUtf8(sql)};
  qDadPag->SetParam(QStringLiteral("chave"), chave);
  qDadPag->Open();
  dsDadPag->SetDataSet(qDadPag);
}

void TCadPag::NovaParcela(TDataSet& ds) {
  novaParcela_ = true;
  const int conta = CodigoConta();
  const int existentes =
      InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from parpag where codpag = $1"), {conta}), 0, 0);
  ds.FieldByName(QStringLiteral("CodPag"))->SetAsInteger(conta);
  ds.FieldByName(QStringLiteral("Pag"))->SetAsInteger(0);
  ds.FieldByName(QStringLiteral("VlrDif"))->SetAsInteger(0);
  ds.FieldByName(QStringLiteral("NumPar"))->SetAsString(QString::number(existentes + 1));
  if (existentes == 0)
    ds.FieldByName(QStringLiteral("DatVen"))->SetAsString(p->FieldByName(QStringLiteral("DatEmi"))->AsString());
}

void TCadPag::ParcelaGravada(bool novo) {
  inserindoParcela_ = false;
  if (!novo) {
    const QString codigo = QString::number(CodigoParcela());
    const auto& campos = tParPag->Fields();
    for (int i = 0; i < static_cast<int>(campos.size()) && i < arrAntParcela_.size(); ++i)
      if (!campos[i]->Calculated() && campos[i]->AsString() != arrAntParcela_[i])
        RegistrarLogOperacao(QStringLiteral("ParPag"), codigo, QStringLiteral("Alteracao"), campos[i]->DisplayLabel,
                             arrAntParcela_[i], {});
  }
  arrAntParcela_.clear();
  CorrigirPlanoContasParcela(CodigoConta(), 2);
  tMovPlaCo->Refresh();
  Totalizar();
  AbrirDetalhesParcela();
}

bool TCadPag::RecusarParcela(AcaoParcelaPagar acao) {
  const auto recusa = RecusaParcelaPagar(acao, p->FieldByName(QStringLiteral("TipCodMov"))->AsInteger(),
                                         p->FieldByName(QStringLiteral("CodMov"))->AsInteger(),
                                         VerificarPermissao(QStringLiteral("AltParOriCom"), QStringLiteral("CadPag")));
  if (!recusa) return false;
  ExibirMensagem(recusa->first, recusa->second, 4, 1);
  return true;
}

void TCadPag::SpeedButton2Click() {
  if (!p->Active() || (p->IsEmpty() && !p->Editando())) return;
  if (RecusarParcela(AcaoParcelaPagar::Inserir) || !PermiteIncluir(QStringLiteral("CadPag"))) return;
  if (p->Editando()) p->Post();
  inserindoParcela_ = true;
  tParPag->Append();
  gPar->setFocus();
}

void TCadPag::SpeedButton3Click() {
  if (tParPag->IsEmpty() || RecusarParcela(AcaoParcelaPagar::Alterar) || !PermiteAlterar(QStringLiteral("CadPag")))
    return;
  if (p->Editando()) p->Post();
  if (PagParcelaCadPag(tParPag) == 1) {
    ExibirMensagem(QStringLiteral("Não pode alterar"), QStringLiteral("Conta já paga"), 4, 1);
    return;
  }
  // The edit reads the row again: paid at another workstation meanwhile,
  // its guard refuses (told already).
  try {
    tParPag->Edit();
  } catch (const tMeuErro& e) {
    if (!e.Silencioso()) throw;
    return;
  }
  gPar->setFocus();
}

void TCadPag::SpeedButton1Click() {
  if (tParPag->IsEmpty() || RecusarParcela(AcaoParcelaPagar::Excluir) || !PermiteExcluir(QStringLiteral("CadPag")))
    return;
  if (PagParcelaCadPag(tParPag) == 1) {
    ExibirMensagem(QStringLiteral("Não pode Excluir"), QStringLiteral("Existem parcelas já pagas"), 1, 1);
    return;
  }
  if (ExibirMensagem(QStringLiteral("Excluindo..."), QStringLiteral("Excluir a parcela?"), 2, 2) != 1) return;
  const long long parcela = CodigoParcela();
  // The deletion logs inside its transaction: the reason is asked first.
  const MotivoLogAntecipado motivo(QStringLiteral("ParPag"), QStringLiteral("Exclusão"));
  try {
    TransacaoGuarda t;
    // Paid at another workstation while the question was open?
    ExigirParcelasAbertas(LadoParcelas::Pagar, QStringLiteral("cod = $1"), {parcela}, QStringLiteral("Não pode Excluir"),
                          QStringLiteral("Existem parcelas já pagas"));
    RegistrarLogOperacao(QStringLiteral("ParPag"), QString::number(parcela), QStringLiteral("Exclusão"), {}, {}, {});
    ExecutarMeu(QStringLiteral("delete from dadcobpag where codparpag = $1"), {parcela});
    ExecutarMeu(QStringLiteral("delete from parpagcc where codparpag = $1"), {parcela});
    tParPag->Delete();
    t.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
  }
}

// Enter in the value column (VlrPag) posts the instalment; in any other it
// moves to the next one, and a date column reached opens its editor with the
// cursor on the first character.
bool TCadPag::EnterNaGradeParcelas() { return AvancarEnterGradeParcelas(*gPar, *tParPag); }

bool TCadPag::eventFilter(QObject* alvo, QEvent* evento) {
  if (alvo == gPar && evento->type() == QEvent::FocusIn && p->Active() && !p->IsEmpty() && tParPag->Active() &&
      tParPag->IsEmpty() && tParPag->State() == TDataSetState::dsBrowse && CodigoConta() > 0 && !inserindoParcela_) {
    inserindoParcela_ = true;
    tParPag->Append();
  } else if (alvo == gPar && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if ((tecla == Qt::Key_Up || tecla == Qt::Key_Down) && tParPag->Editando()) tParPag->Post();
  }
  return TForm::eventFilter(alvo, evento);
}
