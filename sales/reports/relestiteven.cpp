#include "sales/reports/relestiteven.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QHash>
#include <QSignalBlocker>
#include <algorithm>
#include <numeric>
#include <QTabWidget>
#include <QTableWidget>

#include "business/custo.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/grades.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/relatorio_padrao.h"
#include "ui_relestiteven.h"

namespace {
constexpr int kPrimeiraColunaEIV = 5;
enum ColunaBlocoEIV { kQua = 0, kCusMed, kCusTot, kVenMed, kVenTot, kPorVen, kLucMed, kLucTot, kMarCon, kMarkUp,
                      kClaAbc, kDemAbc, kPerLuc };
const char* const kTitulosEIV[] = {"Quantidade", "CustoMédio", "CustoTotal", "VendaMédio", "VendaTotal",
                                   "%Vend",      "LucroMédio", "LucroTotal", "Marg Contr", "Mark-Up",
                                   "",           "",           "%Lucro"};
constexpr int kRotulosEIV[] = {0, 2, 4, 7, 12};

QString N10EIV(const Decimal& v) { return v.Formatar(2, true).rightJustified(10); }
QString N5EIV(const Decimal& v) { return v.Formatar(2, true).rightJustified(5); }

QDate DataEIV(const QString& texto) { return ValidarData(texto) ? ConverterData(texto) : QDate(); }

void CelulaEIV(QTableWidget* g, int linha, int coluna, const QString& texto) {
  if (QTableWidgetItem* it = g->item(linha, coluna)) it->setText(texto);
  else g->setItem(linha, coluna, new QTableWidgetItem(texto));
}

QString TextoEIV(const QTableWidget* g, int linha, int coluna) {
  const QTableWidgetItem* it = g->item(linha, coluna);
  return it ? it->text() : QString();
}
}  // namespace

TRelEstIteVen::TRelEstIteVen(QWidget* dono) : TForm(dono) {
  qPedSai = CriarConsultaRelatorio(this, QStringLiteral("qPedSai"));
  Ui::TRelEstIteVen ui;
  ui.setupUi(this);
  eDatIni = ui.eDatIni, eDatFin = ui.eDatFin, eDatIni2 = ui.eDatIni2, eDatFin2 = ui.eDatFin2, eAgrDig = ui.eAgrDig;
  ePlaVei = ui.ePlaVei, eNumMes = ui.eNumMes, rg = ui.rg, rgGru = ui.rgGru, rgOrdTam = ui.rgOrdTam;
  eCodCat = ui.eCodCat, eCodCat_n1 = ui.eCodCat_n1, eCodCli = ui.eCodCli, eCodMer = ui.eCodMer, eCodMar = ui.eCodMar;
  eCodSecMer = ui.eCodSecMer, eCodSubSecMer = ui.eCodSubSecMer, eCodVen = ui.eCodVen, eCodGenMer = ui.eCodGenMer;
  eCodEstMer = ui.eCodEstMer, pEstGen = ui.pEstGen;
  cbPedBai = ui.cbPedBai, cbDatPreFat = ui.cbDatPreFat, cbApeItePro = ui.cbApeItePro, cbUsaFatCon = ui.cbUsaFatCon;
  cbImpDet = ui.cbImpDet, cbQua = ui.cbQua, cbCusMed = ui.cbCusMed, cbCusTot = ui.cbCusTot, cbVenMed = ui.cbVenMed;
  cbVenTot = ui.cbVenTot, cbPorVenTot = ui.cbPorVenTot, cbLucMed = ui.cbLucMed, cbLucTot = ui.cbLucTot;
  cbMarCon = ui.cbMarCon, cbMarkUp = ui.cbMarkUp, cbPerLucro = ui.cbPerLucro, cbEst = ui.cbEst, cbOrd = ui.cbOrd;
  bApl = ui.bApl, bImp = ui.bImp, bExp = ui.bExp, bGra = ui.bGra, sg = ui.sg, gTam = ui.gTam, pcRes = ui.pcRes;
  DBGrid1 = ui.DBGrid1;
  dsPedSai = new TDataSource(this);
  DBGrid1->SetDataSource(dsPedSai);
  DBGrid1->SetReadOnly(true);

  rg->SetItems({QStringLiteral("Tudo"), QStringLiteral("Por Dia"), QStringLiteral("Por Mês"), QStringLiteral("Por Épocas")});
  rg->SetColumns(2);
  rg->SetItemIndex(0);
  rgGru->SetItems({QStringLiteral("Mercad."), QStringLiteral("Seções")});
  rgGru->SetColumns(2);
  rgGru->SetItemIndex(0);
  rgOrdTam->SetItems({QStringLiteral("Vendido"), QStringLiteral("Estoque")});
  rgOrdTam->SetColumns(2);
  rgOrdTam->SetItemIndex(0);
  cbOrd->addItems({QStringLiteral("Referência"), QStringLiteral("Descrição"), QStringLiteral("Margem de Contribuição"),
                   QStringLiteral("Quantidade Vendida"), QStringLiteral("Curva ABC")});
  eAgrDig->setText(QStringLiteral("100"));
  sg->setColumnCount(kPrimeiraColunaEIV);
  sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sg->setSelectionBehavior(QAbstractItemView::SelectRows);
  sg->setSelectionMode(QAbstractItemView::SingleSelection);
  sg->horizontalHeader()->hide();
  sg->verticalHeader()->hide();
  gTam->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gTam->verticalHeader()->hide();
  IniciarGrade();

  PrepararFormulario(*this);
  rg->Botao(3)->setEnabled(false);
  if (rg->ItemIndex() == 3) rg->SetItemIndex(0);
  // Without the right to see costs the cost columns cannot be shown.
  if (!VerificarAcesso(QStringLiteral("VisValCus"), false)) {
    for (QCheckBox* c : {cbCusMed, cbCusTot}) {
      c->setChecked(false);
      c->setEnabled(false);
    }
  }
  rgGruClick();

  pmGra = new QMenu(this);
  QAction* titulo = pmGra->addAction(QStringLiteral("Tipos de Gráfico"));
  titulo->setEnabled(false);
  pmGra->addSeparator();
  connect(pmGra->addAction(QStringLiteral("Variação do item ao longo dos meses")), &QAction::triggered, this,
          [this] { EmDesenvolvimento(); });
  connect(pmGra->addAction(QStringLiteral("Comparativo dos items dentro de um mês")), &QAction::triggered, this,
          [this] { EmDesenvolvimento(); });
  sg->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(sg, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { pmGra->popup(sg->viewport()->mapToGlobal(p)); });

  connect(bApl, &QPushButton::clicked, this, [this] { bAplClick(); });
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  connect(bExp, &QPushButton::clicked, this, [this] { bExpClick(); });
  connect(bGra, &QPushButton::clicked, this, [this] { bGraClick(); });
  for (QRadioButton* b : rg->findChildren<QRadioButton*>())
    connect(b, &QRadioButton::toggled, this, [this](bool on) { if (on) rgClick(); });
  for (QRadioButton* b : rgGru->findChildren<QRadioButton*>())
    connect(b, &QRadioButton::toggled, this, [this](bool on) { if (on) rgGruClick(); });
  for (QRadioButton* b : rgOrdTam->findChildren<QRadioButton*>())
    connect(b, &QRadioButton::toggled, this, [this](bool on) { if (on) SomaTamanhos(); });
  for (QCheckBox* c : CaixasVisualizar()) connect(c, &QCheckBox::toggled, this, [this] { OcultarExibirColunas(); });
  connect(sg, &QTableWidget::currentCellChanged, this, [this](int linha) { AbrirVendasLinha(linha); });

  OnShow = [](TForm& f) {
    auto& r = static_cast<TRelEstIteVen&>(f);
    r.pEstGen->setVisible(OpcaoInstalacaoLigada(QStringLiteral("FiltroGeneroEstacao")));
    r.eCodEstMer->setVisible(FiltroProdutoDeclarado(QStringLiteral("EstMer")));
    r.eCodGenMer->setVisible(FiltroProdutoDeclarado(QStringLiteral("GenMer")));
    bool ok = false;
    const int modo = LerTabelaConfig(QStringLiteral("LucSobValVen"), QStringLiteral("0"), 1).trimmed().toInt(&ok);
    r.vLucSobValVen = ok ? modo : 0;
    r.rgClick();
  };
}

QList<QCheckBox*> TRelEstIteVen::CaixasVisualizar() const {
  return {cbQua, cbCusMed, cbCusTot, cbVenMed, cbVenTot, cbPorVenTot, cbLucMed, cbLucTot, cbMarCon, cbMarkUp,
          cbPerLucro, cbEst};
}

void TRelEstIteVen::rgClick() {
  const bool mes = rg->ItemIndex() == 2;
  for (QLineEdit* e : {eDatIni, eDatFin, eDatIni2, eDatFin2}) {
    QString t = e->text();
    if (!mes && t.size() == 7) t = QStringLiteral("01/") + t;   // a month becomes its first day
    if (mes && t.size() == 10) t = t.mid(3);
    e->setInputMask(mes ? QStringLiteral("99/9999;_") : QStringLiteral("99/99/9999;_"));
    e->setText(t);
  }
}

void TRelEstIteVen::rgGruClick() {
  const bool secoes = rgGru->ItemIndex() == 1;
  if (secoes) cbEst->setChecked(false);
  cbEst->setEnabled(!secoes);
}

FiltrosEstatistica TRelEstIteVen::LerFiltros() const {
  FiltrosEstatistica f;
  f.secoes = rgGru->ItemIndex() == 1;
  bool ok = false;
  const int n = eAgrDig->text().trimmed().toInt(&ok);
  f.digitos = ok && n > 0 ? n : 100;
  f.dataFaturamento = cbDatPreFat->isChecked();
  f.apenasBaixados = cbPedBai->isChecked();
  f.apenasPromocionais = cbApeItePro->isChecked();
  f.fatorConversao = cbUsaFatCon->isChecked();
  f.catVenda = eCodCat->Text(), f.catCliente = eCodCat_n1->Text(), f.secao = eCodSecMer->Text();
  f.subSecao = eCodSubSecMer->Text(), f.produtos = eCodMer->Text(), f.marca = eCodMar->Text();
  f.cliente = eCodCli->Text(), f.vendedor = eCodVen->Text(), f.placa = ePlaVei->text(), f.comandas = eNumMes->text();
  f.temPlaca = !LerValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("pedsai.campos"),
                            QStringLiteral("PlaVei"), QString())
                     .trimmed()
                     .isEmpty();
  f.generoEstacao = OpcaoInstalacaoLigada(QStringLiteral("FiltroGeneroEstacao"));
  f.genero = eCodGenMer->Text(), f.estacao = eCodEstMer->Text();
  return f;
}

bool TRelEstIteVen::LerPeriodos(std::vector<PeriodoEstatistica>& periodos) {
  const auto agrupamento = static_cast<AgrupamentoEstatistica>(std::clamp(rg->ItemIndex(), 0, 2));
  const bool mes = agrupamento == AgrupamentoEstatistica::PorMes;
  const auto data = [mes](const QLineEdit* e) { return DataEIV(mes ? QStringLiteral("01/") + e->text() : e->text()); };
  const QDate ini = data(eDatIni), fim = data(eDatFin);
  if (!ini.isValid() || !fim.isValid()) {
    ExibirMensagem(QStringLiteral("Data inválida"), QStringLiteral("Informe as datas inicial e final do período."), 3, 1);
    return false;
  }
  QDate ini2, fim2;
  if (agrupamento == AgrupamentoEstatistica::Tudo) {
    ini2 = DataEIV(eDatIni2->text());
    fim2 = DataEIV(eDatFin2->text());
    if (ini2.isValid() && !fim2.isValid()) ini2 = QDate();
  }
  periodos = PeriodosEstatistica(agrupamento, ini, fim, ini2, fim2);
  return true;
}

void TRelEstIteVen::IniciarGrade() {
  sg->clearContents();
  sg->setRowCount(2);
  sg->setColumnCount(kPrimeiraColunaEIV);
  CelulaEIV(sg, 0, 4, QString(10, u' '));
  CelulaEIV(sg, 1, 0, QStringLiteral("CódTipo"));
  CelulaEIV(sg, 1, 1, QStringLiteral("Tipo"));
  CelulaEIV(sg, 1, 2, QStringLiteral("Cód."));
  CelulaEIV(sg, 1, 3, rgGru->ItemIndex() == 1 ? QStringLiteral("Seção") : QStringLiteral("Mercadoria"));
  CelulaEIV(sg, 1, 4, QStringLiteral("   Estoque"));
  sg->setColumnHidden(0, true);
  sg->setColumnHidden(1, true);
}

void TRelEstIteVen::CabecalhoBloco(int bloco, const PeriodoEstatistica& periodo) {
  const int base = kPrimeiraColunaEIV + bloco * kColunasBloco;
  sg->setColumnCount(base + kColunasBloco);
  for (int i = 0; i < kColunasBloco; ++i) CelulaEIV(sg, 1, base + i, QString::fromUtf8(kTitulosEIV[i]));
  for (int o : kRotulosEIV) CelulaEIV(sg, 0, base + o, periodo.rotulo);
}

void TRelEstIteVen::bAplClick() {
  if (vProcessando) {
    vCancelar = true;
    bApl->setEnabled(false);
    return;
  }
  tamanhos_.clear();
  trocas_.clear();
  linhas_.clear();
  indice_.clear();
  categorias_.clear();
  blocos_ = 0;
  ultimoPeriodo_.reset();
  dsPedSai->SetDataSet(nullptr);
  IniciarGrade();
  if (rg->ItemIndex() < 0) rg->SetItemIndex(0);
  std::vector<PeriodoEstatistica> periodos;
  if (!LerPeriodos(periodos)) return;
  filtros_ = LerFiltros();
  vProcessando = true;
  vCancelar = false;
  bApl->setText(QStringLiteral("Cancelar"));
  try {
    // Every period is read at once; the folding still goes period by period.
    const std::vector<CargaEstatistica> cargas = CarregarPeriodosEstatistica(filtros_, periodos);
    for (std::size_t i = 0; i < periodos.size(); ++i) {
      const PeriodoEstatistica& p = periodos[i];
      CabecalhoBloco(blocos_, p);
      SomarCarga(blocos_, cargas[i]);
      ++blocos_;
      ultimoPeriodo_ = p;
      // The one moment a press of "Cancelar" is heard.
      QCoreApplication::processEvents();
      if (vCancelar) break;
    }
  } catch (...) {
    vProcessando = false;
    bApl->setEnabled(true);
    bApl->setText(QStringLiteral("&Aplicar"));
    throw;
  }
  vProcessando = false;
  bApl->setEnabled(true);
  bApl->setText(QStringLiteral("&Aplicar"));
  sg->setColumnCount(kPrimeiraColunaEIV + blocos_ * kColunasBloco);
  for (int b = 0; b < blocos_; ++b) Derivados(b);
  Participacoes();
  Ordenar();
  PreencherGrade();
  Larguras();
  LinhaTotais();
  OcultarExibirColunas();
  CarregarEstoque();
  SomaTamanhos();
  AvisarTrocasSemVenda();
}

void TRelEstIteVen::SomarCarga(int bloco, const CargaEstatistica& carga) {
  for (const ValoresEstatistica& v : carga.linhas) {
    auto pos = indice_.constFind(v.chave);
    if (pos == indice_.constEnd()) {
      pos = indice_.insert(v.chave, linhas_.size());
      linhas_.push_back({v.chave, v.descricao, {}});
    }
    LinhaEstatistica& linha = linhas_[*pos];
    linha.blocos.resize(bloco + 1);
    auto& c = linha.blocos[bloco];
    c[kQua] = v.quantidade;
    c[kCusTot] = v.custo;
    c[kVenTot] = v.venda;
    if (v.ultimoCusto)
      c[kMarkUp] = Decimal::DeDouble(CalcularMargemLucro(vLucSobValVen, v.ultimoPreco.value_or(Decimal()), *v.ultimoCusto));
  }
  categorias_ = carga.categorias;
  for (auto [tam, q] : carga.tamanhos.asKeyValueRange()) tamanhos_[tam].vendido += q;
  for (const TrocaSemVendaEstatistica& t : carga.trocasSemVenda) {
    auto it = std::find_if(trocas_.begin(), trocas_.end(), [&](const auto& x) { return x.codTroca == t.codTroca; });
    if (it == trocas_.end()) trocas_.push_back(t);
    else it->valor += t.valor;
  }
}

// Averages and the profit percentage; a zero divisor leaves that value and
// the ones after it empty.
void TRelEstIteVen::Derivados(int bloco) {
  for (LinhaEstatistica& l : linhas_) {
    l.blocos.resize(blocos_);
    auto& c = l.blocos[bloco];
    const Decimal venda = c[kVenTot].value_or(Decimal()), custo = c[kCusTot].value_or(Decimal());
    const Decimal lucro = venda - custo;
    c[kLucTot] = lucro;
    Decimal q = c[kQua].value_or(Decimal());
    if (q < Decimal()) q = -q;
    if (q == Decimal()) continue;
    c[kVenMed] = venda / q;
    c[kCusMed] = custo / q;
    c[kLucMed] = lucro / q;
    if (custo != Decimal()) c[kPerLuc] = lucro / custo * Decimal(100);
  }
}

// Shares of the first block's rows in the totals of its profit and sale.
void TRelEstIteVen::Participacoes() {
  if (blocos_ == 0) return;
  Decimal totLucro, totVenda;
  for (const LinhaEstatistica& l : linhas_) {
    totLucro += l.blocos[0][kLucTot].value_or(Decimal());
    totVenda += l.blocos[0][kVenTot].value_or(Decimal());
  }
  for (LinhaEstatistica& l : linhas_) {
    auto& c = l.blocos[0];
    if (totLucro != Decimal()) c[kMarCon] = c[kLucTot].value_or(Decimal()) / totLucro * Decimal(100);
    if (totVenda != Decimal()) c[kPorVen] = c[kVenTot].value_or(Decimal()) / totVenda * Decimal(100);
  }
}

// The value cell as shown: the first block's shares five wide, the rest ten.
QString TRelEstIteVen::TextoValor(int bloco, int coluna, const std::optional<Decimal>& v) {
  if (!v) return {};
  return bloco == 0 && (coluna == kMarCon || coluna == kPorVen) ? N5EIV(*v) : N10EIV(*v);
}

// Cells are made only for values: an empty cell reads as empty text.  The
// model's per-cell signals are held while the items go in and the view is
// repainted once after.
void TRelEstIteVen::PreencherGrade() {
  sg->setRowCount(2 + static_cast<int>(linhas_.size()));
  {
    const QSignalBlocker semSinais(sg->model());
    int linha = 2;
    for (const LinhaEstatistica& l : linhas_) {
      sg->setItem(linha, 2, new QTableWidgetItem(l.chave));
      sg->setItem(linha, 3, new QTableWidgetItem(l.descricao));
      for (int b = 0; b < blocos_; ++b)
        for (int i = 0; i < kColunasBloco; ++i)
          if (const QString texto = TextoValor(b, i, l.blocos[b][i]); !texto.isEmpty())
            sg->setItem(linha, kPrimeiraColunaEIV + b * kColunasBloco + i, new QTableWidgetItem(texto));
      ++linha;
    }
  }
  sg->viewport()->update();
}

void TRelEstIteVen::Larguras() {
  const int w = sg->fontMetrics().horizontalAdvance(u'm');
  vLarCol = 10 * w + 8;
  for (int c = kPrimeiraColunaEIV; c < sg->columnCount(); ++c) sg->setColumnWidth(c, 10 * w + 2);
  sg->setColumnWidth(2, 13 * w + 2);
  sg->setColumnWidth(3, TamanhoCampoTabela(QStringLiteral("mercador"), QStringLiteral("mer")) * w + 2);
  sg->setColumnWidth(4, vLarCol);
  sg->setProperty("FixedRows", 2);
}

// The chosen order, on the loaded rows before they become cells.  Keys and
// descriptions sort as the grid's text sort does; quantities and shares by
// their value as shown (descending, a row without one last), equal values
// by their key in the same direction.
void TRelEstIteVen::Ordenar() {
  std::vector<int> ordem;
  const int escolha = cbOrd->currentIndex();
  if (escolha == 0 || escolha == 1) {
    QList<QStringList> textos;
    textos.reserve(static_cast<qsizetype>(linhas_.size()));
    for (const LinhaEstatistica& l : linhas_) textos.push_back({QString(), QString(), l.chave, l.descricao});
    ordem = OrdemLinhasGrade(textos, {escolha == 0 ? 2 : 3}, 0);
  } else {
    const int coluna = escolha == 2 ? kMarCon : escolha == 3 ? kQua : kPorVen;
    std::vector<std::optional<Decimal>> valores;
    std::vector<QString> chaves;
    for (const LinhaEstatistica& l : linhas_) {
      const std::optional<Decimal>& v = l.blocos.empty() ? std::nullopt : l.blocos[0][coluna];
      valores.push_back(v ? std::optional(v->Arredondar(2)) : std::nullopt);
      chaves.push_back(l.chave + u'|');
    }
    ordem.resize(linhas_.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
      if (valores[a] != valores[b]) return valores[a] > valores[b];
      return QString::compare(chaves[a], chaves[b], Qt::CaseSensitive) > 0;
    });
  }
  std::vector<LinhaEstatistica> ordenadas;
  ordenadas.reserve(linhas_.size());
  for (int i : ordem) ordenadas.push_back(std::move(linhas_[i]));
  linhas_ = std::move(ordenadas);
  indice_.clear();
}

// The total row sums every value column but the average sale, each value
// as it is shown.
void TRelEstIteVen::LinhaTotais() {
  const int dados = sg->rowCount();
  sg->setRowCount(dados + 2);
  for (int b = 0; b < blocos_; ++b)
    for (int i = 0; i < kColunasBloco; ++i) {
      if (i == kVenMed) continue;
      Decimal soma;
      for (const LinhaEstatistica& l : linhas_)
        if (const auto& v = l.blocos[b][i]) soma += v->Arredondar(2);
      CelulaEIV(sg, dados + 1, kPrimeiraColunaEIV + b * kColunasBloco + i, N10EIV(soma));
    }
}

void TRelEstIteVen::OcultarExibirColunas() {
  const auto largura = [this](int c, bool mostra) {
    sg->setColumnHidden(c, !mostra);
    if (mostra && vLarCol > 0) sg->setColumnWidth(c, vLarCol);
  };
  largura(4, cbEst->isChecked());
  for (int b = 0; b < blocos_; ++b) {
    for (int o : {kClaAbc, kDemAbc}) largura(kPrimeiraColunaEIV + b * kColunasBloco + o, false);
    for (QCheckBox* c : CaixasVisualizar()) {
      const int t = c->property("OrdemTab").toInt();
      if (t > 0) largura(kPrimeiraColunaEIV + b * kColunasBloco + t - 1, c->isChecked());
    }
  }
}

void TRelEstIteVen::CarregarEstoque() {
  QHash<int, Decimal> porLinha;
  QHash<QString, int> linhas;
  for (int l = 2; l < sg->rowCount(); ++l)
    if (const QString k = TextoEIV(sg, l, 2); !k.isEmpty()) linhas.insert(k, l);
  if (linhas.isEmpty()) return;
  for (const EstoqueEstatistica& e : CarregarEstoqueEstatistica(filtros_.secoes, filtros_.catVenda)) {
    const auto it = linhas.constFind(e.chave);   // exact: a grouped reference prefix finds nothing
    if (it == linhas.constEnd()) continue;
    porLinha[*it] += e.estoque;
    if (!e.codTam.isEmpty()) tamanhos_[e.codTam].estoque += e.estoque.Truncar(0);
  }
  for (auto [l, v] : porLinha.asKeyValueRange()) CelulaEIV(sg, l, 4, N10EIV(v));
}

void TRelEstIteVen::SomaTamanhos() {
  const bool porEstoque = rgOrdTam->ItemIndex() == 1;
  QList<QString> ordem = tamanhos_.keys();
  // Descending by the chosen quantity; equal ones by their codes.
  std::stable_sort(ordem.begin(), ordem.end(), [&](const QString& a, const QString& b) {
    const auto& ta = tamanhos_[a];
    const auto& tb = tamanhos_[b];
    return porEstoque ? ta.estoque > tb.estoque : ta.vendido > tb.vendido;
  });
  gTam->clear();
  gTam->setColumnCount(1 + ordem.size());
  gTam->setRowCount(2);
  gTam->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("Movimento")));
  CelulaEIV(gTam, 0, 0, QStringLiteral("Vendido"));
  CelulaEIV(gTam, 1, 0, QStringLiteral("Estoque"));
  for (int i = 0; i < ordem.size(); ++i) {
    const auto& t = tamanhos_[ordem[i]];
    auto* titulo = new QTableWidgetItem(ordem[i]);
    titulo->setData(Qt::UserRole, QStringLiteral("Tam_") + ordem[i]);
    gTam->setHorizontalHeaderItem(i + 1, titulo);
    CelulaEIV(gTam, 0, i + 1, QString::number(t.vendido.Truncar(0).Bruto() / Decimal::Escala));
    CelulaEIV(gTam, 1, i + 1, QString::number(t.estoque.Truncar(0).Bruto() / Decimal::Escala));
    gTam->setColumnWidth(i + 1, 5 * gTam->fontMetrics().horizontalAdvance(u'm') + 8);
    gTam->setColumnHidden(i + 1, t.vendido.Truncar(0) + t.estoque.Truncar(0) == Decimal());
  }
}

void TRelEstIteVen::AbrirVendasLinha(int linha) {
  if (!ultimoPeriodo_ || vProcessando || linha < 2) return;
  const QString chave = TextoEIV(sg, linha, 2);
  AbrirVendasEstatistica(qPedSai, filtros_, *ultimoPeriodo_, chave.isEmpty() ? QStringLiteral("0") : chave);
  const std::pair<const char*, const char*> titulos[] = {
      {"codped", "Venda"},         {"dat", "Data"},          {"valcus", "Vlr.Custo"},       {"valven", "Vlr.Venda"},
      {"quaven", "Quant."},        {"valliqite", "Vlr.Liq.Item"}, {"valliq", "Vlr.Líquido"}, {"valbru", "Vlr.Bruto"},
      {"codcli", "CodCliente"},    {"fan", "Fantasia"},      {"fatconuni", "FatConUni"},    {"valdestro", "Vlr.Des.Troca"},
      {"codtrodev", "CodTroca"}};
  for (const auto& f : qPedSai->Fields()) f->Visible = false;
  for (const auto& [campo, titulo] : titulos)
    if (TField* f = qPedSai->FindField(QLatin1String(campo))) {
      f->DisplayLabel = QString::fromUtf8(titulo);
      f->Visible = true;
    }
  for (const char* campo : {"valcus", "valven", "valliqite", "valliq", "valbru"})
    if (TField* f = qPedSai->FindField(QLatin1String(campo))) f->DisplayFormat = QStringLiteral("#,##0.00");
  if (!VerificarAcesso(QStringLiteral("VisValCus"), false))
    if (TField* f = qPedSai->FindField(QStringLiteral("valcus"))) f->Visible = false;
  dsPedSai->SetDataSet(qPedSai);
}

void TRelEstIteVen::AvisarTrocasSemVenda() {
  if (trocas_.empty()) return;
  QString codigos;
  Decimal total;
  for (const TrocaSemVendaEstatistica& t : trocas_) {
    codigos += QStringLiteral(", ") + QString::number(t.codTroca);
    total += t.valor;
  }
  ExibirMensagem(QStringLiteral("Trocas sem venda"),
                 QStringLiteral("Trocas codigo : ") + codigos.mid(1, 2000) + QStringLiteral(" no valor total de: ") +
                     total.Formatar(2, true).rightJustified(8),
                 4, 1);
}

void TRelEstIteVen::bGraClick() { pmGra->popup(bGra->mapToGlobal(QPoint(0, bGra->height()))); }

void TRelEstIteVen::EmDesenvolvimento() {
  ExibirMensagem(QStringLiteral("Em desenvolvimento"),
                 QStringLiteral("Este gráfico ainda não está disponível.|Se ele for útil para você, informe o "
                                "suporte do sistema."),
                 4, 1);
}
