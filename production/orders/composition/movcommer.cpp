#include "production/orders/composition/movcommer.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "business/envio_producao.h"
#include "business/sql_meu.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/geral/pesquisar_tabela.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/prices/movatuval.h"
#include "production/orders/composition/painel_edicao.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_movcommer.h"

namespace {
// The height of one level's panel in the walk-down history.
constexpr int AlturaNivel = 41;
// The pause between two looks at the cost recompute while closing.
constexpr int PausaRecalculo = 300;
}  // namespace

TMovComMer::TMovComMer(QWidget* dono) : TForm(dono) {
  Ui::TMovComMer ui;
  ui.setupUi(this);
  eCodBar = ui.eCodBar, eMer = ui.eMer, eCusTot = ui.eCusTot, eQuaRef = ui.eQuaRef, eCusCom = ui.eCusCom;
  eCusTam = ui.eCusTam, eCusPad = ui.eCusPad, eCusOpe = ui.eCusOpe, eTemTot = ui.eTemTot;
  lCusTot = ui.lCusTot, lQuaRef = ui.lQuaRef, pc = ui.pc, tsTam = ui.tsTam, tsPad = ui.tsPad, cbTemLot = ui.cbTemLot;
  Referencia1 = ui.Referencia1, Produto1 = ui.Produto1;
  addAction(Referencia1);
  addAction(Produto1);
  connect(Referencia1, &QAction::triggered, this, [this] { Localizar(true); });
  connect(Produto1, &QAction::triggered, this, [this] { Localizar(false); });
  // A reference typed and confirmed with Enter chooses its product.
  AoEnter(eCodBar, [this] { ReferenciaDigitada(); });
  PrepararLinhas();
  PrepararVariantes();
  PrepararOperacoes();
  PrepararAcessorios();
  PrepararDimensoes();
  PrepararTamanhoCor();
  PrepararEstudo();
  PrepararReserva();
  PrepararMaquinas();
  PrepararDetalhes();
  PrepararCriacao();
  PrepararMedidas();
  PrepararCustos();
  PrepararComandos();
  OnShow = [this](TForm&) { Carregar(); };
  OnCloseQuery = [this](TForm&) { return PodeFechar(); };
}

TMovComMer::~TMovComMer() { DevolverDespesas(); }

void TMovComMer::Carregar() {
  const tRegCliCad& inst = RegCli.Cadastro[EmpresaAtual];
  const bool tamanhos = inst.CadMer_Tamanho && VerificarAcesso(QStringLiteral("CadMer.Campo.ValCusTam"), false);
  pc->setTabVisible(pc->indexOf(tsTam), tamanhos);
  pc->setTabVisible(pc->indexOf(tsPad), inst.CadMer_Padrao);
  lCusTot->setVisible(!tamanhos && !inst.CadMer_Padrao);
  eCusTot->setVisible(!tamanhos && !inst.CadMer_Padrao);
  // With sizes the costs are per variant: the cost grid replaces the
  // composition's and the tabs' averages.
  for (QWidget* w : {static_cast<QWidget*>(eCusCom), findChild<QWidget*>("lCusCom"), static_cast<QWidget*>(eCusTam),
                     findChild<QWidget*>("lCusTam"), static_cast<QWidget*>(eCusPad), findChild<QWidget*>("lCusPad")})
    w->setVisible(!inst.CadMer_Tamanho);
  findChild<QWidget*>("pCus")->setVisible(inst.CadMer_Tamanho);
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select codbar, mer from mercador where cod = $1"), {vCodMerPro});
  eCodBar->setText(r.Linhas() ? TextoEm(r, 0, 0) : vCodBarPro);
  eMer->setText(r.Linhas() ? TextoEm(r, 0, 1) : QString());
  const bool comReferencia = vQuaRef > Decimal();
  lQuaRef->setVisible(comReferencia);
  eQuaRef->setVisible(comReferencia);
  eQuaRef->setText(vQuaRef.Formatar(2));
  cbTemLot->setVisible(comReferencia);
  CarregarOperacoes();
  CarregarComposicao();
  CarregarVariantes();
  CarregarAcessorios();
  CarregarMaquinas();
  CarregarDetalhes();
  CarregarCriacao();
  MontarGridCusto();
}

void TMovComMer::MostrarCustoTotal() {
  eCusTot->setText((custoComposicao_ + custoOperacoes_).Formatar(2));
  AtualizarDespesas();
}

void TMovComMer::Descer(int linha) {
  auto* grade = painelCom->grade;
  const QString referencia = grade->item(linha, 0) ? grade->item(linha, 0)->text() : QString();
  const int mestre = RetornaMercadoriaFichaTecnica(referencia);
  if (!mestre) return;
  auto* nivel = new QLabel(QString(5 * static_cast<int>(vStrHisNav.size()), u' ') + eCodBar->text() +
                           QStringLiteral(" - ") + eMer->text());
  nivel->setObjectName(QStringLiteral("pMer%1").arg(vStrHisNav.size() + 1));
  nivel->setFrameShape(QFrame::Panel);
  vStrHisNav.push_back({vCodBarPro, vCodMerPro, nivel});
  PosicionarHistorico();
  vCodBarPro = referencia;
  vCodMerPro = mestre;
  Carregar();
}

// The n-th level's panel at (n - 1) x 41 pixels from the top, across the form.
void TMovComMer::PosicionarHistorico() {
  auto* historico = findChild<QWidget*>(QStringLiteral("pHis"));
  const int niveis = static_cast<int>(vStrHisNav.size());
  historico->setFixedHeight(niveis * AlturaNivel);
  for (int n = 0; n < niveis; ++n) {
    QLabel* painel = vStrHisNav[n].pMer;
    painel->setParent(historico);
    painel->setGeometry(0, n * AlturaNivel, qMax(historico->width(), width()), AlturaNivel);
    painel->show();
  }
}

void TMovComMer::Subir() {
  const tHisNav nivel = vStrHisNav.back();
  vStrHisNav.pop_back();
  vCodBarPro = nivel.CodBarPro;
  vCodMerPro = nivel.CodMerPro;
  delete nivel.pMer;
  PosicionarHistorico();
  Carregar();
}

void TMovComMer::AguardarRecalculo() {
  if (!InstanciaAtualizacaoValores()) return;
  AtivarRecalculoCusto(true);
  if (vCodMerPro > 0) EnfileirarRecalculoCusto(vCodMerPro);
  if (!RecalculoCustoOcupado()) return;
  ExibirMensagem(QStringLiteral("Aguarde"),
                 QStringLiteral("O sistema está corrigindo os valores de custo dos produtos alterados"), 4, 0);
  while (RecalculoCustoOcupado()) {
    QCoreApplication::processEvents();
    Relogio::Dormir(PausaRecalculo);
  }
  FecharMensagem();
}

bool TMovComMer::PodeFechar() {
  AguardarRecalculo();
  if (vStrHisNav.empty()) {
    DevolverDespesas();
    return true;
  }
  Subir();
  return false;
}

void TMovComMer::Escolher(const QString& referencia) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select quaref from mercador where codbar = $1 order by cod limit 1"), {referencia});
  if (!r.Linhas()) return;
  if (InstanciaAtualizacaoValores() && vCodMerPro > 0) EnfileirarRecalculoCusto(vCodMerPro);
  vCodMerPro = RetornaMercadoriaFichaTecnica(referencia);
  vCodBarPro = referencia;
  vQuaRef = DecimalEm(r, 0, 0);
  Carregar();
}

QString TMovComMer::PesquisarReferencia(bool porReferencia) {
  // The product lookup over the products' table, opened on its order by
  // reference or by name; its own F5..F8 change the order it searches by.
  auto* campo = findChild<QLineEdit*>(QStringLiteral("eCodMer"));
  if (!campo) {
    campo = new QLineEdit(this);
    campo->setObjectName(QStringLiteral("eCodMer"));
    campo->setToolTip(QStringLiteral("@mercador.Cod;"));
    MarcarCaixaDeReferencia(campo);
    campo->hide();
  }
  campo->setProperty(PropriedadeOrdemPesquisa, porReferencia ? QStringLiteral("codbar") : QStringLiteral("mer"));
  campo->clear();
  return PesquisarTabela(campo).trimmed();
}

void TMovComMer::Localizar(bool porReferencia) {
  const QString referencia = PesquisarReferencia(porReferencia);
  if (!referencia.isEmpty()) Escolher(referencia);
}

void TMovComMer::ReferenciaDigitada() {
  const QString referencia = eCodBar->text().trimmed();
  if (referencia.isEmpty() || referencia == vCodBarPro.trimmed()) {
    eCodBar->setText(vCodBarPro);
    return;
  }
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select 1 from mercador where codbar = $1 limit 1"), {referencia});
  if (r.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Referência não encontrada"),
                   QStringLiteral("Nenhum produto tem a referência ") + referencia + u'.', 3, 1);
    eCodBar->setText(vCodBarPro);
    eCodBar->selectAll();
    return;
  }
  Escolher(referencia);
}
