#include "production/planning/relmerdep.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "production/planning/explosao_composicao.h"
#include "production/planning/relatorio_producao_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_relmerdep.h"

TRelMerDep::TRelMerDep(QWidget* dono) : TForm(dono) {
  Ui::TRelMerDep ui;
  ui.setupUi(this);
  eCodMer = ui.eCodMer, eNiv = ui.eNiv, bPes = ui.bPes;
  eNiv->setValidator(new QIntValidator(1, 999, eNiv));
  connect(bPes, &QPushButton::clicked, this, [this] { bPesClick(); });
  PrepararFormulario(*this);
}

TRelMerDep::~TRelMerDep() = default;

void TRelMerDep::bPesClick() {
  const QString ref = eCodMer->Text().trimmed();
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod, mer from mercador where codbar = $1 order by cod limit 1"), {ref});
  codMer_ = r.Linhas() > 0 ? InteiroEm(r, 0, 0) : 0;
  nomeMer_ = r.Linhas() > 0 ? TextoEm(r, 0, 1) : QString();
  ExecutarRelatorioProducao(*this, relatorio_, [this] { Imprimir(); });
}

void TRelMerDep::Cabecalho() {
  tRelSof1& r = *relatorio_;
  CabecalhoRelatorioProducao(r, windowTitle());
  const QString ref = eCodMer->Text().trimmed();
  if (!ref.isEmpty())
    r.ImprimeTexto(1, ProximaLinhaProducao(r), QStringLiteral("Mercadoria: ") + ref + QStringLiteral("  ") + nomeMer_);
  RegraProducao(r, u'=');
  const int l = ProximaLinhaProducao(r);
  r.ImprimeTexto(1, l, QStringLiteral("Codigo"));
  r.ImprimeTexto(14, l, QStringLiteral("Niv"));
  r.ImprimeTexto(18, l, QStringLiteral("Componente"));
  r.ImprimeTexto(68, l, QStringLiteral("Nome Processo"));
  r.ImprimeTexto(94, l, QStringLiteral("      Qtde"));
  RegraProducao(r, u'-');
}

void TRelMerDep::Imprimir() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioProducao(r);
  Cabecalho();
  const Composicoes composicoes = Composicoes::Ler();
  ExplodirDependentes(composicoes, codMer_, eNiv->text().toInt(), [&](const PassoComposicao& p) {
    QuebrarPaginaProducao(r, [this] { Cabecalho(); });
    const int l = ProximaLinhaProducao(r);
    r.ImprimeTexto(1, l, p.linha->refMestre);
    r.ImprimeTexto(15, l, QString::number(p.nivel));
    r.ImprimeTexto(18 + 2 * p.nivel, l, p.linha->nomeMestre);
    r.ImprimeTexto(68, l, p.linha->operacao);
    r.ImprimeTexto(94, l, FormatarValorItem(QStringLiteral("%10.4f"), p.linha->qua));
  });
  r.finalizar(true);
}
