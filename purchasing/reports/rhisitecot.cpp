#include "purchasing/reports/rhisitecot.h"

#include <QPushButton>
#include <QVariantMap>

#include "foundation/db/dataset.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/order.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "ui_rhisitecot.h"

namespace {
constexpr int kLarguraRelHisIteCot = 80;

// The log texts the quotation writes for a requisition item, as stored:
// cut to the log's 10 characters.
const QString kEnvioHisIteCot = QStringLiteral("Envio Forn");
const QString kTetoHisIteCot = QStringLiteral("Exedeu Tet");
const QString kOrdemHisIteCot = QStringLiteral("Gerou Orde");

QString DataHisIteCot(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
}  // namespace

HistoricoRequisicao LerHistoricoRequisicao(Consulta& q, int codCot) {
  AbrirConsultaRelatorio(&q,
                         QStringLiteral("select itecot.cod as item, left(log.ope, 10) as ope, log.dat from itecot\n"
                                        "join log on log.codmov = itecot.cod and left(log.ope, 10) = any(:textos::text[])\n"
                                        "where itecot.codcot = :codcot\n"
                                        "order by itecot.cod, log.cod"),
                         {{QStringLiteral("codcot"), codCot},
                          {QStringLiteral("textos"), VetorTextosPg({kEnvioHisIteCot, kTetoHisIteCot, kOrdemHisIteCot})}});
  HistoricoRequisicao h;
  int escolhido = 0;   // the first item with a sending entry
  for (q.First(); !q.Eof(); q.Next()) {
    const int item = q.FieldByName(QStringLiteral("item"))->AsInteger();
    const QString ope = q.FieldByName(QStringLiteral("ope"))->AsString();
    if (escolhido == 0 && ope == kEnvioHisIteCot) escolhido = item;
    if (escolhido != 0 && item != escolhido) break;
  }
  if (escolhido == 0) return h;
  for (q.First(); !q.Eof(); q.Next()) {
    if (q.FieldByName(QStringLiteral("item"))->AsInteger() != escolhido) continue;
    const QString ope = q.FieldByName(QStringLiteral("ope"))->AsString();
    QDate& data = ope == kEnvioHisIteCot ? h.envio : ope == kTetoHisIteCot ? h.teto : h.ordem;
    if (!data.isValid()) data = q.FieldByName(QStringLiteral("dat"))->AsDate();
  }
  return h;
}

TRelHisIteCot::TRelHisIteCot(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this);
  qLog = CriarConsultaRelatorio(this, QStringLiteral("qLog"));
  Ui::TRelHisIteCot ui;
  ui.setupUi(this);
  eDatEmi = ui.eDatEmi, eCodCenCus = ui.eCodCenCus, lbOrd = ui.lbOrd, bImp = ui.bImp;
  filtros_ = {eDatEmi, eCodCenCus};
  lbOrd->SetItens({QStringLiteral("Cot.Dat|Data"), QStringLiteral("Cot.CodCenCus|Centro de Custo")});
  // Requisitions of existing cost centres; a centre without requisitions
  // has nothing to show and is not listed.
  sql = QStringLiteral(
      "select cot.CodCenCus, CenCus.CenCus, Cot.dat, cot.cod from Cot\n"
      "join CenCus on Cencus.cod = Cot.codCenCus\n"
      "/*w*/\n"
      "/*o*/");
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  PrepararFormulario(*this);
}

void TRelHisIteCot::bImpClick() {
  QStringList condicoes;
  QVariantMap valores;
  filtros_.Montar(condicoes, valores);
  AbrirConsultaRelatorio(q, MontarSqlRelatorio(sql, condicoes, lbOrd->OrdemSql()), valores);
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\RelHisIteCot.ini"), [this] { ImprimeSof(); });
}

void TRelHisIteCot::Cabecalho() {
  ImprimirCabecalhoRelatorio(*relatorio_, windowTitle(), kLarguraRelHisIteCot, filtros_.LinhasCabecalho(),
                             {{1, QStringLiteral("Cód")},
                              {7, QStringLiteral("Centro de Custo")},
                              {37, QStringLiteral("Requi.")},
                              {48, QStringLiteral("Env. Forn.")},
                              {59, QStringLiteral("Exed. Teto")},
                              {70, QStringLiteral("Ord. Comp.")}});
}

void TRelHisIteCot::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 12, kLarguraRelHisIteCot, q);
  Cabecalho();
  if (q->IsEmpty()) {
    r.finalizar(true);
    return;
  }
  const auto campo = [this](const char* nome) { return q->FieldByName(QLatin1String(nome)); };
  ImprimirLinhasRelatorio(
      r, *q,
      [&] {
        const int linha = r.texto.LinhaAtualTexto + 1;
        const int cod = campo("cod")->AsInteger();
        r.ImprimeTexto(1, linha, QString::asprintf("%5d", cod));
        r.ImprimeTexto(7, linha, campo("cencus")->AsString().trimmed().left(28));
        r.ImprimeTexto(37, linha, DataHisIteCot(campo("dat")->AsDate()));
        const HistoricoRequisicao h = LerHistoricoRequisicao(*qLog, cod);
        if (!h.envio.isValid()) return;
        r.ImprimeTexto(48, linha, DataHisIteCot(h.envio));
        if (h.teto.isValid()) r.ImprimeTexto(59, linha, DataHisIteCot(h.teto));
        if (h.ordem.isValid()) r.ImprimeTexto(70, linha, DataHisIteCot(h.ordem));
      },
      [this] { Cabecalho(); });
  r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 2, QStringLiteral("Total Geral:"));
  r.finalizar(true);
}
