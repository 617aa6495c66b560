#include "sales/reports/relresata.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "sales/reports/relpedsai.h"
#include "ui_relresata.h"

namespace {
constexpr int kLarguraRelResAta = 132;
}  // namespace

TRelResAta::TRelResAta(QWidget* dono) : TForm(dono) {
  // Pieces per sale come with the sale's row, grouped once for the period.
  qPedSai = CriarConsultaRelatorio(this, QStringLiteral("qPedSai"));
  Ui::TRelResAta ui;
  ui.setupUi(this);
  eDatIni = ui.eDatIni, eDatFin = ui.eDatFin, BitBtn1 = ui.BitBtn1;
  lRod = ui.lRod, lDat = ui.lDat, lHor = ui.lHor;
  timer1 = new QTimer(this);
  timer1->setObjectName(QStringLiteral("timer1"));
  sql = QStringLiteral(
      "select\n"
      "pedsai.cod codpedsai\n"
      ",cliente.fan\n"
      ",cliente.cod codcli\n"
      ",pedsai.dat datPedSai\n"
      ",pedsai.valliq\n"
      ",guia.numgui\n"
      ",guia.gui\n"
      ",coalesce(itens.qua, 0) pecas\n"
      "from pedsai\n"
      "left join cliente on cliente.cod = pedsai.codcli\n"
      "left join guia on guia.cod = pedsai.codgui\n"
      "left join (select codped, sum(quaven) qua from itepedsa group by codped) itens on itens.codped = pedsai.cod\n"
      "/*w*/\n"
      // The grouped pieces would leave the rows in any order: by sale.
      "order by pedsai.cod");
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  PrepararFormulario(*this);
  setWindowState(windowState() | Qt::WindowMaximized);
  // The sales report opens beside this one when the user may open it.
  static QPointer<tRelPedSai> relPedSai;
  if (!relPedSai && VerificarAcesso(QStringLiteral("RelPedSai"), false)) {
    if (TForm* f = CriarFormulario(relPedSai)) f->Show();
  }
}

void TRelResAta::BitBtn1Click() {
  const QDate inicio = ConverterData(eDatIni->text());
  const QDate fim = ConverterData(eDatFin->text());
  CondicoesRelatorio condicoes;
  condicoes.Condicao(QStringLiteral("and pedsai.dat >= ") + condicoes.Valor(inicio));
  condicoes.Condicao(QStringLiteral("and pedsai.dat <= ") + condicoes.Valor(fim));
  AbrirConsultaQuadro(qPedSai, sql, condicoes);
  timer1->stop();
  struct Religar {
    QTimer* t;
    ~Religar() { t->start(); }
  } religar{timer1};
  ExecutarImpressaoQuadro(*this, relatorio_, [this] { ImprimeSof(); });
}

void TRelResAta::Cabecalho() {
  ImprimirCabecalhoQuadro(*relatorio_, windowTitle(), kLarguraRelResAta, {},
                          {{1, QStringLiteral("Venda")},
                           {8, QStringLiteral("Data")},
                           {18, QStringLiteral("Cliente")},
                           {68, QStringLiteral("Guia")},
                           {80, QStringLiteral("Pecas")},
                           {91, QStringLiteral("Valor")}});
}

void TRelResAta::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, qPedSai);
  Cabecalho();
  ImprimirLinhasRelatorio(
      r, *qPedSai,
      [this, &r] {
        TDataSet& q = *qPedSai;
        const auto campo = [&q](const char* nome) { return q.FieldByName(QLatin1String(nome)); };
        const int linha = r.texto.LinhaAtualTexto + 1;
        r.ImprimeTexto(1, linha, QString::asprintf("%6d", campo("codpedsai")->AsInteger()));
        r.ImprimeTexto(8, linha, campo("datpedsai")->AsDate().toString(QStringLiteral("dd/MM")));
        r.ImprimeTexto(18, linha, campo("fan")->AsString().left(30));
        r.ImprimeTexto(68, linha, campo("numgui")->AsString());
        r.ImprimeTexto(75, linha, campo("gui")->AsString());
        r.ImprimeTexto(80, linha, QString::asprintf("%4.0f", campo("pecas")->AsCurrency().Arredondar(0).ParaDouble()));
        r.ImprimeTexto(91, linha, FormatarValorRelatorio(campo("valliq")->AsCurrency(), 10));
      },
      [this] { Cabecalho(); });
  r.finalizar(true);
}
