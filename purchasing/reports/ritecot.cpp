#include "purchasing/reports/ritecot.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVariantMap>

#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/order.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_ritecot.h"

namespace {
constexpr int kLarguraRelIteCot = 132;
}  // namespace

TRelIteCot::TRelIteCot(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this);
  Ui::TRelIteCot ui;
  ui.setupUi(this);
  eDatEmi = ui.eDatEmi, eCodCenCus = ui.eCodCenCus, lbOrd = ui.lbOrd, bImp = ui.bImp;
  cbApeReq = ui.cbApeReq, cbEnvFor = ui.cbEnvFor, cbExdTet = ui.cbExdTet, cbOrdEfe = ui.cbOrdEfe, cbRefCot = ui.cbRefCot;
  filtros_ = {eDatEmi, eCodCenCus};
  lbOrd->SetItens({QStringLiteral("IteCot.CodCot|Código"), QStringLiteral("Cot.Dat|Data"),
                   QStringLiteral("Cot.CodCenCus|Centro de Custo")});
  sql = QStringLiteral(
      "select itecot.*, CenCus.CenCus, mercador.mer, cot.CodCenCus, Cot.dat from IteCot\n"
      "left join cot on cot.cod = itecot.codCot\n"
      "left join mercador on mercador.cod = itecot.codmer\n"
      "left join CenCus on Cencus.cod = Cot.codCenCus\n"
      "/*w*/\n"
      "/*o*/");
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  PrepararFormulario(*this);
}

SituacoesIteCot TRelIteCot::Situacoes() const {
  return {cbApeReq->isChecked(), cbEnvFor->isChecked(), cbExdTet->isChecked(), cbOrdEfe->isChecked(),
          cbRefCot->isChecked()};
}

void TRelIteCot::bImpClick() {
  QStringList condicoes;
  QVariantMap valores;
  filtros_.Montar(condicoes, valores);
  const QString situacao = CondicaoSituacaoIteCot(Situacoes());
  if (!situacao.isEmpty()) condicoes << situacao;
  AbrirConsultaRelatorio(q, MontarSqlRelatorio(sql, condicoes, lbOrd->OrdemSql()), valores);
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\RelIteCot.ini"), [this] { ImprimeSof(); });
}

void TRelIteCot::Cabecalho() {
  QStringList linhas = filtros_.LinhasCabecalho();
  const QString situacao = LinhaSituacaoIteCot(Situacoes());
  if (!situacao.isEmpty()) linhas << situacao;
  ImprimirCabecalhoRelatorio(*relatorio_, windowTitle(), kLarguraRelIteCot, linhas,
                             {{1, QStringLiteral("Cód")},
                              {7, QStringLiteral("Emissão")},
                              {18, QStringLiteral("Centro de Custo")},
                              {50, QStringLiteral("Mercadoria")},
                              {118, QStringLiteral(" Qtde")}});
}

void TRelIteCot::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kLarguraRelIteCot, q);
  Cabecalho();
  if (q->IsEmpty()) {
    r.finalizar(true);
    return;
  }
  Decimal total;
  const auto campo = [this](const char* nome) { return q->FieldByName(QLatin1String(nome)); };
  ImprimirLinhasRelatorio(
      r, *q,
      [&] {
        const int linha = r.texto.LinhaAtualTexto + 1;
        r.ImprimeTexto(1, linha, QString::asprintf("%5d", campo("codcot")->AsInteger()));
        r.ImprimeTexto(7, linha, campo("dat")->AsDate().toString(QStringLiteral("dd/MM/yyyy")));
        r.ImprimeTexto(18, linha, campo("cencus")->AsString().trimmed().left(30));
        r.ImprimeTexto(50, linha, campo("mer")->AsString().trimmed().left(67));
        const Decimal quantidade = campo("qua")->AsCurrency();
        r.ImprimeTexto(118, linha, FormatarValorItem(QStringLiteral("%5.0f"), quantidade));
        total += quantidade;
      },
      [this] { Cabecalho(); });
  const int linha = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Total Geral:"));
  r.ImprimeTexto(118, linha, FormatarValorItem(QStringLiteral("%7.0f"), total));
  r.finalizar(true);
}
