#include "finance/treasury/reports/radipen.h"

#include <QLabel>
#include <QPushButton>

#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/order.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "ui_radipen.h"

const PoliticaAdiantamentos kAdiantamentosFornecedores{
    "RelAdiPen", "eCodFor", "Fornecedor:", "Forneced", "Pagar.CodFor", "Pagamento:", "parpag.datpag", "Fornec.: ", "codfor",
    "select Pagar.CodFor, Forneced.raz, parpag.DatPag, parpag.DatVen, ParPag.VlrPag, ParPag.VlrDif, SalAdiPag.Sal\n"
    "from SalAdiPag\n"
    "left join Parpag on Parpag.cod = SalAdiPag.codParPag\n"
    "left join pagar on ParPag.codpag = pagar.cod\n"
    "left join Forneced on Forneced.cod = Pagar.codFor\n"
    "/*w*/\n/*o*/",
    "forneced.raz|Fornecedor;parpag.datPag|Pagamento"};

const PoliticaAdiantamentos kAdiantamentosClientes{
    "RelAdiPenRec", "eCodCli", "Cliente:", "Cliente", "receber.CodCli", "Recebimento:", "parRec.datpag", "Cliente.: ", "codcli",
    "select Receber.CodCli, Cliente.raz, parrec.DatPag, parrec.DatVen, ParRec.VlrPag, ParRec.VlrDif, SalAdiRec.Sal\n"
    "from SalAdiRec\n"
    "left join Parrec on Parrec.cod = SalAdiRec.codParRec\n"
    "left join receber on ParRec.codRec = receber.cod\n"
    "left join Cliente on Cliente.cod = receber.codCli\n"
    "/*w*/\n/*o*/",
    "Cliente.raz|Cliente;parRec.datPag|Recebimento"};

namespace {
constexpr int kLarguraAdiPen = 80;
}  // namespace

TRelAdiPen::TRelAdiPen(QWidget* dono, const PoliticaAdiantamentos& politica) : TForm(dono), politica_(politica) {
  q = CriarConsultaRelatorio(this);
  Ui::TRelAdiPen ui;
  ui.setupUi(this);
  eParte = ui.eParte, eDatPag = ui.eDatPag, lbOrd = ui.lbOrd;
  bConsultar = ui.bConsultar;
  // Each twin keeps its own remembered filters under its own names.
  setObjectName(QString::fromLatin1(politica_.nomeFormulario));
  eParte->setObjectName(QString::fromLatin1(politica_.nomeParte));
  eParte->SetCaption(QString::fromUtf8(politica_.rotuloParte));
  eParte->SetTabela(QString::fromLatin1(politica_.tabelaParte));
  eParte->SetCampoSql(QString::fromLatin1(politica_.campoParte));
  eDatPag->SetCaption(QString::fromUtf8(politica_.rotuloData));
  eDatPag->SetCampoSql(QString::fromLatin1(politica_.campoData));
  lbOrd->SetItens(QString::fromUtf8(politica_.ordens).split(u';'));
  sql = QString::fromLatin1(politica_.sql);
  connect(bConsultar, &QPushButton::clicked, this, [this] { ConsultarClick(); });
  PrepararFormulario(*this);
}

void TRelAdiPen::ConsultarClick() {
  QStringList condicoes;
  if (eParte->IsValid()) condicoes << eParte->Where();
  if (eDatPag->IsValid()) condicoes << eDatPag->Where();
  AbrirConsultaRelatorio(q, MontarSqlRelatorio(sql, condicoes, lbOrd->OrdemSql()));
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\") + objectName() + QStringLiteral(".ini"),
                         [this] { ImprimeSof(); });
}

// Both twins head the date column "Pagamento" and the period "Recebto: ".
void TRelAdiPen::Cabecalho() {
  QStringList filtros;
  if (!eParte->Descricao().isEmpty()) filtros << QString::fromUtf8(politica_.filtroParte) + eParte->Descricao();
  if (!eDatPag->DataSql().isEmpty()) filtros << QStringLiteral("Recebto: ") + eDatPag->Descricao();
  ImprimirCabecalhoRelatorio(*relatorio_, windowTitle(), kLarguraAdiPen, filtros,
                             {{1, QStringLiteral("Codigo")},
                              {8, QStringLiteral("RazaoSocial")},
                              {58, QStringLiteral("Pagamento")},
                              {70, QStringLiteral("     Valor")}});
}

void TRelAdiPen::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 12, kLarguraAdiPen, q);
  Cabecalho();
  Decimal total;
  ImprimirLinhasRelatorio(r, *q, [&] {
    const Decimal saldo = q->FieldByName(QStringLiteral("sal"))->AsCurrency();
    if (saldo != Decimal()) {
      const int linha = r.texto.LinhaAtualTexto + 1;
      r.ImprimeTexto(1, linha,
                     QString::asprintf("%6d", q->FieldByName(QString::fromLatin1(politica_.campoCodigo))->AsInteger()));
      r.ImprimeTexto(8, linha, q->FieldByName(QStringLiteral("raz"))->AsString().trimmed().left(40));
      r.ImprimeTexto(58, linha, q->FieldByName(QStringLiteral("datpag"))->AsString());
      r.ImprimeTexto(70, linha, FormatarValorRelatorio(saldo, 10));
      total += saldo;
    }
  }, [this] { Cabecalho(); });
  const int linha = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Total Geral:"));
  r.ImprimeTexto(70, linha, FormatarValorRelatorio(total, 10));
  r.finalizar(true);
}
