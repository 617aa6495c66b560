#include "inventory/queries/relgerest.h"

#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/geral/banco.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_relgerest.h"

namespace {

constexpr int kColunasFixasGerEst = 11;
enum ColunaGerEst { gCodMer, gCodBar, gMer, gCodTam, gEst, gValVen, gTotVen, gValCus, gTotCus, gCodMar, gMar };
const QColor kAzulGerEst(224, 234, 252);

qint64 InteiroDe(const Decimal& v) { return qRound64(v.ParaDouble()); }
QString InteiroGerEst(qint64 v) { return QString::number(v).rightJustified(5); }
QString InteiroGerEst(const Decimal& v) { return InteiroGerEst(InteiroDe(v)); }

// The progress window of the analysis: a caption and a gauge set to the
// rows of each phase.
class ProgressoJanelaGerEst {
public:
  ProgressoJanelaGerEst() {
    janela_.setWindowFlags(Qt::Dialog);
    janela_.setWindowTitle(QStringLiteral("Calculando..."));
    auto* l = new QVBoxLayout(&janela_);
    l->addWidget(legenda_ = new QLabel(QStringLiteral("Analisando estoque")));
    l->addWidget(barra_ = new QProgressBar);
    janela_.resize(360, 80);
    CentralizarNaTela(janela_);
    janela_.show();
  }
  ProgressoGerencial Progresso() {
    return {[this](const QString& texto, int linhas) {
              legenda_->setText(texto);
              barra_->setRange(0, std::max(linhas, 1));
              barra_->setValue(0);
            },
            [this] { barra_->setValue(barra_->value() + 1); }};
  }
  void Fase(const QString& texto, int linhas) { Progresso().fase(texto, linhas); }

private:
  QWidget janela_;
  QLabel* legenda_;
  QProgressBar* barra_;
};

}  // namespace

bool FiltroGeneroEstacaoLigado() {
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                     QStringLiteral("FiltroGeneroEstacao"), QStringLiteral("0")) == QLatin1String("1");
}

trelGerEst::trelGerEst(QWidget* dono) : TForm(dono) {
  Ui::trelGerEst ui;
  ui.setupUi(this);
  eDatVen = ui.eDatVen, eCodMer = ui.eCodMer, eCodSecMer = ui.eCodSecMer, eCodSubSecMer = ui.eCodSubSecMer;
  eCodMar = ui.eCodMar, eCodGenMer = ui.eCodGenMer, eCodEstMer = ui.eCodEstMer, eCodTabPre = ui.eCodTabPre;
  pGenEst = ui.pGenEst, rbCus = ui.rbCus, rbVen = ui.rbVen;
  cbImpDadFil = ui.cbImpDadFil, cbVisValImp = ui.cbVisValImp, cbImpMar = ui.cbImpMar;
  bCon = ui.bCon, bImp = ui.bImp, sgIte = ui.sgIte, sgTot = ui.sgTot;
  for (QTableWidget* g : {sgIte, sgTot}) {
    QFont f = g->font();
    f.setPointSize(8);
    g->setFont(f);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  }
  sgTot->horizontalHeader()->hide();
  sgTot->setRowCount(1);
  connect(sgIte->horizontalScrollBar(), &QScrollBar::valueChanged, sgTot->horizontalScrollBar(), &QScrollBar::setValue);
  connect(bCon, &QPushButton::clicked, this, [this] { bConClick(); });
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  connect(rbCus, &QRadioButton::toggled, this, [this] { ExibirOrdenar(); });
  PrepararFormulario(*this);
  MontarColunas();
  OnShow = [](TForm& f) {
    auto& r = static_cast<trelGerEst&>(f);
    r.pGenEst->setVisible(FiltroGeneroEstacaoLigado());
    r.eCodGenMer->setVisible(FiltroProdutoDeclarado(QStringLiteral("GenMer")));
    r.eCodEstMer->setVisible(FiltroProdutoDeclarado(QStringLiteral("EstMer")));
  };
}

bool trelGerEst::PorVenda() const { return rbVen->isChecked(); }

// The filters as typed; one price table at most, the configured default
// one when none is typed (then shown in the filter).
bool trelGerEst::MontarFiltro(FiltroGerencialEstoque& f) {
  QString tabela = eCodTabPre->Text().trimmed();
  if (tabela.indexOf(u',', 1) > 0) {
    ExibirMensagem(QStringLiteral("Não pode consultar!"), QStringLiteral("Escolha apenas uma tabela de preços."), 1, 1);
    return false;
  }
  if (tabela.isEmpty()) tabela = LerTabelaConfig(QStringLiteral("tabelapreco"), QString()).trimmed();
  if (!tabela.isEmpty() && eCodTabPre->Text().trimmed() != tabela) eCodTabPre->SetText(tabela);
  f.tabela = tabela.toInt();
  for (tEditFind* e : {eCodMer, eCodSecMer, eCodSubSecMer, eCodMar, eCodTabPre}) e->IsValid();
  f.referencias = eCodMer->Text(), f.secoes = eCodSecMer->Text(), f.subSecoes = eCodSubSecMer->Text();
  f.marcas = eCodMar->Text();
  if (FiltroGeneroEstacaoLigado()) {
    eCodGenMer->IsValid(), eCodEstMer->IsValid();
    f.generos = eCodGenMer->Text(), f.estacoes = eCodEstMer->Text();
  }
  return true;
}

// The branches whose folder exists; for a missing one the person stops the
// analysis or leaves the branch out.
bool trelGerEst::FiliaisAnalisadas(std::vector<FilialGerencial>& filiais) {
  filiais.clear();
  for (const FilialGerencial& f : FiliaisGerencial()) {
    if (QDir(f.dirFil).exists()) {
      filiais.push_back(f);
      continue;
    }
    const int r = ExibirMensagemBotoes(QStringLiteral("Atenção!"),
                                       QStringLiteral("Foi identificado que o diretório da filial ") + f.cat +
                                           QStringLiteral(" está incorreto. O que deseja fazer?"),
                                       2, {1, 2}, {QStringLiteral("&Parar"), QStringLiteral("&Continuar")});
    if (r != 2) return false;
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Você escolheu continuar o processo, a filial ") + f.cat +
                       QStringLiteral(" não entrará na análise do relatório."),
                   4, 1);
  }
  return true;
}

void trelGerEst::bConClick() {
  FiltroGerencialEstoque filtro;
  if (!MontarFiltro(filtro)) return;
  std::vector<FilialGerencial> filiais;
  if (!FiliaisAnalisadas(filiais)) return;
  std::map<int, LinhaGerencial> resultado;
  {
    ProgressoJanelaGerEst progresso;
    resultado = AnalisarEstoqueGerencial(filtro, eDatVen->text(), filiais, progresso.Progresso());
    progresso.Fase(QStringLiteral("Gerando dados na tela"), int(resultado.size()));
    filiais_ = filiais;
    linhas_.clear();
    for (auto& [cod, linha] : resultado) linhas_.push_back(std::move(linha));
    MontarColunas();
    ExibirOrdenar();
    PreencherTotais();
  }
  if (linhas_.empty())
    ExibirMensagem(QStringLiteral("Atenção!"), QStringLiteral("Não há informações no intervalo especificado."), 1, 1);
}

// Headers and widths (widths of "M" in the grid's font, plus 4 pixels).
void trelGerEst::MontarColunas() {
  const int colunas = kColunasFixasGerEst + 3 * int(filiais_.size());
  QStringList titulos{QString(),     QStringLiteral("Referência"), QStringLiteral("Produto"), QStringLiteral("Tam"),
                      QStringLiteral("Est"), QStringLiteral("Vlr.Venda"), QStringLiteral("Vlr.Tot.Ven"),
                      QStringLiteral("Vlr.Custo"), QStringLiteral("Vlr.Tot.Cus."), QStringLiteral("C.Mar"),
                      QStringLiteral("Mar.")};
  QList<int> larguras{0, 13, 36, 3, 5, 9, 12, 9, 12, 0, 0};
  for (const FilialGerencial& f : filiais_) {
    const QString b = QString::number(f.cod);
    titulos << QStringLiteral("Est.") + b << QStringLiteral("QVen") + b << QStringLiteral("DatUltVen.") + b;
    larguras << 5 << 5 << 14;
  }
  const int m = QFontMetrics(sgIte->font()).horizontalAdvance(u'M');
  for (QTableWidget* g : {sgIte, sgTot}) {
    g->setColumnCount(colunas);
    for (int c = 0; c < colunas; ++c) {
      g->setColumnWidth(c, larguras[c] * m + 4);
      g->setColumnHidden(c, larguras[c] == 0);
    }
  }
  sgIte->setHorizontalHeaderLabels(titulos);
}

// Only the chosen value pair shows; the rows sorted on its total,
// largest first.
void trelGerEst::ExibirOrdenar() {
  if (sgIte->columnCount() < 8) return;
  const bool venda = PorVenda();
  for (QTableWidget* g : {sgIte, sgTot}) {
    g->setColumnHidden(gValVen, !venda), g->setColumnHidden(gTotVen, !venda);
    g->setColumnHidden(gValCus, venda), g->setColumnHidden(gTotCus, venda);
  }
  std::stable_sort(linhas_.begin(), linhas_.end(), [venda](const LinhaGerencial& a, const LinhaGerencial& b) {
    return venda ? b.valVenTot < a.valVenTot : b.valCusTot < a.valCusTot;
  });
  PreencherGrade();
}

void trelGerEst::PreencherGrade() {
  sgIte->setRowCount(int(linhas_.size()));
  const auto celula = [this](int l, int c, const QString& texto, bool direita) {
    auto* item = new QTableWidgetItem(texto);
    if (direita) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const bool azul = c == gEst || (c >= kColunasFixasGerEst && ((c - kColunasFixasGerEst) / 3) % 2 == 0);
    if (azul) item->setBackground(kAzulGerEst);
    sgIte->setItem(l, c, item);
  };
  for (int l = 0; l < int(linhas_.size()); ++l) {
    const LinhaGerencial& g = linhas_[l];
    celula(l, gCodMer, QString::number(g.codMer), false);
    celula(l, gCodBar, g.codBar, false), celula(l, gMer, g.mer, false), celula(l, gCodTam, g.codTam, false);
    celula(l, gEst, InteiroGerEst(g.estEst), true);
    celula(l, gValVen, FormatarValorItem(QStringLiteral("%9n"), g.valVen), true);
    celula(l, gTotVen, FormatarValorItem(QStringLiteral("%12n"), g.valVenTot), true);
    celula(l, gValCus, FormatarValorItem(QStringLiteral("%9n"), g.valCus), true);
    celula(l, gTotCus, FormatarValorItem(QStringLiteral("%12n"), g.valCusTot), true);
    celula(l, gCodMar, g.codMar ? QString::number(g.codMar) : QString(), false), celula(l, gMar, g.mar, false);
    for (int k = 0; k < int(filiais_.size()); ++k) {
      const int c = kColunasFixasGerEst + 3 * k;
      const auto achou = g.filiais.find(filiais_[k].cod);
      const bool tem = achou != g.filiais.end();
      celula(l, c, tem ? InteiroGerEst(achou->second.estEst) : QString(), true);
      celula(l, c + 1, tem && achou->second.quaVen > Decimal() ? InteiroGerEst(achou->second.quaVen) : QString(), true);
      celula(l, c + 2, tem && achou->second.datVen.isValid() ? achou->second.datVen.toString(QStringLiteral("dd/MM/yyyy"))
                                                           : QString(),
             false);
    }
  }
}

void trelGerEst::PreencherTotais() {
  qint64 est = 0;
  Decimal venda, custo;
  std::vector<qint64> estFil(filiais_.size()), venFil(filiais_.size());
  for (const LinhaGerencial& g : linhas_) {
    est += InteiroDe(g.estEst), venda += g.valVenTot, custo += g.valCusTot;
    for (int k = 0; k < int(filiais_.size()); ++k) {
      const auto achou = g.filiais.find(filiais_[k].cod);
      if (achou == g.filiais.end()) continue;
      estFil[k] += InteiroDe(achou->second.estEst);
      venFil[k] += InteiroDe(achou->second.quaVen);
    }
  }
  sgTot->clearContents();
  const auto celula = [this](int c, const QString& texto) {
    auto* item = new QTableWidgetItem(texto);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sgTot->setItem(0, c, item);
  };
  sgTot->setItem(0, gCodBar, new QTableWidgetItem(QStringLiteral("TOTAL:")));
  celula(gEst, InteiroGerEst(est));
  celula(gTotVen, FormatarValorItem(QStringLiteral("%12n"), venda));
  celula(gTotCus, FormatarValorItem(QStringLiteral("%12n"), custo));
  for (int k = 0; k < int(filiais_.size()); ++k) {
    celula(kColunasFixasGerEst + 3 * k, InteiroGerEst(estFil[k]));
    celula(kColunasFixasGerEst + 3 * k + 1, InteiroGerEst(venFil[k]));
  }
}
