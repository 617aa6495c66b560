#include "realestate/reports/relcadvis.h"

#include <QPushButton>

#include "foundation/db/dataset.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/quebrar.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "ui_relcadvis.h"

namespace {
constexpr int kLarguraRelCadVis = 80;

// The first piece of texto that fits largura columns, cut as the printed
// forms cut their text, without the blanks that pad it.
QString PrimeiroPedacoVistoria(const QString& texto, int largura) {
  QString linha;
  QString* linhas[] = {&linha};
  QuebrarTexto(texto, linhas, 1, QStringLiteral(" "), &largura);
  while (!linha.isEmpty() && linha.back().isSpace()) linha.chop(1);
  return linha;
}
}  // namespace

tRelCadVis::tRelCadVis(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this, QStringLiteral("q"));
  Ui::tRelCadVis ui;
  ui.setupUi(this);
  bConsultar = ui.bConsultar;
  sql = QStringLiteral(
      "select imovel.cod, imovel.desimo, visimo.codcomimo, visimo.vis, visimo.codparcomimo, comimo.codtipcom, "
      "comimo.comimo, tipcomimo.tipcomimo, parcomimo.parcomimo\n"
      "from imovel\n"
      "left join comimo on comimo.codimo = imovel.cod\n"
      "left join visimo on visimo.codcomimo = comimo.cod\n"
      "left join tipcomimo on tipcomimo.cod = comimo.codtipcom\n"
      "left join parcomimo on parcomimo.cod = visimo.codparcomimo\n"
      "/*w*/\n"
      // Rooms and their parts as they were entered: without an order the
      // server may interleave the rooms and split their headings.
      "order by comimo.cod, visimo.cod");
  connect(bConsultar, &QPushButton::clicked, this, [this] { ConsultarClick(); });
  PrepararFormulario(*this);
}

void tRelCadVis::ConsultarClick() {
  CondicoesRelatorio condicoes;
  condicoes.Condicao(QStringLiteral("and imovel.cod = ") + condicoes.Valor(ConverterInteiro(vCodImo)));
  AbrirConsultaQuadro(q, sql, condicoes);
  ExecutarImpressaoQuadro(*this, relatorio_, [this] { ImprimeSof(); });
}

void tRelCadVis::Cabecalho() {
  ImprimirCabecalhoQuadro(*relatorio_, windowTitle(), kLarguraRelCadVis, {},
                          {{1, QStringLiteral("Código")}, {8, QStringLiteral("Imovel")}, {39, QStringLiteral("Cômodo")}});
}

// The note from coluna on, each further piece on a new line at that column.
void tRelCadVis::ImprimirNota(int coluna, const QString& nota) {
  tRelSof1& r = *relatorio_;
  QString resto = nota.trimmed();
  int linha = r.texto.LinhaAtualTexto;
  bool primeira = true;
  while (!resto.isEmpty()) {
    const QString pedaco = PrimeiroPedacoVistoria(resto, kLarguraRelCadVis - coluna);
    if (pedaco.isEmpty()) break;
    r.ImprimeTexto(coluna, primeira ? linha : ++linha, pedaco);
    primeira = false;
    resto = resto.mid(pedaco.size()).trimmed();
  }
}

void tRelCadVis::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 12, kLarguraRelCadVis, q);
  Cabecalho();
  q->First();
  if (!q->Eof()) {
    const int linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, QString::asprintf("%6d", q->FieldByName(QStringLiteral("cod"))->AsInteger()));
    r.ImprimeTexto(8, linha, q->FieldByName(QStringLiteral("desimo"))->AsString().trimmed());
    r.ImprimeTexto(1, linha + 1, QString());
  }
  int tipoAnterior = 0;
  ImprimirLinhasRelatorio(
      r, *q,
      [this, &r, &tipoAnterior] {
        const int tipo = q->FieldByName(QStringLiteral("codtipcom"))->AsInteger();
        if (tipo != tipoAnterior) {
          const QString nomeTipo = q->FieldByName(QStringLiteral("tipcomimo"))->AsString().trimmed();
          const int linha = r.texto.LinhaAtualTexto + 1;
          r.ImprimeTexto(6, linha, nomeTipo);
          r.ImprimeTexto(6 + int(nomeTipo.size()) + 1, linha, q->FieldByName(QStringLiteral("comimo"))->AsString().trimmed());
          tipoAnterior = tipo;
        }
        const QString parte = q->FieldByName(QStringLiteral("parcomimo"))->AsString().trimmed();
        if (parte.isEmpty()) return;
        const QString rotulo = parte + u':';
        r.ImprimeTexto(11, r.texto.LinhaAtualTexto + 1, rotulo);
        ImprimirNota(11 + int(rotulo.size()) + 1, q->FieldByName(QStringLiteral("vis"))->AsString());
      },
      [this] { Cabecalho(); });
  r.finalizar(true);
}
