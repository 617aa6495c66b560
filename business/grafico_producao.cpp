#include "business/grafico_producao.h"

#include <QColor>
#include <QContextMenuEvent>
#include <QFont>
#include <QMenu>
#include <QPalette>
#include <QResizeEvent>
#include <QStringList>
#include <algorithm>

#include "foundation/texto/numeros.h"
#include "foundation/ui/componentes.h"

int CorGraficoProducao = 0;

namespace {
// Hours a day an item takes, whatever the lane's capacity.
const Decimal HorasPorDiaGrafico(8);
// The lane's title strip, which the items do not cover.
constexpr int TituloFaixaGrafico = 22;
// Days the free-day search looks ahead.
constexpr int LimiteDiasLivres = 300;
const QColor VerdeDinheiro(192, 220, 192);

const QColor CoresGraficoProducao[24] = {
    {135, 206, 255}, {176, 226, 255}, {198, 226, 255}, {202, 225, 255}, {191, 239, 255}, {224, 255, 255},
    {187, 255, 255}, {152, 245, 255}, {126, 192, 238}, {164, 211, 238}, {185, 211, 238}, {188, 210, 238},
    {178, 223, 238}, {209, 238, 238}, {174, 238, 238}, {142, 229, 238}, {108, 166, 205}, {141, 182, 205},
    {159, 182, 205}, {162, 181, 205}, {154, 192, 205}, {180, 205, 205}, {150, 205, 205}, {122, 197, 205}};

QString DataNomeGrafico(const QDate& d) { return d.toString(QStringLiteral("ddMMyyyy")); }

QWidget* PainelDiaGrafico(QWidget* grafico, const QDate& d) {
  return grafico ? Componente<QWidget>(grafico, QStringLiteral("pDat") + DataNomeGrafico(d)) : nullptr;
}

QWidget* FaixaGrafico(QWidget* painel, const QDate& d, const QString& tipo, const QString& codigo) {
  return painel ? Componente<QWidget>(painel, QStringLiteral("pPro") + DataNomeGrafico(d) + tipo + codigo) : nullptr;
}

// A whole number, halves to the even one.
int ArredondarParGrafico(const Decimal& v) {
  const std::int64_t bruto = v.Bruto();
  std::int64_t inteiro = bruto / Decimal::Escala;
  const std::int64_t resto = bruto % Decimal::Escala;
  const std::int64_t dobro = 2 * (resto < 0 ? -resto : resto);
  const int sinal = bruto < 0 ? -1 : 1;
  if (dobro > Decimal::Escala || (dobro == Decimal::Escala && inteiro % 2 != 0)) inteiro += sinal;
  return static_cast<int>(inteiro);
}

// What the lane's own children take from its top.
int AlturaOcupadaFaixa(const QWidget* faixa) {
  int soma = 0;
  for (const QObject* o : faixa->children())
    if (const auto* w = qobject_cast<const QWidget*>(o); w && !w->isWindow()) soma += w->height();
  return soma;
}

// Below the lane's other children, across its width.
void EmpilharNaFaixa(QWidget* faixa, QWidget* filho, int altura) {
  int topo = 0;
  for (const QObject* o : faixa->children()) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (w && w != filho && !w->isWindow()) topo = std::max(topo, w->y() + w->height());
  }
  filho->setGeometry(0, topo, faixa->width(), altura);
}

void PintarFundo(QWidget* w, const QColor& cor) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, cor);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QString TextoItemGrafico(const tDadosProducao& d) {
  const int segundos = ArredondarParGrafico(d.Tempo * Decimal(3600));
  return QStringList{QStringLiteral("Referen: ") + d.CodBar, QStringLiteral("Produto: ") + d.Mer,
                     QStringLiteral("Cliente: ") + d.Cli,
                     QStringLiteral("Venda..: ") + d.CodPed + QStringLiteral(" OS: ") + d.NumFicGui,
                     QStringLiteral("OP: ") + QString::number(d.CodPedPro) + QStringLiteral(" Qtde:") +
                         QString::number(d.Qua) + QStringLiteral(" Tempo: ") + SegundosParaHora(segundos)}
      .join(QStringLiteral("\n\r"));
}

QDate ProximoDiaUtilGrafico(QDate d) {
  do d = d.addDays(1);
  while (d.dayOfWeek() >= Qt::Saturday);
  return d;
}
}  // namespace

void tItemGraficoProducao::contextMenuEvent(QContextMenuEvent* e) {
  if (!PopupMenu) return;
  // The menu's commands act on the item it was opened on.
  PopupMenu->setProperty("itemGrafico", QVariant::fromValue<QObject*>(this));
  PopupMenu->setProperty("faixaGrafico", QVariant::fromValue<QObject*>(parentWidget()));
  PopupMenu->popup(e->globalPos());
}

void tCentroCustoGraficoProducao::contextMenuEvent(QContextMenuEvent* e) {
  if (!PopupMenu) return;
  PopupMenu->setProperty("itemGrafico", QVariant::fromValue<QObject*>(nullptr));
  PopupMenu->setProperty("faixaGrafico", QVariant::fromValue<QObject*>(this));
  PopupMenu->popup(e->globalPos());
}

void tCentroCustoGraficoProducao::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  for (QObject* o : children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) w->resize(width(), w->height());
}

QColor CorItemGraficoProducao(int n) { return n >= 1 && n <= 24 ? CoresGraficoProducao[n - 1] : QColor(); }

tItemGraficoProducao* CriarItemGraficoProducao(QWidget* Lane, const tDadosProducao& Dados, const Decimal& Horas) {
  auto* item = new tItemGraficoProducao(Lane);
  item->DadosProducao = Dados;
  item->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const QString texto = TextoItemGrafico(Dados);
  item->setText(texto);
  item->setToolTip(texto);
  Decimal capacidade(8);
  if (auto* centro = qobject_cast<tCentroCustoGraficoProducao*>(Lane)) {
    if (centro->CapacidadeDiaria == Decimal()) centro->CapacidadeDiaria = Decimal(8);
    capacidade = centro->CapacidadeDiaria;
    item->PopupMenu = centro->PopupMenu;
  }
  const Decimal pixelsPorHora = Decimal(Lane->height() - TituloFaixaGrafico) / capacidade;
  EmpilharNaFaixa(Lane, item, ArredondarParGrafico(Horas * pixelsPorHora));
  item->setObjectName(QStringLiteral("CodPedPro") + QString::number(Dados.CodPedPro) + QStringLiteral("CodBar") +
                      Dados.CodBar + QStringLiteral("OpePro") + QString::number(Dados.CodOpePro));
  const QColor cor = CorItemGraficoProducao(CorGraficoProducao);
  if (cor.isValid()) PintarFundo(item, cor);
  item->show();
  return item;
}

void DistribuirItemGraficoProducao(int, const QString& CodCenCus, const QString&, const tDadosProducao& Dados,
                                   QWidget* Grafico, const QDate& Inicio, const Decimal& Horas) {
  CorGraficoProducao = CorGraficoProducao % 24 + 1;
  QDate dia = Inicio;
  Decimal resta = Horas;
  while (resta > Decimal()) {
    QWidget* painel = PainelDiaGrafico(Grafico, dia);
    QWidget* faixa = FaixaGrafico(painel, dia, QStringLiteral("CodCenCusDes_"), CodCenCus);
    if (!faixa) return;
    Decimal parte = resta;
    if (resta > HorasPorDiaGrafico) {
      dia = ProximoDiaUtilGrafico(dia);
      parte = HorasPorDiaGrafico;
    }
    CriarItemGraficoProducao(faixa, Dados, parte);
    resta -= parte;
  }
}

QDate ProcurarDiaLivreProducao(QWidget* Grafico, const QString& CodOpePro, const Decimal& Horas,
                               const QDate& Inicio) {
  int desejada = -1;
  for (QDate dia = Inicio; Inicio.daysTo(dia) <= LimiteDiasLivres; dia = dia.addDays(1)) {
    QWidget* painel = PainelDiaGrafico(Grafico, dia);
    if (!painel) break;
    QWidget* faixa = FaixaGrafico(painel, dia, QStringLiteral("OpePro_"), CodOpePro);
    const int usada = faixa ? AlturaOcupadaFaixa(faixa) : 0;
    if (desejada < 0) desejada = ArredondarParGrafico(Decimal(painel->height()) / HorasPorDiaGrafico * Horas);
    if (usada > 0 && usada < painel->height()) {
      auto* livre = new QFrame(faixa);
      const int altura = std::min(desejada, painel->height() - usada);
      EmpilharNaFaixa(faixa, livre, altura);
      PintarFundo(livre, VerdeDinheiro);
      livre->setToolTip(QStringLiteral("pLiv.Altura: ") + QString::number(altura));
      livre->setProperty("Tag", 1);
      livre->show();
      return dia;
    }
  }
  return QDate();
}

QWidget* CriarDiaGraficoProducao(QWidget* Grafico, const QDate& Dia, int Topo, int Largura, int Altura,
                                 const std::vector<CentroGraficoProducao>& Centros, QMenu* Popup) {
  constexpr int AlturaDataGrafico = 40;
  QFont negrito(QStringLiteral("Arial"), 12);
  negrito.setBold(true);
  auto* data = new QLabel(Dia.toString(QStringLiteral("dd/MM/yyyy")), Grafico);
  data->setObjectName(QStringLiteral("lDat") + DataNomeGrafico(Dia));
  data->setFont(negrito);
  data->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  data->setGeometry(0, Topo, Largura, AlturaDataGrafico);
  data->show();
  auto* dia = new QFrame(Grafico);
  dia->setObjectName((QStringLiteral("pDat") + DataNomeGrafico(Dia)).toUpper());
  dia->setGeometry(0, Topo + AlturaDataGrafico, Largura, Altura);
  const int n = static_cast<int>(Centros.size());
  for (int i = 0; i < n; ++i) {
    const CentroGraficoProducao& c = Centros[static_cast<size_t>(i)];
    auto* faixa = new tCentroCustoGraficoProducao(dia);
    faixa->setObjectName(QStringLiteral("pPro") + DataNomeGrafico(Dia) + QStringLiteral("CODCENCUSDES_") +
                         QString::number(c.cod));
    faixa->setFrameShape(QFrame::Box);
    faixa->CapacidadeDiaria = c.capacidadeDiaria;
    faixa->PopupMenu = Popup;
    faixa->setContextMenuPolicy(Qt::DefaultContextMenu);
    faixa->setGeometry(i * (Largura / n), 0, Largura / n, Altura);
    auto* titulo = new QLabel(c.nome, faixa);
    titulo->setObjectName(QStringLiteral("lTit") + QString::number(c.cod));
    titulo->setFont(negrito);
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setGeometry(0, 0, faixa->width(), TituloFaixaGrafico);
  }
  dia->show();
  return dia;
}

QWidget* FaixaCentroGraficoProducao(QWidget* Grafico, const QDate& Dia, int CodCenCus) {
  return FaixaGrafico(PainelDiaGrafico(Grafico, Dia), Dia, QStringLiteral("CodCenCusDes_"), QString::number(CodCenCus));
}

bool FaixaComEspacoProducao(const QWidget* Lane, int AlturaDia) {
  if (AlturaDia <= 0) return false;
  return double(AlturaDia - AlturaOcupadaFaixa(Lane)) / AlturaDia > 0.06;
}
