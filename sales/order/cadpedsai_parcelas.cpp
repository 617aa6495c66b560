// The sales order form: the instalment plan.  The panel "Parcelamento"
// shows the sale's plan (`tParPed`, its edits guarded by the sale's state),
// builds it by the payment-conditions dialog (reached by its registered
// name) or by the quick split, rebuilds it ("ReCriar Parcelas"), and offers
// the customer's credit as a discount.
#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "business/bloqueio_parcelas.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "business/vendas_exportadas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/ui/colunas_grade.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/registro.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/itementry/formato_item.h"
#include "business/condicoes_pagamento.h"
#include "sales/order/eventos_campo.h"
#include "sales/order/plano_parcelas.h"
#include "ui_cadpedsai_credito.h"
#include "ui_cadpedsai_parcelas.h"

namespace {
int InteiroVendaParcelas(const TDataSet* p, const char* nome) {
  const TField* f = p->FindField(QLatin1String(nome));
  return f ? f->AsInteger() : 0;
}

// A column of the sale as stored now: the plan grid's guards decide on it,
// not on the sale as the form fetched it (posted or given its receivable
// at another workstation meanwhile).
int InteiroVendaGravada(int cod, const char* coluna) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(%1, 0) from pedsai where cod = $1").arg(QLatin1String(coluna)), {cod});
  return r.Linhas() > 0 ? InteiroEm(r, 0, 0) : 0;
}

// A guard's refusal: shown, then the change is aborted without a word.
[[noreturn]] void RecusarParcelas(const QString& texto) {
  ExibirMensagem(QStringLiteral("Não pode Recriar Parcelas"), texto, 1, 1);
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

bool CondicoesPagamentoRegistradas() { return FormularioRegistrado(QLatin1String(ClasseCondicoesPagamento)); }

// The credit panel names the customer by the short name beside the code.
QString NomeCurtoClienteCredito(int cliente) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(fan, '') from cliente where cod = $1"), {cliente});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0).trimmed() : QString();
}
}  // namespace

void tcadPedSai::CriarPainelParcelas() {
  pInfPag = new QWidget(this);
  Ui::PainelParcelasVenda u;
  u.setupUi(pInfPag);
  pCriPar = u.pCriPar, pDesPar = u.pDesPar, eValEnt = u.eValEnt, eNumPar = u.eNumPar, Button1 = u.Button1;
  SpeedButton9 = u.SpeedButton9, bReCriPar = u.bReCriPar;
  pInfPag->setMinimumSize(pInfPag->size());   // its controls are placed by hand
  if (QBoxLayout* l = LinhaPaineis()) l->insertWidget(0, pInfPag);
  pInfPag->setVisible(VerificarPermissao(QStringLiteral("VisConPag"), Variante().Area));
  pCriPar->hide();

  tParPed = new Tabela(this);
  tParPed->setObjectName(QStringLiteral("tParPed"));
  tParPed->SetTableName(QStringLiteral("parped"));
  tParPed->SetIndexFieldNames(QStringLiteral("dat"));
  dsParPed = new TDataSource(this);
  dsParPed->setObjectName(QStringLiteral("dsParPed"));
  dsParPed->SetDataSet(tParPed);
  grdParPed = new TDBGrid(pDesPar);
  grdParPed->setObjectName(QStringLiteral("grdParPed"));
  grdParPed->setGeometry(4, 4, 292, 112);
  grdParPed->SetDataSource(dsParPed);
  // The plan shows its due dates and amounts; the instalment's company only
  // where the installation splits instalments by company.
  std::vector<ColunaGrade> colunas{{QStringLiteral("dat"), QStringLiteral("Vencimento"), 10, QStringLiteral("dd/mm/yyyy")},
                                   {QStringLiteral("val"), QStringLiteral("Valor"), 12, QStringLiteral("0.00")}};
  if (CodCatParPed) colunas.push_back({QStringLiteral("codcat"), QStringLiteral("Empresa"), 6});
  ExibirColunas(*tParPed, std::move(colunas));
  tParPed->BeforeEdit = [this](TDataSet&) {
    if (InteiroVendaGravada(CodigoVendaParcelas(), "bai") == 1) RecusarParcelas(QStringLiteral("Venda já baixada"));
  };
  tParPed->BeforeInsert = tParPed->BeforeEdit;
  tParPed->BeforeDelete = [this](TDataSet&) {
    if (InteiroVendaGravada(CodigoVendaParcelas(), "conrec") == 1) RecusarParcelas(QStringLiteral("Venda já baixada"));
  };
  tParPed->OnNewRecord = [this](TDataSet& t) {
    t.FieldByName(QStringLiteral("tip"))->SetAsString(QStringLiteral("V"));
    t.FieldByName(QStringLiteral("codped"))->SetAsInteger(CodigoVendaParcelas());
  };

  pAbaCreCli = new QWidget(this);
  Ui::PainelCreditoVenda c;
  c.setupUi(pAbaCreCli);
  pAbaCreCli->hide();
  eCliAbaCre = c.eCliAbaCre, eSalAbaCre = c.eSalAbaCre, eValAbaCre = c.eValAbaCre;
  connect(c.bOkAbaCre, &QPushButton::clicked, this, [b = c.bOkAbaCre] { if (TForm* f = FormularioDe(b)) f->SetModalResult(mrOk); });
  connect(c.bCanAbaCre, &QPushButton::clicked, this,
          [b = c.bCanAbaCre] { if (TForm* f = FormularioDe(b)) f->SetModalResult(mrCancel); });

  if (QMenu* movimento = findChild<QMenu*>(QStringLiteral("Movimento1"))) {
    CondicoesPagamento1 = movimento->addAction(QStringLiteral("Condições de Pagamento"));
    CondicoesPagamento1->setObjectName(QStringLiteral("CondicoesPagamento1"));
    AoClicar(CondicoesPagamento1, [this] { CondicoesPagamento1Click(); });
  }
  vParPedSaiDatRec = LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Geral"),
                                 QStringLiteral("ParPedSaiDatRec"), QStringLiteral("0")) == QLatin1String("1");

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(SpeedButton9, &QPushButton::clicked, this, [this] { SpeedButton9Click(); });
  connect(bReCriPar, &QPushButton::clicked, this, [this] { bReCriParClick(bReCriPar); });
  AoEntrarCampo(eValEnt, [this] { eValEntEnter(); });
  connect(dsp, &TDataSource::registroMudou, this, [this] { AtualizarParcelas(); });
  connect(dsp, &TDataSource::dadosMudaram, this, [this] { AtualizarParcelas(); });
  AtualizarParcelas();
}

int tcadPedSai::CodigoVendaParcelas() const {
  return p->Active() && !p->IsEmpty() ? p->FieldByName(QStringLiteral("cod"))->AsInteger() : 0;
}

// The plan of the sale shown; the dialog's entries only while it exists.
void tcadPedSai::AtualizarParcelas() {
  const bool dialogo = CondicoesPagamentoRegistradas();
  if (CondicoesPagamento1) CondicoesPagamento1->setVisible(dialogo);
  const int cod = CodigoVendaParcelas();
  if (cod != codParcelas_ || !tParPed->Active()) {
    codParcelas_ = cod;
    tParPed->SetFilter(QStringLiteral("codped = %1 and tip = 'V'").arg(cod));
    tParPed->SetFiltered(true);
    if (tParPed->Active())
      tParPed->Refresh();
    else
      tParPed->Open();
  }
}

void tcadPedSai::RecarregarParcelas() {
  if (tParPed->Active()) tParPed->Refresh();
  CondicaoPagamento();
}

void tcadPedSai::condicoesPagamento(const QString& CondicaoPadrao) {
  const int cod = CodigoVendaParcelas();
  if (cod == 0) return;
  TForm* f = CriarFormulario(QLatin1String(ClasseCondicoesPagamento));
  auto* dialogo = dynamic_cast<CondicoesPagamento*>(f);
  if (!dialogo) {
    delete f;
    return;
  }
  OpcoesPlanoVenda o;
  o.CondicaoPadrao = CondicaoPadrao;
  o.PorDataFaturamento = vParPedSaiDatFat;
  o.PorDataRecebimento = vParPedSaiDatRec;
  o.UsaCreditoCliente = UsaCreditoCliente;
  MontarPlanoVenda(cod, *dialogo, o);
  delete f;
  p->Refresh();
  RecarregarParcelas();
}

// The customer's credit as a discount of the sale; false stops the rebuild.
bool tcadPedSai::OferecerCreditoCliente() {
  const int cod = CodigoVendaParcelas();
  const int cliente = InteiroVendaParcelas(p, "codcli");
  const std::optional<Decimal> saldo = SaldoCreditoCliente(cliente);
  if (!saldo || *saldo <= Decimal()) return true;
  if (ExibirMensagemBotoes(QStringLiteral("Atenção."),
                           QStringLiteral("O cliente desta venda possui um crédito disponível com a loja de ") +
                               FormatarValorItem(QStringLiteral("%8.2f"), *saldo) +
                               QStringLiteral(" reais. Deseja utilizar este crédito ou parte dele para descontar no "
                                              "valor da venda?"),
                           2, {1, 2}, {QStringLiteral("&Utilizar"), QStringLiteral("&Não utilizar")}) != 1)
    return true;
  eCliAbaCre->setText(QString::number(cliente));
  if (auto* nome = pAbaCreCli->findChild<QLabel*>(QStringLiteral("lFanCliAbaCre")))
    nome->setText(NomeCurtoClienteCredito(cliente));
  eSalAbaCre->setText(FormatarValorItem(QStringLiteral("%8.2f"), *saldo));
  eValAbaCre->clear();
  if (ExibirPainelModal(pAbaCreCli, QStringLiteral("Abater crédito de cliente"), QStringLiteral("fAbaCreCli")) != mrOk)
    return true;
  const std::optional<Decimal> q = Decimal::Ler(eValAbaCre->text().trimmed());
  RecusaSobBloqueio recusa;
  const bool ok = q && AbaterCreditoCliente(cod, cliente, *q, *saldo, &recusa);
  p->Refresh();
  if (!recusa.texto.isEmpty()) return MostrarRecusaSobBloqueio(recusa);
  if (!ok) {
    ExibirMensagem(QStringLiteral("Erro ao abater crédito."),
                   QStringLiteral("Não foi possível abater o crédito do cliente na venda.  O cadastro do financeiro da "
                                  "venda será cancelado."),
                   1, 1);
    return false;
  }
  return true;
}

void tcadPedSai::bReCriParClick(QObject* sender) {
  RecriandoParcelas = true;
  struct Fim {
    bool& b;
    ~Fim() { b = false; }
  } fim{RecriandoParcelas};
  if (!pInfPag->isVisibleTo(this) || CodigoVendaParcelas() == 0) return;
  if (InteiroVendaParcelas(p, "exportou") == 1 && !VendaExportadaLiberada(CodigoVendaParcelas())) {
    ExibirMensagem(QStringLiteral("Não pode Alterar"), QStringLiteral("Venda já exportada"), 1, 1);
    return;
  }
  if (!tParPed->Active()) return;
  // A sale with its receivable is reversed first; while it keeps it, its
  // plan stays.
  if (InteiroVendaParcelas(p, "conrec") == 1) {
    if (ExibirMensagem(QStringLiteral("Venda já concluída"),
                       QStringLiteral("Deseja estornar o financeiro e Recriar Parcelas Novamente?"), 2, 2) != 1)
      return;
    EstornaraVenda1Click(nullptr);
    if (InteiroVendaParcelas(p, "conrec") == 1) return;
  }
  if (UsaCreditoCliente && !NaoAbreCreCli &&
      p->FieldByName(QStringLiteral("ValLiq"))->AsCurrency() > Decimal::DeBruto(100) && !OferecerCreditoCliente())
    return;
  const int cod = CodigoVendaParcelas();
  if (!LimparPlanoCategoriasMistas(cod)) {
    QString condicao = lConPag->text() == QLatin1String("A Vista") ? QStringLiteral("0 dias") : lConPag->text();
    if (!condicao.isEmpty() && CondicoesPagamentoRegistradas()) condicoesPagamento(condicao.left(condicao.size() - 5));
  }
  RecarregarParcelas();
  if (sender) {
    pCriPar->show();
    pDesPar->hide();
    if (eValEnt->isVisibleTo(this) && eValEnt->isEnabled()) eValEnt->setFocus();
  }
}

void tcadPedSai::CondicoesPagamento1Click() {
  NaoAbreCreCli = true;
  bReCriParClick(bReCriPar);
  NaoAbreCreCli = false;
}

void tcadPedSai::eValEntEnter() {
  if (RecriandoParcelas || !CondicoesPagamentoRegistradas() ||
      !VerificarPermissao(QStringLiteral("SolConPag"), Variante().Area))
    return;
  if (p->Editando()) p->Post();
  condicoesPagamento(QString());
}

// "Aplicar": the quick split of the net value after a down payment.
void tcadPedSai::Button1Click() {
  const QString entrada = eValEnt->text().trimmed().isEmpty() ? QStringLiteral("0") : eValEnt->text().trimmed();
  const QString parcelas = eNumPar->text().trimmed().isEmpty() ? QStringLiteral("0") : eNumPar->text().trimmed();
  const std::optional<Decimal> e = Decimal::Ler(entrada);
  if (!e) {
    ExibirMensagem(QStringLiteral("Erro de Dados"), QStringLiteral("Valor da parcela não é válido"), 1, 1);
    eValEnt->setFocus();
    return;
  }
  bool ok = false;
  const int n = parcelas.toInt(&ok);
  if (!ok) {
    ExibirMensagem(QStringLiteral("Erro de Dados"), QStringLiteral("Número de parcelas não é válido"), 1, 1);
    eNumPar->setFocus();
    return;
  }
  if (p->Editando()) p->Post();
  pCriPar->hide();
  const int cod = CodigoVendaParcelas();
  if (cod != 0 && n != 0) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(valliq, 0) from pedsai where cod = $1"), {cod});
    const Decimal liquido = r.Linhas() > 0 ? DecimalEm(r, 0, 0) : Decimal();
    // The plan table's guard, taken by the writer on the locked sale; told
    // after its transaction closed.
    QString recusa;
    if (!AcrescentarParcelasVenda(cod, DividirParcelasRapido(liquido, *e, n, Relogio::Hoje()), &recusa))
      ExibirMensagem(recusa.isEmpty() ? QStringLiteral("Erro ao gravar parcelas") : QStringLiteral("Não pode Recriar Parcelas"),
                     recusa.isEmpty() ? UltimaMensagemErro : recusa, 1, 1);
  }
  pDesPar->show();
  RecarregarParcelas();
}

// "Excluir" of the instalment list: the grid's guards apply.
void tcadPedSai::SpeedButton9Click() {
  if (!tParPed->Active() || tParPed->IsEmpty()) return;
  try {
    tParPed->Delete();
  } catch (const tMeuErro& e) {
    if (!e.Silencioso()) throw;
  }
  RecarregarParcelas();
}
