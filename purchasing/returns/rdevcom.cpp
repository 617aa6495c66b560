#include "purchasing/returns/rdevcom.h"

#include <QPushButton>
#include <QStringList>
#include <QVariantMap>

#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_rdevcom.h"

namespace {
constexpr int kLarguraRelDevCom = 80;
}  // namespace

trelDevCom::trelDevCom(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this);
  Ui::trelDevCom ui;
  ui.setupUi(this);
  eCodCat = ui.eCodCat, eCodSecMer = ui.eCodSecMer, eCodMer = ui.eCodMer, eCodFor = ui.eCodFor, eDatIni = ui.eDatIni;
  bImp = ui.bImp;
  eDatIni->SetCampoSql(QStringLiteral("DevCom.dat"));
  sql = QStringLiteral(
      "select DevCom.cod, DevCom.dat, DevCom.codfor, DevCom.codcat, Forneced.fan, DevCom.ValLiq, Sum(IteDevCo.qua) qua\n"
      "from IteDevCo\n"
      "left join DevCom on DevCom.cod = IteDevCo.coddevcom\n"
      "left join Forneced on Forneced.cod = DevCom.codfor\n"
      "left join Mercador on Mercador.cod = IteDevCo.CodMer\n"
      "/*w*/\n"
      "group by DevCom.cod, DevCom.dat, DevCom.codfor, DevCom.codCat, Forneced.fan, DevCom.ValLiq\n"
      "/*o*/");
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  PrepararFormulario(*this);
}

// The typed codes and the reference go in as bound values.
void trelDevCom::bImpClick() {
  QStringList condicoes{QStringLiteral("and DevCom.cod is not null")};
  QVariantMap valores;
  const auto lista = [&](tEditFind* campo, const char* coluna, const char* nome) {
    if (campo->Text().trimmed().isEmpty()) return;
    condicoes << QStringLiteral("and %1 = any(:%2::int[])").arg(QLatin1String(coluna), QLatin1String(nome));
    valores.insert(QLatin1String(nome), VetorInteirosDigitados(campo->Text()));
  };
  lista(eCodCat, "DevCom.codCat", "cat");
  lista(eCodSecMer, "mercador.codsecmer", "sec");
  lista(eCodFor, "DevCom.codfor", "forn");
  if (!eCodMer->Text().trimmed().isEmpty()) {
    condicoes << QStringLiteral("and mercador.codbar = :codbar");
    valores.insert(QStringLiteral("codbar"), eCodMer->Text().trimmed());
  }
  if (ValidarData(eDatIni->DatIni()->text()) && eDatIni->IsValid()) condicoes << eDatIni->Where();
  AbrirConsultaRelatorio(q, MontarSqlRelatorio(sql, condicoes, QStringLiteral("order by DevCom.Cod")), valores);
  if (q->IsEmpty()) return;
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\relDevCom.ini"), [this] { ImprimeSof(); });
}

void trelDevCom::Cabecalho() {
  QStringList filtros;
  const auto filtro = [&](tEditFind* campo, const char* rotulo) {
    if (!campo->Text().trimmed().isEmpty()) filtros << QString::fromUtf8(rotulo) + campo->Descricao();
  };
  filtro(eCodSecMer, "Seção Merc....: ");
  filtro(eCodMer, "Mercadoria....: ");
  filtro(eCodFor, "Fornecedor....: ");
  filtro(eCodCat, "Categoria.....: ");
  if (ValidarData(eDatIni->DatIni()->text()))
    filtros << QStringLiteral("Data Devolução: ") + eDatIni->DatIni()->text() + QStringLiteral(" - ") +
                   eDatIni->DatFin()->text();
  ImprimirCabecalhoRelatorio(*relatorio_, windowTitle(), kLarguraRelDevCom, filtros,
                             {{1, QStringLiteral("Codigo")},
                              {8, QStringLiteral("Data")},
                              {19, QStringLiteral("Fornecedor")},
                              {66, QStringLiteral("Qtde")},
                              {71, QStringLiteral("     Valor")}});
}

void trelDevCom::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 12, kLarguraRelDevCom, q);
  Cabecalho();
  Decimal quantidade, valor;
  ImprimirLinhasRelatorio(r, *q, [&] {
    const Decimal qua = q->FieldByName(QStringLiteral("qua"))->AsCurrency();
    const Decimal liq = q->FieldByName(QStringLiteral("valliq"))->AsCurrency();
    const int linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, q->FieldByName(QStringLiteral("cod"))->AsString());
    r.ImprimeTexto(8, linha, q->FieldByName(QStringLiteral("dat"))->AsDate().toString(QStringLiteral("dd/MM/yyyy")));
    r.ImprimeTexto(19, linha, q->FieldByName(QStringLiteral("codfor"))->AsString());
    r.ImprimeTexto(23, linha, q->FieldByName(QStringLiteral("fan"))->AsString().left(19));
    r.ImprimeTexto(66, linha, QString::asprintf("%4.0f", qua.ParaDouble()));
    r.ImprimeTexto(71, linha, FormatarValorItem(QStringLiteral("%10n"), liq));
    quantidade += qua;
    valor += liq;
  }, [this] { Cabecalho(); });
  const int linha = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Total:"));
  r.ImprimeTexto(66, linha, QString::asprintf("%4.0f", quantidade.ParaDouble()));
  r.ImprimeTexto(71, linha, FormatarValorItem(QStringLiteral("%10n"), valor));
  r.finalizar(true);
}
