#include "realestate/reports/reltabpre.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/contador.h"
#include "foundation/ui/listas.h"
#include "realestate/common/imobiliaria.h"
#include "realestate/reports/texto_nomeado.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/frame/painel_status.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "ui_reltabpre.h"

namespace {
constexpr int kLarguraRelTabPre = 132;
constexpr int kMaximoPlanos = 11;
enum ColunaPlano { kMarca, kNumPar, kPorEnt, kPorPar, kPorBal, kNumBal, kFreBal, kJurMes };

QString ValorTabela(const Decimal& v, int largura) { return FormatoN(static_cast<long double>(v.ParaDouble()), largura); }

// "%9.4f" with the session's decimal separator.
QString PrecoMetroTabela(double v) {
  return QString::asprintf("%9.4f", v).replace(u'.', SeparadorDecimal);
}

QString CampoTabela(const TDataSet& q, const char* nome) { return q.FieldByName(QLatin1String(nome))->AsString().trimmed(); }
}  // namespace

QList<int> NumerosDosPlanos(const QStringList& marcados) {
  QList<int> numeros;
  for (const QString& m : marcados.mid(0, kMaximoPlanos))
    if (const int n = ConverterInteiro(m); n > 0) numeros << n;
  std::sort(numeros.begin(), numeros.end());
  return numeros;
}

tRelTabPre::tRelTabPre(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this, QStringLiteral("q"));
  Ui::tRelTabPre ui;
  ui.setupUi(this);
  eCodLot = ui.eCodLot, eLot = ui.eLot, eCodDesImo = ui.eCodDesImo, eDesImo = ui.eDesImo, ePerJur = ui.ePerJur;
  lbOrdem = ui.lbOrdem, gPla = ui.gPla, bSobe = ui.bSobe, bDesce = ui.bDesce, bConsultar = ui.bConsultar;
  lRod = ui.lRod, lDat = ui.lDat, lHor = ui.lHor;
  const std::pair<const char*, const char*> ordens[] = {
      {"Imovel.cod", "Imovel"}, {"imovel.Dat", "Apartamento\\Lote"}, {"Imovel.ValImo", "Valor Imovel"}};
  for (const auto& [clausula, legenda] : ordens) {
    auto* item = new QListWidgetItem(QString::fromUtf8(legenda), lbOrdem);
    item->setData(Qt::UserRole, QString::fromLatin1(clausula));
  }
  SelecionarItemLista(lbOrdem, 0);
  gPla->verticalHeader()->hide();
  contador = new tContador(this);
  contador->hide();
  sql = QStringLiteral("select * from Imovel /*w*/ /*o*/");
  connect(bSobe, &QPushButton::clicked, this, [this] { MoverItemLista(lbOrdem, 1); });
  connect(bDesce, &QPushButton::clicked, this, [this] { MoverItemLista(lbOrdem, 2); });
  connect(bConsultar, &QPushButton::clicked, this, [this] { ConsultarClick(); });
  connect(eCodLot, &QLineEdit::editingFinished, this, [this] { AbrirPlanos(); });
  connect(eCodDesImo, &QLineEdit::editingFinished, this, [this] {
    BuscarDescricaoCodigo(QStringLiteral("Imovel"), QStringLiteral("Cod"), eCodDesImo, QStringLiteral("DesImo"));
  });
  PrepararFormulario(*this);
  timer1 = LigarPainelStatus(*this, lRod, lDat, lHor);
  AbrirPlanos();
}

void tRelTabPre::AbrirPlanos() {
  gPla->setRowCount(0);
  const int lote = ConverterInteiro(eCodLot->text());
  if (eCodLot->text().trimmed().isEmpty()) return;
  BuscarDescricaoCodigo(QStringLiteral("Loteamen"), QStringLiteral("Cod"), eCodLot, QStringLiteral("lot"));
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select numpar, porent, porpar, porbal, numbal, frebal, jurmes from tabpreimo "
                     "where codlot = $1 order by cod"),
      {lote});
  gPla->setRowCount(r.Linhas());
  for (int i = 0; i < r.Linhas(); ++i) {
    auto* marca = new QTableWidgetItem;
    marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    marca->setCheckState(Qt::Unchecked);
    gPla->setItem(i, kMarca, marca);
    for (int c = 0; c < 7; ++c)
      gPla->setItem(i, c + 1, new QTableWidgetItem(TextoEm(r, i, c).replace(u'.', SeparadorDecimal)));
  }
  if (r.Linhas()) gPla->setCurrentCell(0, kNumPar);
}

void tRelTabPre::MarcarPlano(int linha, bool marcado) {
  if (QTableWidgetItem* item = gPla->item(linha, kMarca)) item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

QStringList tRelTabPre::PlanosMarcados() const {
  QStringList marcados;
  for (int i = 0; i < gPla->rowCount(); ++i)
    if (gPla->item(i, kMarca)->checkState() == Qt::Checked) marcados << gPla->item(i, kNumPar)->text();
  return marcados;
}

QString tRelTabPre::Ordem() const {
  QStringList clausulas;
  for (int i = 0; i < lbOrdem->count(); ++i) clausulas << lbOrdem->item(i)->data(Qt::UserRole).toString();
  return QStringLiteral("order by ") + clausulas.join(QStringLiteral(", "));
}

// The rate typed for every plan, or the plan's own.
Decimal tRelTabPre::TaxaDoPlano(int numPar) const {
  const QString digitada = ePerJur->text().trimmed();
  if (!digitada.isEmpty()) {
    QString taxa = digitada;
    if (const int i = int(taxa.indexOf(u'%')); i >= 0) taxa.remove(i, 1);
    return Decimal::DeDouble(ConverterReal(taxa));
  }
  for (int i = 0; i < gPla->rowCount(); ++i)
    if (ConverterInteiro(gPla->item(i, kNumPar)->text()) == numPar) return ConverterMoeda(gPla->item(i, kJurMes)->text());
  return Decimal();
}

// A percentage of the plan current in the grid.
Decimal tRelTabPre::PercentualAtual(int coluna) const {
  const int linha = gPla->currentRow();
  if (linha < 0 || !gPla->item(linha, coluna)) return Decimal();
  return ConverterMoeda(gPla->item(linha, coluna)->text());
}

void tRelTabPre::ConsultarClick() {
  CondicoesRelatorio condicoes;
  if (!eCodLot->text().trimmed().isEmpty())
    condicoes.Condicao(QStringLiteral("and imovel.codlot = ") + condicoes.Valor(ConverterInteiro(eCodLot->text())));
  if (!eCodDesImo->text().trimmed().isEmpty())
    condicoes.Condicao(QStringLiteral("and imovel.cod = any(") + condicoes.Inteiros(eCodDesImo->text()) + u')');
  condicoes.Condicao(QStringLiteral("and (imovel.ativo = 1 or imovel.ativo is null)"));
  AbrirConsultaQuadro(q, sql, condicoes, Ordem());
  if (q->IsEmpty()) {
    ExibirMensagem(QStringLiteral("Não existe itens para filtragem"), QStringLiteral("Reveja os filtros aplicados"), 4, 1);
    return;
  }
  planos_ = NumerosDosPlanos(PlanosMarcados());
  timer1->stop();
  ExecutarImpressaoQuadro(*this, relatorio_, [this] { ImprimeSof(); });
  timer1->start();
}

void tRelTabPre::Cabecalho() {
  tRelSof1& r = *relatorio_;
  CabecalhoNomeado(r, windowTitle(), kLarguraRelTabPre);
  int linha = r.texto.LinhaAtualTexto;
  if (!eCodLot->text().trimmed().isEmpty())
    CampoNomeado(r, 1, ++linha, QStringLiteral("Empreendimento: ") + eCodLot->text().trimmed() + u' ' + eLot->text(),
                 QStringLiteral("loteamentoCab"));
  if (!eCodDesImo->text().trimmed().isEmpty())
    CampoNomeado(r, 1, ++linha, QStringLiteral("Imóvel: ") + eCodDesImo->text().trimmed() + u' ' + eDesImo->text(),
                 QStringLiteral("ImovelCab"));
  r.texto.LinhaAtualTexto = linha;
  linha = ReguaNomeada(r, kLarguraRelTabPre) + 1;
  const bool predios = RegCli.Cadastro[EmpresaAtual].Empreendimento;
  CampoNomeado(r, 1, linha, predios ? QStringLiteral("Apto") : QStringLiteral("Data"), QStringLiteral("Data"));
  CampoNomeado(r, 12, linha, predios ? QStringLiteral("Apto") : QStringLiteral("Quadra"), QStringLiteral("Quadra"));
  if (predios) {
    CampoNomeado(r, 20, linha, QStringLiteral("Área Pri."), QStringLiteral("areaPri"));
    CampoNomeado(r, 30, linha, QStringLiteral("Área Gar."), QStringLiteral("areaGar"));
    CampoNomeado(r, 40, linha, QStringLiteral("Área Com."), QStringLiteral("areaCom"));
  }
  CampoNomeado(r, 50, linha, predios ? QStringLiteral("Área Tot.") : QStringLiteral("Metragem"), QStringLiteral("Metragem"));
  CampoNomeado(r, 60, linha, QStringLiteral("Preço/m²"), QStringLiteral("ValMet2"));
  CampoNomeado(r, 70, linha, QStringLiteral("Valor"), QStringLiteral("ValImo"));
  ++linha;
  QString titulo = QStringLiteral("Entrada");
  int coluna = 1;
  CampoNomeado(r, coluna, linha, titulo, QStringLiteral("Entrada"));
  for (int n : planos_) {
    coluna += int(titulo.size()) + 8;
    titulo = QStringLiteral("E+") + QString::number(n);
    CampoNomeado(r, coluna, linha, titulo, QStringLiteral("area") + QString::number(n));
  }
  ReguaNomeada(r, kLarguraRelTabPre);
}

void tRelTabPre::ImprimirImovel(bool separar) {
  tRelSof1& r = *relatorio_;
  TDataSet& d = *q;
  int linha = r.texto.LinhaAtualTexto + 1;
  const Decimal metragem = d.FieldByName(QStringLiteral("met"))->AsCurrency();
  const Decimal valor = d.FieldByName(QStringLiteral("valimo"))->AsCurrency();
  CampoNomeado(r, 1, linha, CampoTabela(d, "dat"), QStringLiteral("Data"));
  CampoNomeado(r, 12, linha, CampoTabela(d, "qua"), QStringLiteral("Quadra"));
  CampoNomeado(r, 20, linha, CampoTabela(d, "arepri"), QStringLiteral("areaPri"));
  CampoNomeado(r, 30, linha, CampoTabela(d, "aregar"), QStringLiteral("areaGar"));
  CampoNomeado(r, 40, linha, CampoTabela(d, "arecom"), QStringLiteral("areaCom"));
  CampoNomeado(r, 50, linha, CampoTabela(d, "met"), QStringLiteral("Metragem"));
  if (metragem > Decimal())
    CampoNomeado(r, 59, linha, PrecoMetroTabela(valor.ParaDouble() / ArredondarValor(metragem).ParaDouble()),
                 QStringLiteral("ValMet2"));
  CampoNomeado(r, 70, linha, ValorTabela(valor, 9), QStringLiteral("ValImo"));
  ++linha;
  QString texto = ValorTabela(ArredondarValor(valor * PercentualAtual(kPorEnt) / Decimal(100)), 9);
  int coluna = 1;
  CampoNomeado(r, coluna, linha, texto, QStringLiteral("entrada"));
  const Decimal financiado = ArredondarValor(valor * PercentualAtual(kPorPar) / Decimal(100));
  for (int n : planos_) {
    coluna += int(texto.size()) + 4;
    texto = ValorTabela(CalcularValorParcela(n, QStringLiteral("PRICE"), financiado, TaxaDoPlano(n)), 8);
    CampoNomeado(r, coluna, linha, texto, QStringLiteral("area") + QString::number(n));
  }
  if (separar)
    CampoNomeado(r, 1, ++linha, QString(), QStringLiteral("repete"), kLarguraRelTabPre);
  ++imoveis_;
  metragem_ += metragem;
  valor_ += valor;
}

void tRelTabPre::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kLarguraRelTabPre, q);
  imoveis_ = 0;
  metragem_ = valor_ = Decimal();
  Cabecalho();
  const int total = q->RecordCount();
  contador->SetMaxValue(total);
  contador->show();
  int lidos = 0;
  for (q->First(); !q->Eof();) {
    contador->SetProgress(++lidos);
    contador->SetCaption1(QStringLiteral("Processando Pág: ") + QString::number(r.texto.PaginaTexto).rightJustified(2, u'0'));
    if (VerificarSituacaoImovel(q->FieldByName(QStringLiteral("cod"))->AsInteger(), 0).disponivel)
      ImprimirImovel(total > 1);
    q->Next();
    if (r.texto.EjetarPagina && !q->Eof()) {
      r.EjectTexto();
      Cabecalho();
    }
  }
  if (!r.SeCabe(3)) {
    r.EjectTexto();
    Cabecalho();
  }
  const int linha = ReguaNomeada(r, kLarguraRelTabPre) + 1;
  CampoNomeado(r, 1, linha, QStringLiteral("Total"), QStringLiteral("Total"));
  CampoNomeado(r, 10, linha, QStringLiteral("Imóveis"), QStringLiteral("Imoveis"));
  CampoNomeado(r, 20, linha, QString::number(imoveis_), QStringLiteral("TotImo"));
  CampoNomeado(r, 34, linha, QStringLiteral("Metragem: ") + ValorTabela(ArredondarValor(metragem_), 10),
               QStringLiteral("TotMetragem"));
  CampoNomeado(r, 59, linha, QStringLiteral("Valor: ") + ValorTabela(valor_, 13), QStringLiteral("ValTotImo"));
  contador->hide();
  r.finalizar(true);
}
