#include "inventory/queries/movestfil.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPieSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "foundation/datas/datas.h"
#include "foundation/erros.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/grades.h"
#include "inventory/queries/movestfil_filiais.h"
#include "inventory/queries/movestfil_pintura.h"
#include "ui_movestfil.h"

namespace {

// The raw rows' columns, and where the sizes start in the result.
enum ColunaEstFil { cCor = 3, cEst = 6, cValor = 7, cTotal = 8, cTam = 15, cFilial = 16, kColunasBrutas = 17 };

int Inteiro(const Decimal& d) { return static_cast<int>(d.Arredondar(0).Bruto() / Decimal::Escala); }

QString Alinhado(int valor, int largura) { return QString::number(valor).rightJustified(largura); }

void Tamanho(QTableWidget* g, int linhas, int colunas) {
  g->clear();
  g->setRowCount(linhas);
  g->setColumnCount(colunas);
}

}  // namespace

TmovEstFil::TmovEstFil(QWidget* dono) : TForm(dono) {
  Ui::TmovEstFil ui;
  ui.setupUi(this);
  pcEstFil = ui.pcEstFil, eCodMer = ui.eCodMer, eMer = ui.eMer, eCod = ui.eCod, eDatIni = ui.eDatIni;
  MarcarCaixaDeReferencia(eCodMer);
  eDatFin = ui.eDatFin, cbPro = ui.cbPro, bAtu = ui.bAtu, sgGra = ui.sgGra, sbGra = ui.sbGra, mFil = ui.mFil;
  Chart1 = new QChartView(ui.qt_graficos);
  Chart1->setObjectName(QStringLiteral("Chart1"));
  Chart1->setGeometry(0, 0, 300, 180);
  for (QTableWidget** g : {&sgIte, &sgIteVen, &sgPro}) {
    *g = new QTableWidget(this);
    (*g)->setVisible(false);
  }
  sgIte->setObjectName(QStringLiteral("sgIte"));
  sgIteVen->setObjectName(QStringLiteral("sgIteVen"));
  sgPro->setObjectName(QStringLiteral("sgPro"));
  sgGra->setItemDelegate(new PinturaEstoqueFiliais(*this, sgGra));
  sgGra->setHorizontalHeader(new CabecalhoEstoqueFiliais(*this, sgGra));
  connect(bAtu, &QPushButton::clicked, this, [this] { bAtuClick(); });
  connect(eCodMer, &QLineEdit::textChanged, this, [this] { ReferenciaMudou(); });
  PrepararFormulario(*this);
  pcEstFil->setCurrentIndex(0);
  mFil->setPlainText(LerArquivoFiliais());
  if (mFil->toPlainText().trimmed().isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao abrir filiais"), QStringLiteral("Arquivo ini\\ip.ini nao existe"), 1, 1);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  OnShow = [this](TForm&) { eCodMer->setFocus(); };
  OnClose = [this](TForm& f, TCloseAction& acao) {
    if (!mFil->toPlainText().trimmed().isEmpty()) GravarArquivoFiliais(mFil->toPlainText());
    SalvarEstadoFormulario(f, acao);
  };
}

TmovEstFil::~TmovEstFil() = default;

QString TmovEstFil::Referencia() const { return eCodMer->text(); }

void TmovEstFil::DefinirReferencia(const QString& referencia) { eCodMer->setText(referencia); }

// The first variant of the reference: its description and its code.
void TmovEstFil::ReferenciaMudou() {
  PreencherPorCodigo(QStringLiteral("mercador"), {QStringLiteral("codbar")}, {eMer, eCod},
                     {QStringLiteral("Mer"), QStringLiteral("Cod")}, {eCodMer->text().trimmed()});
}

int TmovEstFil::ColunaTotal() const { return sgGra->columnCount() - 1; }

void TmovEstFil::bAtuClick() {
  if (eCodMer->text().trimmed().isEmpty()) return;
  vendasLidas_ = false;
  LerEstoques();
  MontarGrade();
  if (ValidarData(eDatIni->text()) && ValidarData(eDatFin->text())) LerVendas();
  if (cbPro->isChecked()) LerProducao();
  sgGra->viewport()->update();
  sgGra->horizontalHeader()->viewport()->update();
}

void TmovEstFil::LerEstoques() {
  QList<int> codigos;
  for (const QString& c : eCod->text().split(u',', Qt::SkipEmptyParts)) codigos << ConverterInteiro(c.trimmed());
  Tamanho(sgIte, 0, kColunasBrutas);
  const QString referencia = eCodMer->text().trimmed();
  for (const LinhaFilial& linha : LinhasFiliais(mFil->toPlainText()))
    for (const EstoqueFilial& e : LerEstoqueFilial(linha, referencia, codigos)) {
      const int l = sgIte->rowCount();
      sgIte->insertRow(l);
      DefinirCelula(sgIte, l, cFilial, e.filial);
      DefinirCelula(sgIte, l, cCor, e.cor);
      DefinirCelula(sgIte, l, cTam, e.tam);
      DefinirCelula(sgIte, l, cEst, e.est.Formatar(4, false));
      DefinirCelula(sgIte, l, cValor, QStringLiteral("0"));
      DefinirCelula(sgIte, l, cTotal, QStringLiteral("0"));
    }
}

// The size pivot per colour and branch, sorted, with the "Total" column and
// the totals row.
void TmovEstFil::MontarGrade() {
  GerarGradeTamanhos(sgIte, sgGra, false, cFilial, cCor, kPrimeiroTamanho, cTam, cEst, cValor, -1, cTotal, -1);
  if (sgGra->columnCount() < kPrimeiroTamanho) sgGra->setColumnCount(kPrimeiroTamanho);
  OrdenarGrade(sgGra, {cCor, cFilial}, 0);
  const int dados = sgGra->rowCount();
  const int total = sgGra->columnCount();
  sgGra->insertColumn(total);
  DefinirTitulo(sgGra, total, QStringLiteral("Total"));
  DefinirTitulo(sgGra, cCor, QStringLiteral("Cor"));
  DefinirTitulo(sgGra, cFilial, QStringLiteral("Filial"));
  for (int l = 0; l < dados; ++l) {
    int soma = 0;
    for (int c = kPrimeiroTamanho; c < total; ++c) soma += ConverterInteiro(Celula(sgGra, l, c).trimmed());
    DefinirCelula(sgGra, l, total, QString::asprintf("%5d", soma));
  }
  sgGra->insertRow(dados);
  for (int c = kPrimeiroTamanho; c <= total; ++c) {
    int soma = 0;
    for (int l = 0; l < dados; ++l) soma += ConverterInteiro(Celula(sgGra, l, c).trimmed());
    DefinirCelula(sgGra, dados, c, QString::asprintf("%5d", soma));
  }
  for (int c = 0; c < kPrimeiroTamanho; ++c) sgGra->setColumnHidden(c, c != cCor && c != cFilial);
  sgGra->setColumnHidden(cCor, !RegCli.Cadastro[EmpresaAtual].CadMer_Padrao);
  sgGra->setColumnWidth(cCor, 150);
  sgGra->setColumnWidth(cFilial, 150);
  for (int c = kPrimeiroTamanho; c <= total; ++c) sgGra->setColumnWidth(c, 100);
  Tamanho(sgIteVen, sgGra->rowCount(), sgGra->columnCount());
  Tamanho(sgPro, 1, sgGra->columnCount());
}

void TmovEstFil::LerVendas() {
  const std::vector<VendaFilial> vendas =
      LerVendasFiliais(eCodMer->text().trimmed(), ConverterData(eDatIni->text()), ConverterData(eDatFin->text()));
  vendasLidas_ = true;
  const int total = ColunaTotal();
  for (int l = 0; l + 1 < sgGra->rowCount(); ++l) {
    if (Celula(sgGra, l, cCor) == QLatin1String("SEM COR")) DefinirCelula(sgGra, l, cCor, QString());
    const QString filial = Celula(sgGra, l, cFilial), cor = Celula(sgGra, l, cCor);
    int soma = 0;
    for (int c = kPrimeiroTamanho; c < total; ++c)
      for (const VendaFilial& v : vendas)
        if (v.empresa.compare(filial, Qt::CaseInsensitive) == 0 && v.cor.compare(cor, Qt::CaseInsensitive) == 0 &&
            v.tam.compare(Titulo(sgGra, c), Qt::CaseInsensitive) == 0) {
          DefinirCelula(sgIteVen, l, c, Alinhado(Inteiro(v.qua), 3));
          soma += Inteiro(v.qua);
          break;
        }
    DefinirCelula(sgIteVen, l, total, QString::number(soma));
  }
  DesenharGraficos();
}

void TmovEstFil::LerProducao() {
  const std::vector<MovimentoProducao> movimentos = LerMovimentosProducao(eCodMer->text().trimmed());
  for (int c = kPrimeiroTamanho; c < ColunaTotal(); ++c)
    DefinirCelula(sgPro, 0, c, Alinhado(Inteiro(QuantidadeEmProducao(movimentos, Titulo(sgGra, c))), 4));
}

// "Vendido por Filial": one slice per row; with sizes, one more pie per row
// of its sales per size beside it.
void TmovEstFil::DesenharGraficos() {
  QWidget* area = Chart1->parentWidget();
  for (QChartView* v : area->findChildren<QChartView*>(QString(), Qt::FindDirectChildrenOnly))
    if (v != Chart1) delete v;
  const auto pizza = [](QChart* grafico, const QString& titulo) {
    grafico->removeAllSeries();
    grafico->setTitle(titulo);
    auto* serie = new QPieSeries(grafico);
    grafico->addSeries(serie);
    return serie;
  };
  QPieSeries* vendas = pizza(Chart1->chart(), QStringLiteral("Vendido por Filial"));
  Chart1->chart()->legend()->setVisible(true);
  const int dados = sgGra->rowCount() - 1;
  for (int l = 0; l < dados; ++l)
    vendas->append(Celula(sgGra, l, cFilial), ConverterInteiro(Celula(sgIteVen, l, ColunaTotal())));
  int direita = Chart1->geometry().right();
  if (RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho) {
    const int largura = Chart1->width() * 8 / 10, altura = Chart1->height() * 8 / 10;
    for (int l = 0; l < dados; ++l) {
      auto* vista = new QChartView(area);
      vista->setObjectName(QStringLiteral("qt_grafico%1").arg(l + 1));
      vista->setGeometry(Chart1->x() + Chart1->width() + l * largura + 25, Chart1->y(), largura, altura);
      QPieSeries* serie = pizza(vista->chart(), Celula(sgGra, l, cFilial));
      vista->chart()->legend()->setVisible(false);
      for (int c = kPrimeiroTamanho; c < ColunaTotal(); ++c)
        serie->append(Titulo(sgGra, c), ConverterInteiro(Celula(sgIteVen, l, c).trimmed()));
      vista->show();
      direita = vista->geometry().right();
    }
  }
  area->resize(direita + 1, qMax(area->height(), Chart1->height()));
}
