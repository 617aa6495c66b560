#include "inventory/queries/relmer.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "business/sql_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/radiogroup.h"
#include "inventory/queries/movestfil_filiais.h"
#include "inventory/queries/relatorio_produtos.h"
#include "inventory/queries/relmer_opcoes.h"
#include "reports/engine/cabecalho_texto.h"
#include "ui_relmer.h"

trelMer::trelMer(QWidget* dono) : TForm(dono), relatorio_(std::make_unique<RelatorioProdutos>()) {
  Ui::trelMer ui;
  ui.setupUi(this);
  eCodSecMer = ui.eCodSecMer, eCodSubSecMer = ui.eCodSubSecMer, eCodMer = ui.eCodMer, eCodMar = ui.eCodMar;
  eCodTabPre = ui.eCodTabPre, eCodGenMer = ui.eCodGenMer, eCodEstMer = ui.eCodEstMer, eCodColMer = ui.eCodColMer;
  mCodEst = ui.mCodEst, lCodEst = ui.lCodEst, eDatPer = ui.eDatPer;
  rgTip = ui.rgTip, rgOrd = ui.rgOrd, rgCon = ui.rgCon, rgTipPro = ui.rgTipPro;
  cbSitEstPos = ui.cbSitEstPos, cbSitEstNeg = ui.cbSitEstNeg, cbSitEstZer = ui.cbSitEstZer, cbSitEstMin = ui.cbSitEstMin;
  gbSit = ui.gbSit, cbVisSit = ui.cbVisSit, cbSemFot = ui.cbSemFot, cbEmDes = ui.cbEmDes, cbNaoVisSit = ui.cbNaoVisSit;
  cbMulGra = ui.cbMulGra, cbEstFis = ui.cbEstFis, cbEstFis2 = ui.cbEstFis2, pVis = ui.pVis;
  cbVisEst = ui.cbVisEst, cbEstCatPorRef = ui.cbEstCatPorRef, cbVisNcm = ui.cbVisNcm, cbExiDesFor = ui.cbExiDesFor;
  cbItePro = ui.cbItePro, cbVisLocDep = ui.cbVisLocDep, cbVisVal = ui.cbVisVal, cbExiSubSec = ui.cbExiSubSec;
  cbExiSec = ui.cbExiSec, Button1 = ui.Button1, Button2 = ui.Button2;
  rgTip->SetItems({QStringLiteral("Detalhado"), QStringLiteral("Resumido"), QStringLiteral("Total Geral")});
  rgTip->SetItemIndex(0);
  rgOrd->SetItems({QStringLiteral("Referência"), QStringLiteral("Descrição")});
  rgOrd->SetItemIndex(1);
  rgCon->SetItems({QStringLiteral("Ignorar Consignado"), QStringLiteral("Somar Consignado"),
                   QStringLiteral("Apenas Consignado")});
  rgCon->SetItemIndex(0);
  rgTipPro->SetItems({QStringLiteral("Produto Acabado"), QStringLiteral("Matéria-Prima"), QStringLiteral("Ambos")});
  rgTipPro->SetItemIndex(2);
  eCodSecMer->SetCampoSql(QStringLiteral("codsecmer"));
  eCodSubSecMer->SetCampoSql(QStringLiteral("codsubsecmer"));
  eCodMer->SetCampoSql(QStringLiteral("mercador.codbar"));
  eCodMar->SetCampoSql(QStringLiteral("mercador.codmar"));
  LigarBotoesPainel(ui.bConVis, ui.bCanVis);
  connect(Button1, &QPushButton::clicked, this, [this] { bImpClick(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  PrepararFormulario(*this);
  ListarCategorias();
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  rgTip->Botao(1)->setVisible(empresa.CadMer_Padrao || empresa.CadMer_Tamanho);
}

trelMer::~trelMer() = default;

void trelMer::showEvent(QShowEvent* e) {
  cbVisEst->setChecked(true);
  // The menu row of the production mode asks for the option by this name.
  if (cbVisEst->property("Visible").isValid()) cbVisEst->setVisible(cbVisEst->property("Visible").toBool());
  eCodGenMer->setVisible(FiltroProdutoDeclarado(QStringLiteral("GenMer")));
  eCodEstMer->setVisible(FiltroProdutoDeclarado(QStringLiteral("EstMer")));
  eCodColMer->setVisible(FiltroProdutoDeclarado(QStringLiteral("ColMer")));
  gbSit->setVisible(OpcaoInstalacaoLigada(QStringLiteral("ProdutosSite")));
  cbEstCatPorRef->setVisible(mCodEst->count() > 0);
  TForm::showEvent(e);
}

// One item per line of the branch file whose name (after its first "-")
// names a company category.
void trelMer::ListarCategorias() {
  mCodEst->clear();
  for (const LinhaFilial& linha : LinhasFiliais(LerArquivoFiliais())) {
    const qsizetype traco = linha.nome.indexOf(u'-');
    const QString nome = traco >= 0 ? linha.nome.mid(traco + 1) : linha.nome;
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, cat from categori where trim(cat) = trim($1) limit 1"),
                                      {nome});
    if (r.Linhas() == 0) {
      ExibirMensagem(QStringLiteral("Erro ao pegar estoque da filial"),
                     QStringLiteral("Filial \"") + linha.nome +
                         QStringLiteral("\" informada no Cadastro de Produto > Estoque das Filiais não encontrada em "
                                        "Cadastro de Categorias"),
                     1, 1);
      continue;
    }
    auto* item = new QListWidgetItem(TextoEm(r, 0, 0).rightJustified(2) + u' ' + TextoEm(r, 0, 1).trimmed(), mCodEst);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    // A branch reached through its own database path.
    if (linha.nome.contains(u'\\') || linha.fonte.contains(u'\\')) vEstFilMesSer = true;
  }
  if (!EmpresaEscolhidaAoEntrar) vEstFilMesSer = true;
  const bool visivel = mCodEst->count() > 0;
  mCodEst->setVisible(visivel);
  lCodEst->setVisible(visivel);
}

bool trelMer::ModoCategorias() const {
  return mCodEst->count() > 0 && (vEstFilMesSer || (CategoriaAtual != 0 && EmpresaEscolhidaAoEntrar));
}

QList<int> trelMer::CategoriasMarcadas() const {
  QList<int> codigos;
  for (int i = 0; i < mCodEst->count(); ++i)
    if (mCodEst->item(i)->checkState() == Qt::Checked) codigos << mCodEst->item(i)->text().left(2).trimmed().toInt();
  return codigos;
}

void trelMer::Button2Click() { ExibirPainelModal(pVis, QStringLiteral("Outras opções"), QStringLiteral("tOutrasOpcoesRelMer")); }

OpcoesRelMer trelMer::Opcoes() const {
  OpcoesRelMer o;
  o.periodo = ValidarData(eDatPer->text());
  o.consignado = ConsignadoRelMer(qMax(rgCon->ItemIndex(), 0));
  o.tipo = TipoRelMer(qMax(rgTip->ItemIndex(), 0));
  o.estCatPorRef = cbEstCatPorRef->isChecked();
  o.producao = vRelPro;
  o.visEst = cbVisEst->isChecked(), o.visVal = cbVisVal->isChecked(), o.visLocDep = cbVisLocDep->isChecked();
  o.positivos = cbSitEstPos->isChecked(), o.negativos = cbSitEstNeg->isChecked(), o.zerados = cbSitEstZer->isChecked();
  return o;
}

// The section typed must be of the kind chosen.
bool trelMer::ConferirTipoProduto() {
  const auto tipo = TipoProdutoRelMer(qMax(rgTipPro->ItemIndex(), 0));
  if (SecoesDoTipo(eCodSecMer->Text(), tipo)) return true;
  ExibirMensagem(NaoPodeConsultarRelMer(),
                 tipo == TipoProdutoRelMer::Acabado ? QStringLiteral("A seção informada não é de Produto acabado.")
                                                    : QStringLiteral("A seção informada não é de Matéria-prima."),
                 1, 1);
  return false;
}

// The checks in their order; the corrections show in the options.
bool trelMer::ConferirOpcoes() {
  OpcoesRelMer o = Opcoes();
  const ConferenciaOpcoesRelMer c = ConferirOpcoesRelMer(o);
  const auto mostrar = [&c](bool depoisDoTipo) {
    for (const MensagemOpcoesRelMer& m : c.mensagens)
      if (m.aposTipoProduto == depoisDoTipo) ExibirMensagem(m.titulo, m.texto, m.figura, 1);
  };
  mostrar(false);
  const bool recusadaAntes = c.recusada && !c.mensagens.empty() && !c.mensagens.back().aposTipoProduto;
  if (recusadaAntes) return false;
  cbEstCatPorRef->setChecked(o.estCatPorRef);
  if (ModoCategorias() && CategoriasMarcadas().isEmpty())
    for (int i = 0; i < mCodEst->count(); ++i)
      if (mCodEst->item(i)->text().left(2).trimmed().toInt() == CategoriaAtual)
        mCodEst->item(i)->setCheckState(Qt::Checked);
  if (!ConferirTipoProduto()) return false;
  mostrar(true);
  if (c.recusada) return false;
  cbSitEstPos->setChecked(o.positivos), cbSitEstNeg->setChecked(o.negativos), cbSitEstZer->setChecked(o.zerados);
  return true;
}

void trelMer::PrepararRelatorio() {
  FiltrosRelMer& f = relatorio_->filtros;
  f = {};
  const auto texto = [](tEditFind* e) { return e->isVisibleTo(e->parentWidget()) ? e->Text().trimmed() : QString(); };
  f.secoes = texto(eCodSecMer), f.subSecoes = texto(eCodSubSecMer), f.referencias = eCodMer->Text().trimmed();
  f.marcas = texto(eCodMar), f.generos = texto(eCodGenMer), f.estacoes = texto(eCodEstMer);
  f.colecoes = texto(eCodColMer), f.tabela = eCodTabPre->Text().trimmed().toInt();
  f.tipoProduto = TipoProdutoRelMer(qMax(rgTipPro->ItemIndex(), 0));
  f.site = gbSit->isVisibleTo(this);
  f.visSit = cbVisSit->isChecked(), f.naoVisSit = cbNaoVisSit->isChecked(), f.emDes = cbEmDes->isChecked();
  f.semFot = cbSemFot->isChecked();
  if (cbItePro->isChecked()) {
    f.tabelaPromocional = f.tabela ? f.tabela : LerTabelaConfig(QStringLiteral("tabelapreco"), QStringLiteral("0")).toInt();
    if (!f.tabelaPromocional) {
      ExibirMensagem(QStringLiteral("Atenção!"),
                     QStringLiteral("Você selecionou a opção Itens promocionais mas não informou nenhuma tabela de "
                                    "preços. A opção será desmarcada."),
                     1, 1);
      cbItePro->setChecked(false);
    }
  }
  f.itensPromocionais = cbItePro->isChecked();
  FigurasRelMer& g = relatorio_->figuras;
  g = {};
  g.estFis = cbEstFis->isChecked(), g.estFis2 = cbEstFis2->isChecked();
  g.categorias = ModoCategorias();
  const QList<int> categorias = CategoriasMarcadas();
  g.codCategorias.assign(categorias.begin(), categorias.end());
  g.mulGra = cbMulGra->isChecked();
  g.consignado = ConsignadoRelMer(qMax(rgCon->ItemIndex(), 0));
  if (ValidarData(eDatPer->text())) g.periodo = ConverterData(eDatPer->text());
  g.abaixoMinimo = cbSitEstMin->isChecked(), g.producao = vRelPro;
  g.ordemDescricao = rgOrd->ItemIndex() != 0;
  g.exiSec = cbExiSec->isChecked(), g.exiSubSec = cbExiSubSec->isChecked();
  g.positivos = cbSitEstPos->isChecked(), g.negativos = cbSitEstNeg->isChecked(), g.zerados = cbSitEstZer->isChecked();
}

void trelMer::bImpClick() {
  if (!ConferirOpcoes()) return;
  PrepararRelatorio();
  if (!relatorio_->Consultar()) {
    ExibirMensagem(QStringLiteral("Não existe produto"),
                   QStringLiteral("Não existe nenhum produto que satisfaça a filtragem selecionada"), 4, 1);
    return;
  }
  ExecutarRelatorioTexto(rel_, PastaSistema + QStringLiteral("\\ini\\RelMer.ini"), [this] { ImprimeSof(); });
}
