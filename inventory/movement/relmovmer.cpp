#include "inventory/movement/relmovmer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "business/sql_meu.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/novo_recurso.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/radiogroup.h"
#include "inventory/movement/relmovmer_totais.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_relmovmer.h"

namespace {

// The kinds the detail panel offers (production is not among them).
const std::pair<TipoMovimento, const char*> kTiposPainelMovMer[] = {
    {tmVenda, "Venda"},
    {tmTrocaDevolucao, "Troca"},
    {tmCompra, "Compra"},
    {tmDevolucaoCompra, "Devolução de Compra"},
    {tmConsignadoEntrada, "Entrada por Consignado"},
    {tmConsignadoSaida, "Saída por Consignado"},
    {tmRequisicaoEntrada, "Entrada por Requisição de Materiais"},
    {tmRequisicaoSaida, "Saída por Requisição de Materiais"},
    {tmDiferencaEntrada, "Entrada por Diferença de Estoque"},
    {tmDiferencaSaida, "Saída por Diferença de Estoque"},
};

// The panel grid's columns over LerMovimentosDoTipo's result.
struct ColunaPainelMovMer {
  const char* titulo;
  int coluna;
  bool numero;
};
const ColunaPainelMovMer kColunasPainelMovMer[] = {
    {"Referência", 1, false}, {"Produto", 2, false}, {"Tam", 3, false},     {"Cód.Cor", 4, false},  {"Cor", 5, false},
    {"Quant.", 6, true},      {"Valor", 7, true},    {"Cód.Seção", 8, false}, {"Seção", 9, false},
};

// The one code of a filter field; none when it is empty.
std::vector<int> CodigoMovMer(tEditFind* campo) {
  if (campo->Text().trimmed().isEmpty() || !campo->IsValid()) return {};
  bool ok = false;
  const int codigo = campo->Text().trimmed().toInt(&ok);
  return ok ? std::vector<int>{codigo} : std::vector<int>{};
}

}  // namespace

trelMovMer::trelMovMer(QWidget* dono) : TForm(dono), totais_(std::make_unique<Totais>()) {
  Ui::trelMovMer ui;
  ui.setupUi(this);
  eCodCli = ui.eCodCli, eCodSecMer = ui.eCodSecMer, eCodSubSecMer = ui.eCodSubSecMer, eCodMar = ui.eCodMar;
  eCodCat = ui.eCodCat, eCodTabPre = ui.eCodTabPre, eCodFor = ui.eCodFor, eDat = ui.eDat, eCodMer = ui.eCodMer;
  rgAgr = ui.rgAgr, eOrd = ui.eOrd, cbExiDesMer = ui.cbExiDesMer, cbImpDet = ui.cbImpDet;
  Button1 = ui.Button1, bDet = ui.bDet, pDet = ui.pDet, cbMov = ui.cbMov, gDet = ui.gDet;
  rgAgr->SetItems({QStringLiteral("Referência, cor e tamanho"), QStringLiteral("Referência"), QStringLiteral("Seção")});
  rgAgr->SetItemIndex(0);
  eOrd->setCurrentIndex(0);
  for (const auto& [tipo, texto] : kTiposPainelMovMer) cbMov->addItem(QString::fromUtf8(texto), int(tipo));
  cbMov->setCurrentIndex(-1);
  gDet->setColumnCount(int(std::size(kColunasPainelMovMer)));
  QStringList titulos;
  for (const auto& c : kColunasPainelMovMer) titulos << QString::fromUtf8(c.titulo);
  gDet->setHorizontalHeaderLabels(titulos);
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  gDet->setColumnHidden(2, !empresa.CadMer_Tamanho);
  gDet->setColumnHidden(3, !empresa.CadMer_Padrao);
  gDet->setColumnHidden(4, !empresa.CadMer_Padrao);
  connect(Button1, &QPushButton::clicked, this, [this] { bImpClick(); });
  connect(bDet, &QPushButton::clicked, this, [this] { bDetClick(); });
  connect(cbMov, &QComboBox::currentIndexChanged, this, [this](int i) { MostrarMovimentosDoTipo(i); });
  connect(ui.bOk, &QPushButton::clicked, this, [ok = ui.bOk] {
    if (TForm* dialogo = FormularioDe(ok)) dialogo->SetModalResult(mrOk);
  });
  PrepararFormulario(*this);
}

trelMovMer::~trelMovMer() = default;

FiltroMovimento trelMovMer::LerFiltro() {
  FiltroMovimento f;
  f.clientes = CodigoMovMer(eCodCli), f.fornecedores = CodigoMovMer(eCodFor), f.secoes = CodigoMovMer(eCodSecMer);
  f.subSecoes = CodigoMovMer(eCodSubSecMer), f.marcas = CodigoMovMer(eCodMar), f.categorias = CodigoMovMer(eCodCat);
  if (!eCodMer->Text().trimmed().isEmpty() && eCodMer->IsValid())
    for (const QString& r : eCodMer->Text().split(u',', Qt::SkipEmptyParts)) f.referencias << r.trimmed();
  if (eDat->IsValid()) {
    f.inicial = QDate::fromString(eDat->DataInicials(), QStringLiteral("dd/MM/yyyy"));
    f.final = QDate::fromString(eDat->DataFinals(), QStringLiteral("dd/MM/yyyy"));
  }
  f.agrupamento = AgrupamentoMovimento(std::max(0, rgAgr->ItemIndex()));
  f.ordem = OrdemMovimento(std::max(0, eOrd->currentIndex()));
  f.detalhes = cbImpDet->isChecked();
  f.visValCus = VerificarAcesso(QStringLiteral("VisValCus"), false);
  return f;
}

void trelMovMer::GerarDadosMovimentacao() {
  const FiltroMovimento f = LerFiltro();
  ResultadoMovimentacao r = CalcularMovimentacao(f);
  ultimoFiltro_ = f;
  CampoAgrup = r.campoAgrup, ordem = r.ordem;
  cds1 = std::move(r.resumo), tDetMov = std::move(r.detalhes);
  vQuaMov = Decimal();
  if (vCodMer > 0) vQuaMov = PegarSaldoMovimentacao(vCodMer);
}

Decimal trelMovMer::PegarSaldoMovimentacao(int codmer) const {
  for (const LinhaMovimentacao& l : cds1)
    if (l.codmer == codmer) return l.Liquido();
  return {};
}

void trelMovMer::bImpClick() {
  if (!eCodCat->Text().trimmed().isEmpty())
    AvisarNovoRecurso(*this,
                      QStringLiteral("Implementamos melhorias no processo de exportação que pode afetar esse relatório "
                                     "quando usa o campo categoria, favor conferir os dados e comunicar a Zelkor caso "
                                     "tenha dúvidas"),
                      QStringLiteral("Exp"));
  GerarDadosMovimentacao();
  auto motor = std::make_unique<tRelSof1>();
  struct Soltar {
    tRelSof1*& atual;
    ~Soltar() { atual = nullptr; }
  } soltar{relatorio_};
  relatorio_ = motor.get();
  motor->Arquivo = PastaSistema + QStringLiteral("\\ini\\MovCai.ini");
  motor->vTipFor = true;
  motor->Proc = [this] { ImprimeSof(); };
  motor->Carregar();
  motor->Proc();
  if (vCodMer == 0) motor->ShowModal();
}

void trelMovMer::bDetClick() {
  if (!ultimoFiltro_) {
    ExibirMensagem(QStringLiteral("Não pode exibir detalhes"),
                   QStringLiteral("Você precisa consultar o relatório primeiro. Informe os filtros necessários e clique "
                                  "em consultar."),
                   1, 1);
    return;
  }
  cbMov->setCurrentIndex(-1);
  gDet->setRowCount(0);
  ExibirPainelModal(pDet, QStringLiteral("Detalhes da consulta"), QStringLiteral("fDetMovMer"));
}

// The chosen kind's rows of the last run's filter, one per document and
// product.
void trelMovMer::MostrarMovimentosDoTipo(int indice) {
  gDet->setRowCount(0);
  if (indice < 0 || !ultimoFiltro_) return;
  const auto tipo = TipoMovimento(cbMov->itemData(indice).toInt());
  const ResultadoPg r = LerMovimentosDoTipo(*ultimoFiltro_, tipo);
  gDet->setRowCount(r.Linhas());
  const bool temValor = !ColunaValor(tipo).isEmpty();
  gDet->setColumnHidden(6, !temValor);
  for (int l = 0; l < r.Linhas(); ++l)
    for (int c = 0; c < int(std::size(kColunasPainelMovMer)); ++c) {
      const ColunaPainelMovMer& col = kColunasPainelMovMer[c];
      auto* item = new QTableWidgetItem(col.numero ? FormatarValorItem(QStringLiteral("%n"), DecimalEm(r, l, col.coluna))
                                                   : TextoEm(r, l, col.coluna));
      if (col.numero) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      gDet->setItem(l, c, item);
    }
}
